#include "common/figure/time_chart.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/drawing/image.h"
#include "support/driver.h"

namespace {

struct ScaledCase {
    const char* what;
    double least, greatest;
    double min, max, pitch;
    int exponent;
};

// Worked by hand: divide by the power of ten that brings the larger magnitude within 1 to 10, double the values when
// they span less than 4, round the ends out to whole numbers and halve again.
TEST(ChartAxis, ScaledValueAxisRoundsOutInTheDecadeOfTheLargerMagnitude) {
    const ScaledCase cases[] = {
        {"no values", kNotSet, kNotSet, 0.0, 1.0, 0.5, 0},
        {"all zero: 0 to 0.1, doubled and rounded", 0.0, 0.0, 0.0, 0.5, 0.5, 0},
        {"1 to 5 thousandths", 0.001, 0.005, 1.0, 5.0, 0.5, -3},
        {"-0.37 to 1.23 tens: doubled -0.74 to 2.46", -3.7, 12.3, -0.5, 1.5, 0.5, 1},
        {"a hundred is in the decade of 2", 0.0, 100.0, 0.0, 1.0, 0.5, 2},
        {"0 to 2.5 hundreds", 0.0, 250.0, 0.0, 2.5, 0.5, 2},
        {"-9 to 9: span 18, grid 5", -9.0, 9.0, -9.0, 9.0, 5.0, 0},
        {"a constant 0.2 is widened by half a unit", 0.2, 0.2, 1.5, 2.5, 0.5, -1},
    };
    for (const ScaledCase& c : cases) {
        const ChartAxis axis = ScaledValueAxis(c.least, c.greatest);
        // The axis is in the units of the series; its labels show it divided.
        const double scale = std::pow(10.0, c.exponent);
        EXPECT_NEAR(axis.min / scale, c.min, 1e-12) << c.what;
        EXPECT_NEAR(axis.max / scale, c.max, 1e-12) << c.what;
        EXPECT_NEAR(axis.pitch / scale, c.pitch, 1e-12) << c.what;
        EXPECT_EQ(axis.exponent, c.exponent) << c.what;
    }
}

TEST(ChartAxis, SymmetricAxisReachesTheNextWholeUnitAndStepsByHalfItsSpan) {
    struct Case {
        double peak, unit;
        double max, pitch;
    };
    const Case cases[] = {
        {80.0, 100.0, 100.0, 50.0},                               // below one unit: one unit
        {100.0005, 100.0, 100.0, 50.0},                           // noise above a whole unit
        {340.0, 100.0, 400.0, 100.0},                             // 4 units reach 3.5
        {1350.0, 100.0, 1400.0, 500.0},                           // 14 units reach 13
        {2600.0, 100.0, 2600.0, 1000.0}, {0.05, 0.1, 0.1, 0.05},  // a seismic coefficient below 0.1
        {-0.72, 0.1, 0.8, 0.2},                                   // 8 units reach 6.5
    };
    for (const Case& c : cases) {
        const ChartAxis axis = SymmetricAxis(c.peak, c.unit, 0);
        EXPECT_NEAR(axis.max, c.max, 1e-9) << c.peak;
        EXPECT_NEAR(axis.min, -c.max, 1e-9) << c.peak;
        EXPECT_NEAR(axis.pitch, c.pitch, 1e-12) << c.peak;
    }
}

TEST(ChartAxis, TimeAxisIsWholeSecondsAndAtLeastTwoLong) {
    const ChartAxis none = TimeAxis(kNotSet, kNotSet);
    EXPECT_EQ(none.min, 0.0);
    EXPECT_EQ(none.max, 2.0);
    const ChartAxis shortRecord = TimeAxis(0.0, 1.3);
    EXPECT_EQ(shortRecord.max, 2.0);
    const ChartAxis sampled = TimeAxis(0.02, 10.0);
    EXPECT_EQ(sampled.min, 0.0);
    EXPECT_EQ(sampled.max, 10.0);
    EXPECT_EQ(sampled.pitch, 2.0);
    EXPECT_EQ(TimeAxis(0.0, 40.0).pitch, 5.0);
    EXPECT_EQ(TimePitch(600.0), 60.0);
    EXPECT_EQ(TimePitch(8.0), 1.0);
    EXPECT_EQ(TimePitch(2.0), 0.5);
    EXPECT_EQ(TimePitch(0.5), 0.1);
}

TEST(ChartAxis, AGivenEndOrStepOfZeroOrLessLeavesTheAxisAutomatic) {
    const ChartAxis automatic = SymmetricAxis(80.0, 100.0, 0);
    for (const GivenAxis unusable : {GivenAxis{true, 0.0, 50.0}, GivenAxis{true, 300.0, 0.0},
                                     GivenAxis{true, -5.0, 10.0}, GivenAxis{false, 300.0, 50.0}}) {
        const ChartAxis axis = WithGiven(automatic, unusable, true);
        EXPECT_EQ(axis.max, 100.0);
        EXPECT_EQ(axis.pitch, 50.0);
    }
    const ChartAxis given = WithGiven(automatic, {true, 300.0, 75.0}, true);
    EXPECT_EQ(given.min, -300.0);
    EXPECT_EQ(given.max, 300.0);
    EXPECT_EQ(given.pitch, 75.0);
}

TEST(ChartSeries, ValueAtIsStraightBetweenPointsAndNotSetBeyondThemOrAtAGap) {
    const ChartSeries series{.points = {{0.0, 0.0}, {1.0, 2.0}, {2.0, kNotSet}, {3.0, 1.0}}};
    EXPECT_DOUBLE_EQ(series.ValueAt(0.25), 0.5);
    EXPECT_DOUBLE_EQ(series.ValueAt(1.0), 2.0);
    EXPECT_EQ(series.ValueAt(1.5), kNotSet);
    EXPECT_EQ(series.ValueAt(-0.1), kNotSet);
    EXPECT_EQ(series.ValueAt(3.1), kNotSet);
    EXPECT_EQ(ChartSeries{}.ValueAt(0.0), kNotSet);
}

// A chart of 400 x 300 pixels has its plot from x = 56 to 384 and from y = 28 to 264: 328 by 236 pixels.
constexpr CRect kArea{0, 0, 400, 300};
constexpr double kPlotLeft = 56, kPlotWidth = 328, kPlotBottom = 264, kPlotHeight = 236;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kHatch = RGB(0, 200, 0);

double PixelX(double share) {
    return kPlotLeft + kPlotWidth * share;
}

double PixelY(double share) {
    return kPlotBottom - kPlotHeight * share;
}

ui::Image Draw(const TimeChartContent& content) {
    ui::Image image(400, 300);
    DrawTimeChart(image.GetDC(), kArea, content, content.time);
    return image;
}

int BlueIn(const ui::Image& image, double x, double y) {
    return image.CountPixels(kBlue, CRect::Around({x, y}, 2));
}

TEST(TimeChart, AConstantSeriesIsDrawnAcrossTheMiddleOfItsWidenedAxis) {
    TimeChartContent content;
    content.series.push_back({.points = {{0.0, 0.2}, {10.0, 0.2}}, .color = kBlue});
    content.y = ScaledValueAxis(0.2, 0.2);
    content.yTitle = "降伏震度";
    content.time = TimeAxis(0.0, 10.0);
    const ui::Image image = Draw(content);
    EXPECT_GT(BlueIn(image, PixelX(0.5), PixelY(0.5)), 0);
    EXPECT_EQ(BlueIn(image, PixelX(0.5), kPlotBottom), 0);
    // The labels show the divided values and the title the factor.
    const auto& texts = image.GetTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "(x 10^-1) 降伏震度"), texts.end()) << texts.size();
}

// A line of width 3 covers three rows of pixels where one of width 1 covers one, across the whole plot.
TEST(TimeChart, AWideLineIsDrawnWide) {
    TimeChartContent content;
    content.y = {.min = -1.0, .max = 1.0, .pitch = 0.5};
    content.time = TimeAxis(0.0, 10.0);
    content.series.push_back({.points = {{0.0, 0.5}, {10.0, 0.5}}, .color = kBlue});
    const int thin = Draw(content).CountPixels(kBlue, {kPlotLeft, 0, kPlotLeft + kPlotWidth, 300});
    content.series[0].width = 3.0;
    const int wide = Draw(content).CountPixels(kBlue, {kPlotLeft, 0, kPlotLeft + kPlotWidth, 300});
    EXPECT_NEAR(thin, kPlotWidth, 4);
    EXPECT_NEAR(wide, 3 * kPlotWidth, 12);
}

TEST(TimeChart, TheAreaBeyondALevelIsHatchedOnBothSidesOfZero) {
    TimeChartContent content;
    // A rise from -1 to 1 over 10 s against a level of 0.5: beyond it before 2.5 s and after 7.5 s.
    content.series.push_back({.points = {{0.0, -1.0}, {10.0, 1.0}}, .color = kBlue});
    content.hatches.push_back({.series = 0, .side = ChartExceedance::Side::Outside, .level = 0.5, .color = kHatch});
    content.y = {.min = -1.0, .max = 1.0, .pitch = 0.5};
    content.time = TimeAxis(0.0, 10.0);
    const ui::Image image = Draw(content);
    // At 9 s the series is 0.8: the hatch runs from 0.5 to 0.8, that is from 75 % to 90 % of the height.
    EXPECT_GT(image.CountPixels(kHatch, {PixelX(0.88), PixelY(0.85), PixelX(0.92), PixelY(0.8)}), 0);
    EXPECT_EQ(image.CountPixels(kHatch, {PixelX(0.88), PixelY(0.7), PixelX(0.92), PixelY(0.55)}), 0);
    // At 1 s it is -0.8, beyond -0.5.
    EXPECT_GT(image.CountPixels(kHatch, {PixelX(0.08), PixelY(0.2), PixelX(0.12), PixelY(0.15)}), 0);
    // Between 2.5 s and 7.5 s nothing goes beyond the level.
    EXPECT_EQ(image.CountPixels(kHatch, {PixelX(0.3), PixelY(1.0), PixelX(0.7), PixelY(0.0)}), 0);
}

TEST(TimeChart, ALevelOverTimeBoundsTheHatchAndGapsInItHatchNothing) {
    TimeChartContent content;
    content.series.push_back({.points = {{0.0, 1.0}, {10.0, 1.0}}, .color = kBlue});
    content.series.push_back({.points = {{0.0, 0.5}, {5.0, 0.5}, {5.01, kNotSet}, {10.0, kNotSet}}, .color = kRed});
    content.hatches.push_back({.series = 0, .side = ChartExceedance::Side::Above, .levelSeries = 1, .color = kHatch});
    content.y = {.min = 0.0, .max = 2.0, .pitch = 0.5};
    content.time = TimeAxis(0.0, 10.0);
    const ui::Image image = Draw(content);
    EXPECT_GT(image.CountPixels(kHatch, {PixelX(0.2), PixelY(0.45), PixelX(0.3), PixelY(0.3)}), 0);
    EXPECT_EQ(image.CountPixels(kHatch, {PixelX(0.6), PixelY(0.45), PixelX(0.9), PixelY(0.3)}), 0);
}

TEST(TimeChart, BarsCoverTheTimeToTheNextPointFromZero) {
    TimeChartContent content;
    content.series.push_back({.points = {{0.0, 2.0}, {1.0, 4.0}}, .color = kBlue, .style = ChartSeries::Style::Bars});
    content.y = {.min = 0.0, .max = 5.0, .pitch = 1.0};
    content.time = TimeAxis(0.0, 2.0);
    const ui::Image image = Draw(content);
    EXPECT_GT(BlueIn(image, PixelX(0.25), PixelY(0.3)), 0);  // 2 of 5 high
    EXPECT_EQ(BlueIn(image, PixelX(0.25), PixelY(0.5)), 0);
    EXPECT_GT(BlueIn(image, PixelX(0.75), PixelY(0.7)), 0);  // 4 of 5 high, the last as wide as the one before
    EXPECT_EQ(BlueIn(image, PixelX(0.75), PixelY(0.9)), 0);
}

TEST(TimeChart, ACrowdedLineKeepsItsPeaks) {
    // 100,000 samples of a sine of 100 Hz over 10 s: every pixel column holds three cycles, whose peaks must show.
    TimeChartContent content;
    ChartSeries sine{.color = kBlue};
    for (int i = 0; i < 100000; ++i) {
        const double t = i * 1e-4;
        sine.points.push_back({t, std::sin(2.0 * 3.14159265358979 * 100.0 * t)});
    }
    content.series.push_back(std::move(sine));
    content.y = {.min = -2.0, .max = 2.0, .pitch = 1.0};
    content.time = TimeAxis(0.0, 10.0);
    const ui::Image image = Draw(content);
    EXPECT_GT(BlueIn(image, PixelX(0.5), PixelY(0.75)), 0);  // the value 1
    EXPECT_GT(BlueIn(image, PixelX(0.5), PixelY(0.25)), 0);  // the value -1
    EXPECT_EQ(BlueIn(image, PixelX(0.5), PixelY(0.9)), 0);
}

/// A dialog that shows a chart of a record 40 s long.
class ChartDialog : public ui::CDialog {
public:
    ChartDialog() : CDialog(nullptr, "グラフ") {
        SetLayout(ui::Column{chart.Figure(), ui::Row{chart.WindowChoice(), ui::Stretch{}, chart.CopyButton()}});
        TimeChartContent content;
        content.series.push_back({.points = {{0.0, 0.0}, {40.0, 1.0}}, .color = kBlue});
        content.y = ScaledValueAxis(0.0, 1.0);
        content.time = TimeAxis(0.0, 40.0);
        chart.SetContent(std::move(content));
        chart.OnDrag([this](double time) { dragged.push_back(time); });
        Create();
        test::Settle();
    }

    CTimeChart chart;
    std::vector<double> dragged;
};

TEST(TimeChart, ZoomShowsATenthThatTheScrollBarMoves) {
    ChartDialog dialog;
    test::Window window(dialog);
    EXPECT_FALSE(dialog.chart.ScrollBar().IsWindowVisible());
    window.Click("拡大表示");
    ASSERT_TRUE(dialog.chart.ScrollBar().IsWindowVisible());
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().min, 0.0);
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().max, 4.0);
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().pitch, 1.0);
    // Positions run from 0 to 90; each arrow moves 5, that is (40 - 4) × 5 / 90 = 2 s.
    window.Scroll(3);
    EXPECT_NEAR(dialog.chart.ShownTime().min, 6.0, 1e-12);
    EXPECT_NEAR(dialog.chart.ShownTime().max, 10.0, 1e-12);
    window.Scroll(100);
    EXPECT_NEAR(dialog.chart.ShownTime().max, 40.0, 1e-12);
    window.Click("全体を表示");
    EXPECT_FALSE(dialog.chart.ScrollBar().IsWindowVisible());
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().max, 40.0);
}

TEST(TimeChart, AGivenTimeAxisEndsTheWindowWhereverTheRecordEnds) {
    ChartDialog dialog;
    dialog.chart.UpdateContent([](TimeChartContent& content) { content.givenTime = {true, 25.0, 5.0}; });
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().max, 25.0);
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().pitch, 5.0);
    dialog.chart.UpdateContent([](TimeChartContent& content) { content.givenTime = {true, 0.0, 5.0}; });
    EXPECT_DOUBLE_EQ(dialog.chart.ShownTime().max, 40.0);
}

TEST(TimeChart, ADragReportsTheTimeUnderTheMouse) {
    ChartDialog dialog;
    test::Window window(dialog);
    ui::Canvas& canvas = dialog.chart.Canvas();
    const ChartFrame frame(canvas.GetClientRect(), dialog.chart.ShownTime(), dialog.chart.GetContent().y);
    const CRect& plot = frame.Plot();
    const double middle = plot.CenterPoint().y;
    window.Drag(canvas, {plot.left + plot.Width() / 4, middle}, {plot.left + plot.Width() * 3 / 4, middle});
    ASSERT_EQ(dialog.dragged.size(), 2U);
    EXPECT_NEAR(dialog.dragged[0], 10.0, 40.0 / plot.Width());
    EXPECT_NEAR(dialog.dragged[1], 30.0, 40.0 / plot.Width());
}

TEST(TimeChart, TheCopyButtonPutsThePictureOnTheClipboard) {
    ChartDialog dialog;
    test::Window window(dialog);
    window.Click("画像データとしてコピー");
    const CRect area = dialog.chart.Canvas().GetClientRect();
    EXPECT_EQ(test::ClipboardPictureSize().cx, area.Width());
    EXPECT_EQ(test::ClipboardPictureSize().cy, area.Height());
    EXPECT_GT(dialog.chart.Picture().CountPixels(kBlue), 0);
}

}  // namespace
