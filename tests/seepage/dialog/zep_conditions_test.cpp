// The rules of the condition pages that need no window: the rain CSV, the output times and the reference values.

#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "platform/base/cp932.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialogs/zep_reference_dlg.h"
#include "seepage/dialogs/zep_repeat_cond_dlg.h"
#include "seepage/garbled.h"
#include "seepage/pages/rain_csv.h"
#include "seepage/pages/zep_kouu_page.h"

namespace {

using Row = CZepRepeatCondDlg::Row;

std::vector<double> TimesOf(const std::vector<CZepseRain>& pairs) {
    std::vector<double> times;
    for (const CZepseRain& pair : pairs) {
        times.push_back(pair.time);
    }
    return times;
}

TEST(RainCsv, DropsTimesOfZeroCorrectsNegativeRainAndSaysBothInOrder) {
    const RainCsv csv = ReadRainCsv("豪雨,mm/h\r\n0.0,5\r\n10,-3\r\n12.34,4.56\r\n");
    EXPECT_EQ(csv.name, "豪雨");
    ASSERT_EQ(csv.pairs.size(), 2u);
    EXPECT_EQ(csv.pairs[0].time, 10.0);
    EXPECT_EQ(csv.pairs[0].amount, 0.0);
    EXPECT_DOUBLE_EQ(csv.pairs[1].time, 12.3);
    EXPECT_DOUBLE_EQ(csv.pairs[1].amount, 4.6);
    EXPECT_EQ(csv.LimitMessage(),
              "このデータでは以下の制限があります。\n\n"
              "・負および 0.0 の時間データは登録できないため、読み込みデータから除外されます。\n"
              "・負の降雨量データは登録できないため、0.0に置き換わります。");
}

TEST(RainCsv, KeepsFiveHundredPairsAndAnUnreadableOrInfiniteLineRepeatsThePrevious) {
    CString text = "name\n";
    for (int i = 1; i <= 600; ++i) {
        text += Format("%d,1\n", i);
    }
    const RainCsv many = ReadRainCsv(text);
    EXPECT_EQ(many.pairs.size(), 500u);
    EXPECT_TRUE(many.tooMany);
    EXPECT_EQ(many.LimitMessage(), "このデータでは以下の制限があります。\n\n・500行以降のデータは登録できません。\n");

    const RainCsv repeated = ReadRainCsv("n\n5,2\n\ninf,nan\n6,x\n");
    EXPECT_THAT(TimesOf(repeated.pairs), testing::ElementsAre(5.0, 5.0, 5.0, 6.0));
    EXPECT_EQ(repeated.pairs[3].amount, 2.0);
    // The table check then names the second pair.
    EXPECT_EQ(CZepKouuPage::CheckRainTable(repeated.pairs), "降雨時間は必ず進ませるようにしてください。(2行目)");
    EXPECT_TRUE(ReadRainCsv("").pairs.empty());
}

TEST(RainCsv, WritesSevenCharacterFieldsAndReadsThemBack) {
    const CString text = WriteRainCsv("test", {{1.0, 2.5}, {12.0, 0.0}});
    EXPECT_EQ(text, "test\r\n    1.0,    2.5\r\n   12.0,    0.0\r\n");
    EXPECT_THAT(TimesOf(ReadRainCsv(text).pairs), testing::ElementsAre(1.0, 12.0));
}

/// Every pair as the page may take it: a rising time above 0, an amount of 0 or more, at most 500 pairs.
void ExpectUsable(const RainCsv& csv, const std::string& what) {
    EXPECT_LE(csv.pairs.size(), kMostRainPairs) << what;
    for (const CZepseRain& pair : csv.pairs) {
        EXPECT_TRUE(std::isfinite(pair.time) && pair.time > 0.0) << what;
        EXPECT_TRUE(std::isfinite(pair.amount) && pair.amount >= 0.0) << what;
    }
}

TEST(RainCsv, ATruncatedOrGarbledFileReadsUsablePairs) {
    const std::string whole = "雨\r\n    1.0,    2.5\r\n    2.0,    0.0\r\n   12.0,   10.5\r\n";
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        const RainCsv csv = ReadRainCsv(FromCp932(whole.substr(0, cut)));
        ExpectUsable(csv, "cut after byte " + std::to_string(cut));
        if (cut > 0 && whole[cut - 1] == '\n') {
            // Cut at a line end, the file gives the pairs of its whole lines.
            EXPECT_EQ(csv.pairs.size(), static_cast<size_t>(std::ranges::count(whole.substr(0, cut), '\n') - 1));
        }
    }
    // Ten times the largest number is beyond every double: the tenths are not rounded off it.
    const RainCsv huge = ReadRainCsv("雨\n1e308,1.79e308\n");
    ExpectUsable(huge, "1e308");
    ASSERT_EQ(huge.pairs.size(), 1u);
    EXPECT_EQ(huge.pairs[0].time, 1e308);
    for (const std::string& bytes : test::Garbled(whole)) {
        ExpectUsable(ReadRainCsv(FromCp932(bytes)), "garbled: " + FromCp932(bytes));
    }
}

TEST(RainChart, TheGraphSettingsGiveTheAxesOnlyWhereTheyAreChosen) {
    CZepseSettings set;
    set.rain = {{2.0, 10.0}, {6.0, 30.0}};
    DrawZepseSet draw;
    draw.rainMax = 50.0;
    draw.rainPitch = 10.0;
    draw.timeMax = 12.0;
    draw.timePitch = 3.0;
    // Each amount stands from the time before it: 10 from 0 to 2, 30 from 2 to 6.
    const TimeChartContent automatic = CZepKouuPage::RainChart(set, draw);
    ASSERT_EQ(automatic.series.size(), 1u);
    std::vector<std::pair<double, double>> bars;
    for (const Point2D& point : automatic.series[0].points) {
        bars.emplace_back(point.x, point.y);
    }
    EXPECT_THAT(bars, testing::ElementsAre(std::pair(0.0, 10.0), std::pair(2.0, 30.0), std::pair(6.0, 0.0)));
    // Automatic axes follow the rain, whatever ends the settings hold besides.
    EXPECT_GE(automatic.y.max, 30.0);
    EXPECT_LT(automatic.y.max, 50.0);
    EXPECT_FALSE(automatic.givenTime.given);
    draw.rainMode = draw.timeMode = 1;
    draw.showRainValues = 0;
    const TimeChartContent given = CZepKouuPage::RainChart(set, draw);
    EXPECT_EQ(given.y.max, 50.0);
    EXPECT_EQ(given.y.pitch, 10.0);
    EXPECT_TRUE(given.givenTime.given);
    EXPECT_FALSE(given.showYValues);
}

TEST(OutputTimes, AreSortedWithoutRepeatsOrZeroAndStartAtFiveSmallestSteps) {
    const std::vector<CZepseOutputTime> sorted = CZepRepeatCondDlg::SortedTimes({{30}, {10}, {10}, {0}, {}});
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].time, 10.0);
    EXPECT_EQ(sorted[1].time, 30.0);
    // 5 × 1 = 5: 4.5 is refused, 5.0 taken; the smaller of two swapped steps counts.
    EXPECT_EQ(CZepRepeatCondDlg::FindFault(1, 2, false, {{4.5}}),
              "浸透流計算の出力開始時間は、タイムステップ最小値の5倍 (5.000) 以上にする必要があります。");
    EXPECT_EQ(CZepRepeatCondDlg::FindFault(2, 1, false, {{5.0}}), "");
    EXPECT_NE(CZepRepeatCondDlg::FindFault(1, 2, false, {}), "");
    EXPECT_EQ(CZepRepeatCondDlg::FindFault(1, 1, true, {}), "タイムステップには範囲幅が必要です。");
    // A step of 0 or less is refused, so no run can start with one.
    EXPECT_EQ(CZepRepeatCondDlg::FindFault(0, 1, true, {}), "タイムステップは 0 より大きい値を入力してください。");
    EXPECT_EQ(CZepRepeatCondDlg::FindFault(-1, 1, false, {{30}}),
              "タイムステップは 0 より大きい値を入力してください。");
}

TEST(ReferenceValue, SplitsIntoAMantissaAndANegativePowerOfTenAndKeepsLargeValuesWhole) {
    struct Case {
        double value, mantissa;
        int exponent;
        double back;
    };
    for (const Case& c : {Case{0.0, 1.0, 0, 1.0}, Case{2.5e-5, 2.5, 5, 2.5e-5}, Case{25.0, 25.0, 0, 25.0},
                          Case{3.0, 3.0, 0, 3.0}, Case{1e-10, 1.0, 10, 1e-10}, Case{9.9996e-5, 1.0, 4, 1e-4}}) {
        const ZepExponentValue split = ZepExponentValue::Split(c.value);
        EXPECT_DOUBLE_EQ(split.mantissa, c.mantissa) << c.value;
        EXPECT_EQ(split.exponent, c.exponent) << c.value;
        EXPECT_NEAR(split.Value(), c.back, c.back * 1e-12) << c.value;
    }
    // A mantissa typed with more decimals is rounded to three.
    EXPECT_DOUBLE_EQ((ZepExponentValue{1.23456, 3}.Value()), 1.235e-3);
}

}  // namespace

#include "seepage/pages/zep_haisui_page.h"

namespace {

TEST(DrainageLayer, ANewNameCountsOnFromTheNumberOfLayersPastTakenNames) {
    std::vector<CHaisuiLayer> layers(2);
    layers[0].prop.layerName = "排水層1";
    layers[1].prop.layerName = "排水層3";
    EXPECT_EQ(CZepHaisuiPage::NewLayerName(layers), "排水層4");
    layers[1].prop.layerName = "砕石";
    EXPECT_EQ(CZepHaisuiPage::NewLayerName(layers), "排水層3");
    EXPECT_EQ(CZepHaisuiPage::NewLayerName({}), "排水層1");
}

TEST(DrainageLayer, EmptyConstantsReachTheReferenceDialogAsZero) {
    CSeepageProp seepage;
    seepage.kx = 2e-4;
    EXPECT_THAT(CZepHaisuiPage::ReferenceValuesOf(seepage), testing::ElementsAre(2e-4, 0.0, 0.0));
}

}  // namespace
