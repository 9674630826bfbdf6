#include <gmock/gmock.h>

#include "fixtures.h"
#include "groundwater_dates/model/thousandths.h"
#include "platform/input/units/unit_filter.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::Pair;

TEST(Thousandths, FollowTheRoundTypeButNotTheRepresentationError) {
    struct Case {
        double value, up, down, halfUp;
    };
    for (const Case& c :
         {Case{1.0625, 1.063, 1.062, 1.063}, Case{-1.0625, -1.062, -1.063, -1.062}, Case{1.1, 1.1, 1.1, 1.1},
          Case{2.3, 2.3, 2.3, 2.3}, Case{1.005, 1.005, 1.005, 1.005}, Case{2.007, 2.007, 2.007, 2.007},
          Case{1.0004, 1.001, 1.0, 1.0}, Case{kNotSet, kNotSet, kNotSet, kNotSet}}) {
        for (const auto& [type, expected] :
             {std::pair(RoundType::Up, c.up), {RoundType::Down, c.down}, {RoundType::HalfUp, c.halfUp}}) {
            CUnitFilter::SetRoundType(type);
            EXPECT_EQ(RoundToThousandths(c.value), expected) << c.value;
        }
    }
}

TEST(Periods, CoverTheTermByUnit) {
    const SurveyTerm term{CTime(2003, 3, 15), CTime(2004, 4, 10)};
    const auto year = [](int first, int month) { return Period{CTime(first, month, 1), CTime(first + 1, month, 1)}; };

    EXPECT_THAT(DividePeriods(term, PeriodUnit::Whole), ElementsAre(Period{CTime(2003, 1, 1), CTime(2005, 1, 1)}));
    EXPECT_THAT(DividePeriods(term, PeriodUnit::Year), ElementsAre(year(2003, 1), year(2004, 1)));
    EXPECT_THAT(DividePeriods(term, PeriodUnit::FiscalYear), ElementsAre(year(2002, 4), year(2003, 4), year(2004, 4)));
    EXPECT_EQ(DividePeriods(term, PeriodUnit::Month).at(11), (Period{CTime(2003, 12, 1), CTime(2004, 1, 1)}));
}

TEST(Periods, ADayTextMayOverrunItsMonth) {
    EXPECT_EQ(ParseDayText(" 2003/2/31 "), CTime(2003, 3, 3));
    for (const char* text : {"", "2003/2", "2003-2-1", "1970/1/1", "2038/1/1", "2003/13/1", "2003/1/32", "2003/1/0"}) {
        EXPECT_FALSE(ParseDayText(text)) << text;
    }
}

TEST(DateSearch, APeriodIncludesItsStartAndTheEarliestDateWinsATie) {
    const CPerDateGroundWaterData data = MakeStudy({{"A"}}, {{3.0}, {1.0}, {kBlank}, {1.0}, {3.0}, {9.0}});

    EXPECT_EQ(data.IsNewSurveyDate(CTime(2005, 4, 3)), 2);
    EXPECT_FALSE(data.IsNewSurveyDate(CTime(2005, 4, 3, 0, 0, 1)));
    EXPECT_EQ(data.GetSurveyTermID({CTime(2005, 4, 2), CTime(2005, 4, 4)}), (DateRange{1, 3}));
    EXPECT_TRUE(data.GetSurveyTermID({CTime(2006, 1, 1), CTime(2007, 1, 1)}).IsEmpty());
    EXPECT_THAT(data.GetMinMaxWaterLevel(0, {CTime(2000, 1, 1), CTime(2005, 4, 6)}),
                Optional(FieldsAre(1, 0, 1.0, 3.0)));
    EXPECT_FALSE(data.IsExistSurveyData(0, {CTime(2005, 4, 3), CTime(2005, 4, 4)}));
}

TEST(PerDateData, IndicesAreCheckedAfterClearing) {
    CPerDateGroundWaterData data = MakeStudy({{"A"}, {"B"}}, {{1.0, 2.0}});
    data.SetActiveEditNum(0);
    data.SetActiveEditGauge({EditPoint::Kind::Gauge, 1});
    data.DeletePerDateGroundWaterData();

    data.MergeData(0, 1);
    data.DeleteGaugeData(0);
    data.RemakeEditWaterLine();
    EXPECT_EQ(data.GetValuePointer(0, 0), nullptr);
    EXPECT_EQ(data.GetGaugeName(0), "");
    EXPECT_EQ(data.GetSurveyTimeText(0), "");
}

TEST(PerDateData, MergingNeverOverwritesAReading) {
    CPerDateGroundWaterData data = MakeStudy({{"A", 0, 50}, {"B", 0, 60}}, {{1.0, kBlank}, {2.0, 5.0}});
    EXPECT_EQ(data.IsAbleMergeData(0, 1), CTime(2005, 4, 2));
    data.MergeData("A", " B");
    EXPECT_THAT(LevelsOf(data, 1), ElementsAre(1.0, 5.0));
    EXPECT_EQ(data.GetValuePointer(1, 0)->elevation, 59.0);

    CPerDateGroundWaterValue value;
    value.MergeData({.level = 1.0});
    value.MergeData({.level = 2.0});
    EXPECT_EQ(value.level, 1.0);
}

TEST(PerDateData, ANameIsDividedBetweenCharacters) {
    EXPECT_THAT(CPerDateGroundWaterData::StringDivision("B観測孔-12345", 4), Pair("B観", "測孔"));
    EXPECT_THAT(CPerDateGroundWaterData::StringDivision("B-1", 4), Pair("B-1", ""));
}

TEST(WaterLine, TheCalculatedOneFollowsTheGaugesAndTheEditedOneIsSorted) {
    CPerDateGroundWaterData data =
        MakeStudy({{"A", 30, 50}, {"B", 10, 40}, {"C", 30, 51}}, {{1, 2, 3}, {1, kBlank, 3}});
    CPerDateGroundWater& date = data.Dates()[0];
    date.left = {{0, 35}, {5, 36}};
    date.right.end = {60, kNotSet};

    ASSERT_TRUE(date.CreateTikaSuii(data.Gauges(), nullptr));
    EXPECT_THAT(date.line.GetPoints(),
                ElementsAre(CDPoint(0, 35), CDPoint(5, 36), CDPoint(30, 49), CDPoint(10, 38), CDPoint(30, 48)));
    EXPECT_FALSE(data.Dates()[1].CreateTikaSuii(data.Gauges(), nullptr));

    data.SetActiveEditNum(0);
    data.SetActiveEditGauge({EditPoint::Kind::Gauge, 1});
    data.RemakeEditWaterLine();
    EXPECT_THAT(data.GetCalculator().GetEditLine().GetPoints(),
                ElementsAre(CDPoint(0, 35), CDPoint(5, 36), CDPoint(10, 38), CDPoint(30, 48)));
    EXPECT_EQ(data.GetCalculator().GetSelectedPoint(), CDPoint(10, 38));
}

}  // namespace
}  // namespace test
