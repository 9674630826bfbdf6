#include <gmock/gmock.h>

#include "fixtures.h"
#include "groundwater_dates/editing/completion.h"
#include "groundwater_dates/editing/observation_table.h"
#include "groundwater_dates/editing/read_data.h"
#include "groundwater_dates/editing/same_position.h"
#include "support/sections.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A study on the landslide example, whose ground runs from x = 0 to 140 through (30, 104) and (44, 112).
class OnLandslide : public testing::Test {
protected:
    void Make(const std::vector<GaugeSpec>& gauges, const std::vector<std::vector<double>>& levelsByDay) {
        m_data = MakeStudy(gauges, levelsByDay);
        m_data.SetData(nullptr, m_section.conditions, m_section.Case("現況"));
    }

    Section m_section = LoadExample("landslide");
    CPerDateGroundWaterData m_data;
};

using ObservationTable = OnLandslide;

TEST_F(ObservationTable, ATypedXPutsTheHeadOnTheGroundAndAPastedOneDoesNot) {
    Make({{"A", kNotSet, 120}}, {{2.0}, {kBlank}});

    EnterCellValue(m_data, {4, 1}, 30.0, Entry::Pasted);
    EXPECT_EQ(GetCellValue(m_data, {4, 3}), 120.0);

    EnterCellValue(m_data, {4, 1}, 37.0, Entry::Typed);
    EXPECT_EQ(GetCellValue(m_data, {4, 3}), 108.0);
    EXPECT_EQ(GetCellValue(m_data, {5, 5}), 106.0);
    EXPECT_EQ(GetCellValue(m_data, {5, 6}), kNotSet);

    EnterCellValue(m_data, {4, 1}, 500.0, Entry::Typed);
    EXPECT_EQ(GetCellValue(m_data, {4, 3}), kNotSet);
    EXPECT_EQ(GetCellValue(m_data, {5, 5}), kNotSet);
}

TEST_F(ObservationTable, LevelAndElevationAddUpToTheHead) {
    Make({{"A", 30, 104}, {"no head"}}, {{2.0, 3.0}});

    EnterCellValue(m_data, {4, 5}, 1.2504, Entry::Typed);
    EXPECT_THAT(*m_data.GetValuePointer(0, 0), FieldsAre(1.25, 102.75, 1, true));
    EnterCellValue(m_data, {5, 5}, 100.5, Entry::Typed);
    EXPECT_THAT(*m_data.GetValuePointer(0, 0), FieldsAre(3.5, 100.5, 1, true));
    EnterCellValue(m_data, {5, 5}, kNotSet, Entry::Typed);
    EXPECT_THAT(*m_data.GetValuePointer(0, 0), FieldsAre(kNotSet, kNotSet, 0, true));

    EnterCellValue(m_data, {7, 5}, 100.5, Entry::Typed);
    EXPECT_THAT(*m_data.GetValuePointer(1, 0), FieldsAre(3.0, kNotSet, 1, true));
}

TEST_F(ObservationTable, AnEndElevationStandsAtTheXThatIsShown) {
    Make({{"A", 30, 104}, {"B", 44, 112}}, {{2.0, kBlank}, {2.0, 3.0}});
    CompleteWaterLines(m_data);
    ASSERT_EQ(GetCellValue(m_data, {3, 1}), 140.0);

    EnterCellValue(m_data, {3, 5}, 135.0, Entry::Typed);
    EXPECT_EQ(m_data.Dates()[0].right.end, CDPoint(140, 135));
}

TEST_F(ObservationTable, TheStatusLineDescribesTheCell) {
    Make({{"A", 30, 104}, {"B"}}, {{2.0, 3.0}});
    EnterCellValue(m_data, {3, 1}, 140.0, Entry::Typed);
    EnterCellValue(m_data, {3, 5}, 130.5, Entry::Typed);

    const std::pair<ObservationCell, const char*> cases[] = {
        {{1, 5}, "( 2005/04/01 ) "},
        {{2, 5}, "( 2005/04/01 ) "},
        {{3, 5}, "( 2005/04/01 ) 右端 … X 位置 140.000m , 標高 130.500m"},
        {{5, 5}, "孔内水位計 A … X 位置 30.000m : 地下水位 2.000m , 標高 102.000m"},
        {{4, 2}, "孔内水位計 A … X 位置 30.000m"},
        {{6, 5}, "孔内水位計 B"},
        {{2, 1}, ""},
        {{4, 4}, ""},
        {{4, 6}, ""},
    };
    for (const auto& [cell, text] : cases) {
        EXPECT_EQ(DescribeCell(m_data, cell), text) << cell.col << "," << cell.row;
    }
}

using Completion = OnLandslide;

TEST_F(Completion, ChecksAndSortsTheGauges) {
    EXPECT_EQ(CheckGauges(m_data), GaugeFault::NoGauge);
    EXPECT_EQ(CheckGauges(MakeStudy({{"A", 1, 5}, {"B", 1, 5}, {"C", 2}}, {})), GaugeFault::Unplaced);

    Make({{"A", 50, 5}, {"B", 20, 5}, {"C", 50, 5}, {"D", 10, 5}}, {{1, 2, 3, 4}});
    EXPECT_EQ(CheckGauges(m_data), GaugeFault::SamePosition);
    SortGaugesByX(m_data);
    EXPECT_THAT(GaugeNames(m_data), ElementsAre("D", "B", "A", "C"));
    EXPECT_THAT(ElevationsOn(m_data, 0), ElementsAre(1, 3, 4, 2));
}

TEST_F(Completion, FillsAGapOnTheLineFromTheFirstPresentGauge) {
    Make({{"0", 10, 120}, {"1", 20, 120}, {"2", 30, 120}, {"3", 40, 120}, {"4", 50, 120}},
         {{20, kBlank, 10, kBlank, 8}, {kBlank, 18, kBlank, 12, kBlank}, {kBlank, kBlank, 5, kBlank, kBlank}});
    CompleteWaterLines(m_data);
    EXPECT_EQ(m_data.GetValuePointer(1, 0)->level, kNotSet) << "interpolation is off";

    m_data.completion.interpolate = true;
    CompleteWaterLines(m_data);
    EXPECT_THAT(ElevationsOn(m_data, 0), ElementsAre(100, 105, 110, 109, 112));
    EXPECT_THAT(ElevationsOn(m_data, 1), ElementsAre(99, 102, 105, 108, 111));
    EXPECT_THAT(ElevationsOn(m_data, 2), ElementsAre(kBlank, kBlank, 115, kBlank, kBlank));
    EXPECT_THAT(*m_data.GetValuePointer(3, 0), FieldsAre(11, 109, 0, true));
}

TEST_F(Completion, EndsTheCompleteDatesByEachMethod) {
    // The water stands at 100, 105, 111 on the first complete date and at 101, 107, 115 on the next.
    struct Case {
        LineExtension method;
        CDPoint firstLeft, left, leftExtension, right;
    };
    for (const Case& c : {Case{LineExtension::Straight, {0, 95}, {0, 95}, {}, {140, 147}},
                          Case{LineExtension::Parallel, {0, 95}, {0, 96}, {}, {140, 139}},
                          Case{LineExtension::FixedEnds, {5, 90}, {5, 90}, {10, 92}, {130, 125}},
                          Case{LineExtension::MovingEnds, {5, 90}, {5, 91}, {10, 93}, {130, 129}}}) {
        SCOPED_TRACE(static_cast<int>(c.method));
        Make({{"A", 20, 120}, {"B", 40, 120}, {"C", 60, 120}}, {{kBlank, 1, 1}, {20, 15, 9}, {19, 13, 5}});
        m_data.completion = {.extension = c.method, .left = {{5, 90}, {10, 92}}, .right = {{130, 125}}};
        CompleteWaterLines(m_data);

        EXPECT_FALSE(m_data.Dates()[0].left.end.IsValidPoint());
        EXPECT_EQ(m_data.Dates()[1].left.end, c.firstLeft);
        EXPECT_EQ(m_data.Dates()[2].left.end, c.left);
        EXPECT_EQ(m_data.Dates()[2].left.extension, c.leftExtension);
        EXPECT_EQ(m_data.Dates()[2].right.end, c.right);
        EXPECT_FALSE(m_data.Dates()[2].right.extension.IsValidPoint());
    }
}

TEST_F(Completion, OneGaugeCannotBeExtrapolatedButTakesGivenEnds) {
    Make({{"A", 20, 120}}, {{20}});
    CompleteWaterLines(m_data);
    EXPECT_FALSE(m_data.Dates()[0].left.end.IsValidPoint());

    m_data.completion = {.extension = LineExtension::MovingEnds, .left = {{5, 90}}};
    CompleteWaterLines(m_data);
    EXPECT_EQ(m_data.Dates()[0].left.end, CDPoint(5, 90));
}

TEST(SamePosition, TheGaugeThatStartsLastIsTheTarget) {
    const CPerDateGroundWaterData data =
        MakeStudy({{"A", 10}, {"B", 20}, {"C", 10}, {"D", 30}, {"E", 10}, {"F", 20}},
                  {{1, 1, kBlank, 1, kBlank, 1}, {kBlank, 1, kBlank, 1, 1, kBlank}, {kBlank, 1, 1, 1, kBlank, kBlank}});
    EXPECT_THAT(FindSharedPositions(data),
                ElementsAre(FieldsAre(0, 2), FieldsAre(2, 2), FieldsAre(4, 2), FieldsAre(1, 1), FieldsAre(5, 1)));
    EXPECT_EQ(ProposeMergedName(data, {4, 2}), "C(+)E");
    EXPECT_TRUE(IsNameTakenElsewhere(data, {4, 2}, "D"));
    EXPECT_FALSE(IsNameTakenElsewhere(data, {4, 2}, "C"));
}

TEST(ReadSelection, IsCheckedAgainstTheReadDays) {
    CPerDateGroundWaterData read = MakeStudy({{"A"}, {"B"}}, {{1, 1}, {kBlank, 2}, {3, 3}, {4, 4}});
    read.Dates()[2].time = CTime(2005, 4, 20, 23, 59);
    read.Dates()[3].time = CTime(2005, 4, 30, 9, 0);
    const auto april = [](int day) { return CTime(2005, 4, day); };

    const std::pair<ReadSelection, SelectionFault> cases[] = {
        {{{true, false}, april(1), april(30)}, SelectionFault::None},
        {{{true, false}, april(20), april(20)}, SelectionFault::None},
        {{{true, false}, april(0), april(30)}, SelectionFault::BadPeriod},
        {{{true, false}, april(1), april(31)}, SelectionFault::BadPeriod},
        {{{true, false}, april(3), april(2)}, SelectionFault::BadPeriod},
        {{{false, false}, april(1), std::nullopt}, SelectionFault::BadPeriod},
        {{{false, false}, april(3), april(19)}, SelectionFault::NoGauge},
        {{{true, false}, april(3), april(19)}, SelectionFault::NoDateInPeriod},
    };
    for (const auto& [selection, fault] : cases) {
        EXPECT_EQ(CheckSelection(read, selection), fault) << selection.firstDay->Format();
    }

    KeepSelection(read, {{true, false}, april(1), april(20)});
    EXPECT_THAT(GaugeNames(read), ElementsAre("A"));
    EXPECT_THAT(LevelsOf(read, 0), ElementsAre(1, 3));
}

TEST(ReadingAgain, KeepsWhatTheStudyHeldAndAddsTheNewDatesUnderItsHeads) {
    CPerDateGroundWaterData study = MakeStudy({{"A", 30, 104}, {"gone"}}, {{1.5, 1}, {kBlank, 1}});
    study.Dates()[0].left.end = {0, 95};
    TakeOverReadData(study, MakeStudy({{"new", kNotSet, 50}, {"A", kNotSet, 200}}, {{7, 1}, {8, 2}, {9, 3}}));

    EXPECT_THAT(GaugeNames(study), ElementsAre("new", "A"));
    EXPECT_EQ(study.GetGaugeXpos(1), 30.0);
    EXPECT_THAT(LevelsOf(study, 1), ElementsAre(1.5, kBlank, 3));
    EXPECT_THAT(ElevationsOn(study, 2), ElementsAre(41, 101));
    EXPECT_EQ(study.Dates()[0].left.end, CDPoint(0, 95));
    EXPECT_FALSE(study.IsExistOriginName("gone"));
}

TEST(ReadingAgain, AnotherFolderOrModeSharesNothingWithGaugesOfTheSameName) {
    for (const bool otherFolder : {true, false}) {
        CPerDateGroundWaterData study = MakeStudy({{"A", 30, 104}}, {{1.5}});
        CPerDateGroundWaterData read = MakeStudy({{"A"}}, {{7}});
        read.dataFolder = otherFolder ? "elsewhere" : "";
        read.readMode = otherFolder ? study.readMode : ReadMode::DailyMean;
        TakeOverReadData(study, read);

        EXPECT_THAT(LevelsOf(study, 0), ElementsAre(7));
        EXPECT_EQ(study.GetGaugeXpos(0), kNotSet);
    }
}

TEST(ReadingAgain, RepeatsTheMerges) {
    // Three gauges have followed one another in one borehole; the study has seen only their first three days.
    CPerDateGroundWaterData study =
        MakeStudy({{"A", 5}, {"B", 5}, {"C", 5}}, {{1, kBlank, kBlank}, {kBlank, 2, kBlank}, {kBlank, kBlank, 3}});
    MergeIntoTarget(study, {0, 1}, "AB");
    MergeIntoTarget(study, {0, 1}, "A");
    const std::vector<double> blank{kBlank, kBlank, kBlank};
    const auto read = MakeStudy({{"A"}, {"B"}, {"C"}},
                                {blank, blank, blank, {4, kBlank, kBlank}, {kBlank, 5, kBlank}, {kBlank, kBlank, 6}});

    CPerDateGroundWaterData all = study;
    TakeOverReadData(all, read);
    EXPECT_THAT(GaugeNames(all), ElementsAre("A"));
    EXPECT_THAT(LevelsOf(all, 0), ElementsAre(1, 2, 3, 4, 5, 6));

    CPerDateGroundWaterData withoutTarget = read;
    withoutTarget.DeleteGaugeData(2);
    TakeOverReadData(study, withoutTarget);
    EXPECT_THAT(GaugeNames(study), ElementsAre("A"));
    EXPECT_THAT(LevelsOf(study, 0), ElementsAre(1, 2, 3, 4, 5, kBlank));
}

}  // namespace
}  // namespace test
