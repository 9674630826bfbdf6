#include "groundwater_dates/files/work_file.h"

#include <gmock/gmock.h>

#include "fixtures.h"
#include "groundwater_dates/editing/completion.h"
#include "groundwater_dates/files/result_list.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"
#include "support/paths.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace test {
namespace {

std::string Text(const std::string& bytes) {
    return static_cast<char>(bytes.size()) + bytes;
}

std::string DateRecord(int seconds, int values) {
    std::string bytes = Int(seconds) + Doubles({0.0, 95.0, 140.0, kNotSet}) + Int(values);
    for (int i = 0; i < values; ++i) {
        bytes += Doubles({2.5, 101.5}) + Int(3) + Int(1);
    }
    return bytes;
}

/// A file with the one gauge "孔1", which was read as "A" and joined to "B".
std::string WorkFile(const std::string& date1 = DateRecord(1000, 1), const std::string& date2 = DateRecord(2000, 1)) {
    const std::string name = Text(
        "\x8D\x45"
        "1");
    return Int(kCurrentDocVersion) + Doubles({1.2, 1.05}) + Int(2) + Int(1) + Int(3) +
           Doubles({1, 2, 3, 4, 5, 6, kNotSet, kNotSet}) + Text("C:\\site") + Int(1) + Int(2) + Int(1) + name +
           Doubles({104.0, 10.0, 30.0}) + Text("A") + Text("B") + name + date1 + date2;
}

TEST(WorkFile, HasTheLayoutOfTheFormat) {
    CPerDateGroundWaterData data;
    LoadBytes(data, WorkFile());

    EXPECT_EQ(data.plannedFs, (ConditionPair{1.2, 1.05}));
    EXPECT_EQ(data.readMode, ReadMode::DailyMean);
    EXPECT_TRUE(data.completion.interpolate);
    EXPECT_EQ(data.completion.extension, LineExtension::MovingEnds);
    EXPECT_EQ(data.completion.left.extension, CDPoint(3, 4));
    EXPECT_EQ(data.completion.right.end, CDPoint(5, 6));
    EXPECT_EQ(data.dataFolder, "C:\\site");
    EXPECT_EQ(data.GetGaugeName(0), "孔1");
    EXPECT_EQ(data.Gauges()[0].GetHeadHigh(), 104.0);
    EXPECT_EQ(data.GetGaugeXpos(0), 30.0);
    EXPECT_EQ(data.Inherits().at(0).GetLinkingGaugeName(), "B");
    EXPECT_EQ(data.GetSurveyTime(1), CTime(2000));
    EXPECT_EQ(data.Dates()[1].left.end, CDPoint(0, 95));
    EXPECT_EQ(*data.GetValuePointer(0, 1), (CPerDateGroundWaterValue{2.5, 101.5, 3, true}));

    EXPECT_EQ(StoredBytes(data), WorkFile());
}

TEST(WorkFile, SavesUnderAFolderNameThatCp932Lacks) {
    const TempFolder folder;
    CPerDateGroundWaterData data = MakeStudy({{"A"}}, {{1.0}});
    data.dataFolder = "/home/rené/孔";
    SaveWorkFile(folder.Path("a.vgw"), data);
    LoadWorkFile(folder.Path("a.vgw"), data);
    EXPECT_EQ(data.dataFolder, "/home/ren?/孔");
}

TEST(WorkFile, ABadFileLeavesTheStudyAsItWas) {
    const TempFolder folder;
    CPerDateGroundWaterData data = MakeStudy({{"kept"}}, {{1.0}});
    const std::string before = StoredBytes(data);
    for (const std::string& bytes :
         {WorkFile().substr(0, WorkFile().size() - 1), WorkFile() + '\0', WorkFile(DateRecord(1000, 2)),
          WorkFile(DateRecord(1000, 0)), WorkFile(DateRecord(2000, 1)), WorkFile(DateRecord(3000, 1))}) {
        ReplaceFile(folder.Path("bad.vgw"), bytes);
        EXPECT_THROW(LoadWorkFile(folder.Path("bad.vgw"), data), DataError);
        EXPECT_EQ(StoredBytes(data), before);
    }
}

/// Completes, calculates, draws and exports the study, as a user would who does not know that it is damaged.
void WorkThrough(CPerDateGroundWaterData& data) {
    SortGaugesByX(data);
    if (CheckGauges(data) != GaugeFault::None || data.Dates().empty()) {
        return;
    }
    CompleteWaterLines(data);
    RoundLineEnds(data);
    for (int date = 0, count = data.SetDataArray(); date < count; ++date) {
        data.Keisan(date);
        ASSERT_TRUE(std::isfinite(data.Dates()[date].result.fsPr.fs));
    }
    data.SetActiveNum(0);
    data.SetDrawEnable(true);
    data.RefreshTheBoringArray();
    ui::Image image(16, 16);
    data.Draw(image.GetDC(), ViewInf());
    MakeResultList(data, data.plannedFs, {PeriodUnit::FiscalYear, true, true});
}

TEST(WorkFile, DamageGivesAnErrorOrAUsableStudy) {
    Section section = LoadExample("landslide");
    CPerDateGroundWaterData original =
        MakeStudy({{"A", 30, 104}, {"B", 44, 112}, {"C", 62, 119}}, {{1, 5, 6}, {2, kBlank, 7}});
    original.completion.interpolate = true;
    const std::string whole = StoredBytes(original);

    for (const std::string& bytes : Damaged(whole, 2000)) {
        CPerDateGroundWaterData data;
        CArchive ar = CArchive::ForLoading(bytes);
        try {
            data.Serialize(ar);
        } catch (const ArchiveError&) {
            continue;
        }
        ASSERT_EQ(bytes.size(), whole.size()) << "a file that is cut short was accepted";
        data.SetData(nullptr, section.conditions, section.Case("現況"));
        WorkThrough(data);
    }
}

}  // namespace
}  // namespace test
