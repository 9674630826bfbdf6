/*
 * Tests the graph of rain and safety factor through its calculations, without opening a window.
 * SetData takes the rain, the axis settings and the result rows; a pick then runs from a pixel
 * through TimeAt to a time, and from there through NearestRow to a row index. Zooming narrows the
 * shown time, so it changes what the same pixel means.
 */
#include "seepage/calculation/rain_graph.h"

#include <gtest/gtest.h>

#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/model/zepse_driver.h"

namespace {

std::vector<ZepTimeRow> Rows(std::initializer_list<std::pair<double, double>> timesAndFs) {
    std::vector<ZepTimeRow> rows;
    for (const auto& [time, fs] : timesAndFs) {
        // The size is read before the row is added, so each record number equals the row's index.
        rows.push_back({.record = static_cast<int>(rows.size()), .time = time, .fs = fs});
    }
    return rows;
}

TEST(RainGraph, TheLeastFsIsTheFirstOfEqualOnesAndNoneWithoutAValue) {
    // Rows 1 and 2 share 1.1, and the earlier index wins.
    EXPECT_EQ(LeastFsRow(Rows({{1, 1.3}, {2, 1.1}, {3, 1.1}, {4, 1.2}})), 1);
    EXPECT_EQ(LeastFsRow(Rows({{1, kNotSet}, {2, 1.4}})), 1);
    EXPECT_FALSE(LeastFsRow(Rows({{1, kNotSet}})).has_value());
}

TEST(RainGraph, APickBetweenTwoTimesTakesTheNearerAndHalfwayTheEarlier) {
    const auto rows = Rows({{2.0, 1.2}, {4.0, 1.1}, {8.0, 1.0}});
    // 3.2 is 1.2 from the time 2 and 0.8 from 4, so index 1 is taken. 3.0 is 1 from both and goes
    // to the earlier; 100 lies past the end and gives the last row.
    EXPECT_EQ(CRainGraph::NearestRow(rows, 3.2), 1);
    EXPECT_EQ(CRainGraph::NearestRow(rows, 3.0), 0);
    EXPECT_EQ(CRainGraph::NearestRow(rows, 100.0), 2);
}

TEST(RainGraph, RainFallsFromThePreviousTimeAndAPitchOfZeroLeavesTheAxisToTheGraph) {
    CZepseDriver driver;
    driver.set.rain = {{2.0, 10.0}, {5.0, 30.0}};
    DrawZepseSet settings;
    settings.timeMax = 50.0;
    settings.timeMode = 1;
    settings.timePitch = 0.0;  // given, but no usable axis
    CRainGraph graph;
    graph.SetData(driver, settings, Rows({{5.0, 1.1}}), 5.0);
    const ChartSeries& bars = graph.Rain().series.at(0);
    // Each rain entry holds the end of its period, so a bar starts at the time before it. Two
    // entries need a third point, at which the rain drops to zero.
    ASSERT_EQ(bars.points.size(), 3U);
    EXPECT_EQ(bars.points[0].x, 0.0);
    EXPECT_EQ(bars.points[0].y, 10.0) << "10 mm from 0 to 2";
    EXPECT_EQ(bars.points[1].x, 2.0);
    EXPECT_EQ(bars.points[1].y, 30.0) << "30 mm from 2 to 5";
    EXPECT_EQ(bars.points[2].y, 0.0) << "none after the last";
    EXPECT_FALSE(graph.Fs().givenTime.IsUsable());
    EXPECT_EQ(graph.Fs().mark, 5.0);
    const CRect area(0, 0, 600, 400);
    // The pixel 2000 is far to the right of the 600 wide area, so the time is held at the end of
    // the axis.
    EXPECT_NEAR(graph.TimeAt(area, 2000.0), graph.Fs().time.max, 1e-9) << "the automatic axis ends at the data";
    // With an unusable pitch the given maximum of 50 is ignored as well.
    EXPECT_LT(graph.Fs().time.max, 50.0);
}

TEST(RainGraph, TheZoomShowsATenthOfTheTimeMovedByItsScrollBarAndAPickFindsTheTimeInIt) {
    CZepseDriver driver;
    driver.set.rain = {{100.0, 5.0}};
    DrawZepseSet settings;
    settings.timeMode = 1;
    settings.timeMax = 100.0;
    settings.timePitch = 20.0;
    CRainGraph graph;
    graph.SetData(driver, settings, Rows({{10.0, 1.3}, {55.0, 1.2}, {100.0, 1.1}}), std::nullopt);
    EXPECT_EQ(graph.ShownTime().min, 0.0);
    EXPECT_EQ(graph.ShownTime().max, 100.0);
    // A window of 10 over 0 to 100: at the scroll bar's start 0 to 10, halfway (45 of 90) 45 to 55, at its end 90 to
    // 100.
    for (const auto& [position, from] : {std::pair{0, 0.0}, {45, 45.0}, {90, 90.0}}) {
        graph.SetZoom(position);
        EXPECT_DOUBLE_EQ(graph.ShownTime().min, from) << position;
        EXPECT_DOUBLE_EQ(graph.ShownTime().max, from + 10.0) << position;
        EXPECT_EQ(graph.ShownTime().pitch, 20.0) << "the given pitch stays";
    }
    graph.SetZoom(45);
    const CRect area(0, 0, 600, 400);
    // The frame is built from the axes now shown, so SetZoom has to come first. The Fs chart is
    // taken as the part of the area below y = 160.
    const CRect plot = ChartFrame(CRect(0, 160, 600, 400), graph.ShownTime(), graph.Fs().y).Plot();
    // The right end of the plot is 55 in the window; the whole axis would put 100 there.
    EXPECT_NEAR(graph.TimeAt(area, plot.right), 55.0, 1e-9);
    // 55 finds index 1; read on the whole axis, the same pixel would give 100 and index 2.
    EXPECT_EQ(CRainGraph::NearestRow(Rows({{10.0, 1.3}, {55.0, 1.2}, {100.0, 1.1}}), graph.TimeAt(area, plot.right)),
              1);
    graph.SetZoom(std::nullopt);
    EXPECT_NEAR(graph.TimeAt(area, plot.right), 100.0, 1e-9);
}

}  // namespace
