#include <random>

#include <gmock/gmock.h>

#include "host/document/document_file.h"
#include "host/drawing/section_drawing.h"
#include "host/output/case_text.h"
#include "platform/base/files.h"
#include "platform/ui/drawing/image.h"
#include "support/paths.h"
#include "support/sections.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr size_t kVersionOffset = 8;

std::string SavedExample(const CString& name) {
    Document document(test::LoadExample(name));
    return StoreDocument(document);
}

/// The changed bytes with a checksum that fits them, so that the readers of the records meet the damage.
std::string Resealed(const std::string& bytes) {
    return WithChecksum(std::string_view(bytes).substr(0, bytes.size() - 4));
}

/// Does with a document all that the window does without being asked, and calculates it.
void Use(Document& document) {
    ui::Image picture(120, 100);
    const ViewInf view = FitSection(document.Conditions(), {120, 100});
    for (CCase& analysisCase : document.Cases()) {
        DrawSection(picture.GetDC(), view, document, analysisCase);
        document.Calculate(analysisCase);
    }
    CaseListTable(document);
    StoreDocument(document);
}

TEST(Document, ComesBackUnchangedAndCalculatesTheSame) {
    for (const char* example : {"landslide", "fredlund_krahn", "loaded_slope", "acads_1a"}) {
        Document original(test::LoadExample(example));
        EXPECT_FALSE(original.IsModified());
        original.FillCheck().SetNinnihanteiCheck(FillCheckStep::Importance, true);
        const std::string bytes = StoreDocument(original);

        const auto loaded = LoadDocument(bytes);
        EXPECT_EQ(StoreDocument(*loaded), bytes) << example;
        EXPECT_TRUE(loaded->FillCheck().GetNinnihanteiCheck(FillCheckStep::Importance));
        EXPECT_EQ(loaded->Results().GetSize(), original.Cases().GetSize());
        for (CCase& analysisCase : loaded->Cases()) {
            loaded->Calculate(analysisCase);
        }
        EXPECT_EQ(TextReport(*loaded), TextReport(original));
    }
}

TEST(Document, KeepsOneStoredResultPerCaseAndNoneThatIsStale) {
    Document document(test::LoadExample("landslide"));
    CCase& present = *document.Cases().Find("現況");
    const int stored = document.Results().GetSize();

    document.Calculate(present);
    EXPECT_EQ(document.Results().GetSize(), stored);

    document.ChooseSlipSurface(present, *document.Conditions().FindShape(ShapeKind::SlideFace, "深い円弧"));
    EXPECT_EQ(present.results, FsPr{});
    EXPECT_EQ(document.Results().GetSize(), stored - 1);

    EXPECT_EQ(document.CreateCase("現況"), nullptr);
}

TEST(Document, ACircleThatMissesTheGroundLeavesOnlyItsOwnCaseWithoutResult) {
    Document document(
        test::LoadSection(ReplaceAll(ReadFileBytes(test::ExamplePath("landslide.json")), "[35, 190]", "[35, 290]")));
    EXPECT_EQ(document.Calculate(*document.Cases().Find("深い円弧")), CalcFault::OutsideSection);
    EXPECT_EQ(document.Cases().Find("深い円弧")->results, FsPr{});
    EXPECT_NEAR(document.Cases().Find("現況")->results.fs, 1.020, 0.001);
}

TEST(Document, TheChecksumIsTheStandardCrc32) {
    EXPECT_EQ(WithChecksum("123456789"), "123456789\x26\x39\xF4\xCB");
}

TEST(Document, RefusesAChangedByteAndALaterVersion) {
    std::string bytes = SavedExample("landslide");
    ++bytes[kVersionOffset];
    EXPECT_THAT([&] { LoadDocument(bytes); }, ThrowsMessage<ArchiveError>(HasSubstr("チェックサム")));
    EXPECT_THAT([&] { LoadDocument(Resealed(bytes)); }, ThrowsMessage<ArchiveError>(HasSubstr("464")));
}

TEST(Document, EveryTruncationIsAnError) {
    const std::string bytes = SavedExample("landslide");
    for (size_t length = 0; length < bytes.size() - 4; ++length) {
        EXPECT_THROW(LoadDocument(WithChecksum(bytes.substr(0, length))), DataError) << length;
    }
    EXPECT_THROW(LoadDocument(bytes.substr(0, bytes.size() - 1)), DataError);
}

TEST(Document, RandomDamageGivesAnErrorOrAUsableDocument) {
    std::mt19937 random(463);
    int refused = 0;
    int used = 0;
    for (const char* example : {"landslide", "loaded_slope"}) {
        const std::string original = SavedExample(example);
        for (int round = 0; round < 1000; ++round) {
            std::string bytes = original;
            for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
                bytes[random() % bytes.size()] = static_cast<char>(random());
            }
            std::unique_ptr<Document> document;
            try {
                document = LoadDocument(Resealed(bytes));
            } catch (const DataError&) {
                ++refused;
                continue;
            }
            Use(*document);
            ++used;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

}  // namespace
