/*
 * Compares the safety factor files, the result list CSV and the clipboard table with literal text.
 * The fixture puts results straight into a small study, so no calculation runs and each expected
 * number can be found in the constructor. Tests then change the case, the planned values, the
 * active row or the unit and export again. Googletest builds a new fixture for each test, so
 * changes to m_data do not carry over.
 */
#include <gmock/gmock.h>

#include "fixtures.h"
#include "groundwater_dates/files/result_list.h"
#include "groundwater_dates/files/safety_factor_files.h"
#include "platform/input/units/unit_filter.h"
#include "support/sections.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Four dates, the first in March, with made-up results; the third is incomplete and has none.
class Exports : public testing::Test {
protected:
    Exports() {
        m_data.SetData(nullptr, m_section.conditions, m_section.Case("現況(Janbu)"));
        m_data.plannedFs = {1.2, 1.0};
        m_data.completion = {.interpolate = true, .extension = LineExtension::Parallel};
        DateArray& dates = m_data.Dates();
        // 31 March belongs to fiscal year 2004 and the other dates to 2005, which gives the lists
        // two groups by fiscal year. The clock time shows up once every reading is listed.
        dates[0].time = CTime(2005, 3, 31, 9, 30);
        dates[0].SetTanbu({0, 95}, {140, 130.5});
        // The first gauge's 3.000 on this date counts as edited from here on and is listed as
        // ※3.000.
        dates[1].SetAdjustedValueFlag(0);
        // The Fs values come first, normal then seismic, followed by the two Pr values of the
        // clipboard table. Then come pore force, resistance and sliding force: 1250 / 1000 = 1.25.
        dates[0].result = {{1.25, 0.9, 10, 20}, 100, 1250, 1000};
        dates[1].result = {{1.1, 0.8, 100, 200}, 300, 1100, 1000};
        // The normal Fs ties with the second date while the seismic one, 0.85 against 0.8, does
        // not, so the tests can tell which condition an extreme was judged by.
        dates[3].result = {{1.1, 0.85, 100, 150}, 200, 1100, 1000};
        // With an active row the results count as present; std::nullopt withdraws them.
        m_data.SetActiveNum(0);
    }

    void MakeSeismic() { m_data.SetData(nullptr, m_section.conditions, m_section.Case("現況")); }
    CString List(const ResultListOptions& options) { return MakeResultList(m_data, m_data.plannedFs, options); }

    // Declared before m_data, and so destroyed after it, because m_data is given these conditions.
    Section m_section = LoadExample("landslide");
    CPerDateGroundWaterData m_data =
        MakeStudy({{"A", 30, 104}, {"B,\"2\"", 44, 112}}, {{1, 5}, {3, 5}, {kBlank, 6}, {2, 4}});
};

// Of the two dates at 1.100 the first alone gets the mark for the minimum, and the date without a
// result is left out. The planned value becomes a level line from the first date to the last.
TEST_F(Exports, SafetyFactorFilesMarkTheExtremesAndSpanThePlannedValue) {
    EXPECT_THAT(
        MakeSafetyFactorFiles(m_data, FsCondition::Normal, "/x/site.TOT"),
        ElementsAre(
            FieldsAre("/x/site.TOT",
                      "OTH\n2005/03/31, 1.250, 最大安全率\n2005/04/02, 1.100, 最小安全率\n2005/04/04, 1.100,\n"),
            FieldsAre("/x/site_pFs.tot", "OTH\n2005/03/31, 1.200, 計画安全率\n2005/04/04, 1.200,\n")));

    // A single date is both minimum and maximum and gets both marks, here with its clock time.
    // Without a planned value the second file keeps its heading line and nothing else. ".2005" is
    // no .tot extension, so it stays part of the name.
    m_data.readMode = ReadMode::EveryReading;
    m_data.plannedFs.seismic = kNotSet;
    m_data.Dates().resize(1);
    EXPECT_THAT(MakeSafetyFactorFiles(m_data, FsCondition::Seismic, "/x/site.2005"),
                ElementsAre(FieldsAre("/x/site.2005_Q.tot", "OTH\n2005/03/31, 09:30, 0.900, 最小安全率 最大安全率\n"),
                            FieldsAre("/x/site.2005_Q_pFs.tot", "OTH\n")));
}

TEST_F(Exports, TheResultListByFiscalYearWithAllMarks) {
    const CString rule = "------,------,------,------,------,------,------,------,------,------\n";
    // The gauge name B,"2" holds a comma and quotes, so the CSV field is quoted and its quotes are
    // doubled.
    const CString heading =
        "No.,観測日時,安全率,間隙水圧,滑動力T,抵抗力S,左端水位,右端水位,A,\"B,\"\"2\"\"\"\n"
        ",,(Fs),(kN/m),(kN/m2),(kN/m2),標高(m),標高(m),水位(m),水位(m)\n" +
        rule;
    const CString first = "1, 2005/03/31,1.250,100.00,1000.00,1250.00,95.000,130.500,1.000,5.000\n";
    const CString least =
        "2, 2005/04/02,1.100,300.00,1000.00,1100.00,,,※3.000,5.000\n"
        "4, 2005/04/04,1.100,200.00,1000.00,1100.00,,,2.000,4.000\n";

    // Each group lists its minimum dates, a blank line, then its maximum dates, so the tied dates
    // of 2005 appear in both halves. In the full table marks are set per group: 5.000 is an
    // extreme in 2004 but not in 2005, where 6.000 and 4.000 are. Where minimum and maximum
    // coincide, ▲ is used.
    EXPECT_EQ(List({PeriodUnit::FiscalYear, true, true}),
              "計画安全率,常時,1.200\n------,------,------,------\n\n"
              "地下水位線の,補間・延長方法に,関する条件\n------,------,------\n"
              "欠測時の補間条件,,位置補間\n水位線の延長条件,,平行延長\n------,------,------\n\n"
              "水位値の形式,GL-\n------,------\n\n"
              "※ は補間・編集した水位値\n-------------------------\n\n"
              "▲ はその区間の最大値\n▼ はその区間の最小値\n---------------------\n\n\n"
              "常時安全率,結果概略,上は最小値,下は最大値\n------,------,------,------\n" +
                  heading + "2004 年度分\n" + first + "\n" + first + rule + "2005 年度分\n" + least + "\n" + least +
                  rule + "\n" + heading +
                  ",孔口標高(m), - , - , - , - , - , - ,104.000,112.000\n"
                  ",削孔深度(m), - , - , - , - , - , - ,,\n"
                  ",  X 位置(m), - , - , - , - ,0.000,140.000,30.000,44.000\n" +
                  rule + "1, 2005/03/31,▲1.250,▲100.00,1000.00,1250.00,95.000,130.500,▲1.000,▲5.000\n" + rule +
                  "2, 2005/04/02,▲1.100,▲300.00,1000.00,1100.00,,,▲※3.000,5.000\n"
                  "3, 2005/04/03,,,,,,,※,▲6.000\n"
                  "4, 2005/04/04,▲1.100,▼200.00,1000.00,1100.00,,,▼2.000,▼4.000\n" +
                  rule);
}

TEST_F(Exports, TheSeismicConditionAddsColumnsAndASummary) {
    MakeSeismic();
    const CString list = List({PeriodUnit::Month});
    EXPECT_THAT(list, StartsWith("計画安全率,常時,1.200\n,地震時,1.000,地盤水平震度係数,0.100\n"));
    EXPECT_THAT(list, HasSubstr(",,常時,,地震時\nNo.,観測日時,安全率,間隙水圧,安全率,間隙水圧,滑動力T,"));
    // Cutting at the seismic heading keeps the normal summary from matching. In April date 2 has
    // the seismic minimum 0.800 and date 4 the maximum; by normal Fs they would tie and stand
    // together.
    EXPECT_THAT(
        list.substr(list.find("地震時安全率,結果概略")),
        HasSubstr("2005 年,04 月分\n2, 2005/04/02,1.100,300.00,0.800,300.00,1000.00,1100.00,,,3.000,5.000\n\n4, "));
    EXPECT_THAT(list, Not(HasSubstr("05 月分")));
    EXPECT_THAT(List({PeriodUnit::Year}), HasSubstr("\n2005 年分\n"));
}

TEST_F(Exports, BeforeACalculationTheListHasLevelsOnly) {
    m_data.SetActiveNum(std::nullopt);
    const CString list = List({.markExtremes = true});
    EXPECT_THAT(list, Not(HasSubstr("結果概略")));
    EXPECT_THAT(list, HasSubstr("No.,観測日時,左端水位,右端水位,A,"));
    // Levels are still marked without results. The first gauge's 2.000 lies between its 1 and 3
    // and stays bare, while 4.000 is the least of the second gauge.
    EXPECT_THAT(list, EndsWith("3, 2005/04/03,,,,▲6.000\n4, 2005/04/04,,,2.000,▼4.000\n"));
}

TEST_F(Exports, TheClipboardTableFollowsTheConditionsAndTheUnits) {
    m_data.Dates().resize(1);
    // The Janbu case keeps the seismic headings, but its row ends after the normal values.
    EXPECT_EQ(
        MakeClipboardTable(m_data),
        "No. \t 観測日時 \t 常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \n1\t2005/03/31\t1.250\t10.0\t\n");

    MakeSeismic();
    m_data.plannedFs.normal = kNotSet;
    CUnitFilter::EnableSIUnit(false);
    // 20 kN/m divided by 9.80665 gives 2.04 tf/m. A condition without a planned Fs shows a dash
    // for Pr, and the dash stays when the results are withdrawn below.
    EXPECT_THAT(MakeClipboardTable(m_data), EndsWith("地震時Pr(tf/m) \n1\t2005/03/31\t1.250\t-\t0.900\t2.04\n"));

    m_data.SetActiveNum(std::nullopt);
    EXPECT_THAT(MakeClipboardTable(m_data), EndsWith("2005/03/31\t\t-\t\t\n")) << "the results were withdrawn";
}

}  // namespace
}  // namespace test
