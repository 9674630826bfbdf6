/*
 * Stores a driver's calculated steps to bytes and loads them into fresh drivers, checking that the
 * hidden flags come back, that truncated bytes throw ArchiveError and that the older format still
 * loads.
 */
#include <gtest/gtest.h>

#include "anchor_check_fixture.h"
#include "platform/base/archive.h"
#include "platform/base/document_version.h"

namespace test {
namespace {

std::string Stored(CAnchorDriver& driver) {
    CArchive stored = CArchive::ForStoring();
    driver.Serialize(stored);
    return stored.Bytes();
}

// Serialize runs both ways, the archive deciding which; an ArchiveError passes through to the
// caller.
void Load(CAnchorDriver& target, std::string bytes) {
    CArchive ar = CArchive::ForLoading(std::move(bytes));
    target.Serialize(ar);
}

TEST(StepRecords, TheHiddenStepsSurviveAndADamagedRecordIsRefused) {
    AnchoredWedge wedge(AnchorCalcMode::ByOrder);
    std::vector<CAnchor*> anchors = wedge.Anchors();
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        anchors[i]->order = static_cast<int>(i) + 1;
    }
    ASSERT_TRUE(wedge.driver.CalcFsFix());
    // With the third argument true the step's hiddenBefore is set and hidden stays 0; without it,
    // hidden is set.
    wedge.driver.SetResultHidden(0, true, true);
    wedge.driver.SetResultHidden(2, true);
    wedge.driver.SetResultHidden(9, true);  // no such step: nothing happens
    const std::string bytes = Stored(wedge.driver);

    CAnchorDriver loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.GetResults().size(), 3u);
    EXPECT_EQ(loaded.GetResults()[0].hiddenBefore, 1);
    EXPECT_EQ(loaded.GetResults()[0].hidden, 0);
    EXPECT_EQ(loaded.GetResults()[2].hidden, 1);
    // Cuts at 0, 7, 14 and so on always drop at least the last byte; a fresh target keeps one
    // partial load from affecting the next.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
        CAnchorDriver target;
        EXPECT_THROW(Load(target, bytes.substr(0, cut)), ArchiveError) << cut;
    }

    // A document of the version before keeps its steps, all shown.
    const ScopedValue<int> older = UseDocVersion(kFirstVersionWithCheckSteps - 1);
    const std::string oldBytes = Stored(wedge.driver);
    CAnchorDriver old;
    Load(old, oldBytes);
    ASSERT_EQ(old.GetResults().size(), 3u);
    // This step was hidden in the source driver, so 0 shows that the flag was not carried over.
    EXPECT_EQ(old.GetResults()[2].hidden, 0);
    EXPECT_NEAR(old.GetResults()[2].normal.fs, wedge.driver.GetResults()[2].normal.fs, 1e-12);
}

}  // namespace
}  // namespace test
