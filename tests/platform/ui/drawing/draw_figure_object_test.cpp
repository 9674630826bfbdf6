#include "platform/ui/drawing/draw_figure_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/not_set.h"
#include "platform/ui/drawing/image.h"

namespace {

using testing::ElementsAre;

GridInfo Range(double x1, double x2, double y1, double y2, double pitch = 0.0) {
    GridInfo grid;
    grid.SetRangeX(x1, x2);
    grid.SetRangeY(y1, y2);
    grid.SetPitch(pitch, pitch);
    return grid;
}

// A drawing rectangle of 200 x 100 whose middle 80 % (x 20 to 180, y 10 to 90) is the graph area.
CDrawFigureObject Figure(const GridInfo& grid, bool sameScale) {
    CDrawFigureObject figure;
    figure.SetDrawRect({0, 0, 200, 100});
    figure.SetRange(grid);
    figure.SetGraphArea(10.0, 90.0, 10.0, 90.0, sameScale);
    return figure;
}

TEST(FigureDrawer, AWorldPointGoesToTheDeviceAndBack) {
    // Same scale: min(160 / 100, 80 / 100) = 0.8 units a metre; the 80-wide plot stands centred, from x 60 to 140.
    const CDrawFigureObject same = Figure(Range(0, 100, 0, 100), true);
    EXPECT_EQ(same.GetGraphRect(), CRect(60, 10, 140, 90));
    EXPECT_EQ(same.wpXY({25, 50}), CPoint(80, 50));
    EXPECT_EQ(same.wpXY({100, 100}), CPoint(140, 10));
    const Point2D back = same.wpXY_1({80, 50});
    EXPECT_DOUBLE_EQ(back.x, 25);
    EXPECT_DOUBLE_EQ(back.y, 50);

    // Each axis its own scale: 1.6 across, 0.8 upwards, and the ends given the other way round.
    const CDrawFigureObject own = Figure(Range(100, 0, 100, 0), false);
    EXPECT_EQ(own.wpXY({25, 50}), CPoint(60, 50));
    const Point2D corner = own.wpXY_1({180, 90});
    EXPECT_DOUBLE_EQ(corner.x, 100);
    EXPECT_DOUBLE_EQ(corner.y, 0);

    // A section of 40 m by 10 m with its origin off zero: 160 / 40 = 4 < 80 / 10, so it fills the width and stands
    // 40 high in the middle, from y 30 to 70; (130, 52) lies 10 m right and 2 m up of the lower left corner.
    const CDrawFigureObject section = Figure(Range(120, 160, 50, 60), true);
    EXPECT_EQ(section.GetGraphRect(), CRect(20, 30, 180, 70));
    EXPECT_EQ(section.wpXY({130, 52}), CPoint(60, 62));
    const Point2D inside = section.wpXY_1({60, 62});
    EXPECT_DOUBLE_EQ(inside.x, 130);
    EXPECT_DOUBLE_EQ(inside.y, 52);
}

TEST(FigureDrawer, GridLinesStandAtTheMultiplesOfThePitchInsideTheRange) {
    EXPECT_THAT(Range(3, 47, 0, 1, 10).GetGridLinesX(), ElementsAre(10, 20, 30, 40));
    EXPECT_THAT(Range(0, 1, 25, -5, 5).GetGridLinesY(), ElementsAre(-5, 0, 5, 10, 15, 20, 25));
    // 0.3 / 0.1 falls a hair short of 3 in binary; the edge still has its line.
    const std::vector<double> decimal = Range(0, 0.3, 0, 1, 0.1).GetGridLinesX();
    ASSERT_EQ(decimal.size(), 4u);
    EXPECT_DOUBLE_EQ(decimal.back(), 0.3);
    EXPECT_TRUE(Range(0, 10, 0, 10, 0).GetGridLinesX().empty());
    EXPECT_TRUE(Range(0, 10, 0, 10, -2).GetGridLinesY().empty());
}

TEST(FigureDrawer, TheStandardStepIsARoundTwentiethOfTheLength) {
    const std::pair<double, double> cases[] = {
        {320, 10}, {200, 10}, {100, 5}, {60, 2}, {20, 1}, {3, 0.1}, {0.2, 0.01}, {2000, 100}, {0, 0}, {-5, 0},
    };
    for (const auto& [length, step] : cases) {
        EXPECT_DOUBLE_EQ(CDrawFigureObject::GetStandardMemoriSize(length), step) << length;
    }
}

TEST(FigureDrawer, APointIsInsideTheGridOnItsEdgeButNotBeyond) {
    const GridInfo grid = Range(10, 0, 5, -5);
    EXPECT_DOUBLE_EQ(grid.GetWidthX(), 10);
    EXPECT_TRUE(grid.IsPointInnerGrid({0, -5}));
    EXPECT_TRUE(grid.IsPointInnerGrid({5, 0}));
    EXPECT_FALSE(grid.IsPointInnerGrid({10.001, 0}));
    EXPECT_FALSE(grid.IsPointInnerGrid({5, 5.001}));
}

TEST(FigureDrawer, TheGridItsLabelsAndTheLinesStayInsideTheRange) {
    constexpr COLORREF kGrid = RGB(0, 200, 0);
    ui::Image image(200, 100);
    CDC& dc = image.GetDC();
    CDrawFigureObject figure = Figure(Range(0, 100, 0, 100, 50), true);
    figure.SetGridColor(kGrid);
    figure.SetScaleLabels(true);
    figure.SetObjectDC(&dc);
    figure.DrawGridLines(false);
    // The lines at x = 50 and y = 50 stand at device x 100 and y 50.
    EXPECT_EQ(image.GetPixel(100, 30), kGrid);
    EXPECT_EQ(image.GetPixel(120, 50), kGrid);
    EXPECT_NE(image.GetPixel(110, 30), kGrid);
    EXPECT_THAT(image.GetTexts(), ElementsAre("0", "50", "100", "0", "50", "100"));

    const auto pen = dc.Select(CPen::Solid(kRed));
    // From 50 m outside on the left to 50 m outside on the right, at y = 25 m: drawn only from device x 60 to 140.
    figure.DrawLines(-50, 25, 150, 25);
    EXPECT_EQ(image.GetPixel(100, 70), kRed);
    EXPECT_EQ(image.CountPixels(kRed, {0, 0, 59, 100}), 0);
    EXPECT_EQ(image.CountPixels(kRed, {142, 0, 200, 100}), 0);
    // A point that is not set draws nothing.
    figure.DrawLines({kNotSet, 10}, {50, 10});
    EXPECT_EQ(image.CountPixels(kRed, {60, 81, 140, 83}), 0);
}

TEST(FigureDrawer, APixelRectangleKeepsItsSizeAndStandsOutOfTheRange) {
    ui::Image image(200, 100);
    CDrawFigureObject figure = Figure(Range(0, 100, 0, 100), true);
    figure.SetObjectDC(&image.GetDC());
    figure.DrawRectanglePixel({25, 50}, {6, 6}, kBlue);
    EXPECT_EQ(image.GetInkBounds(), CRect(77, 47, 84, 54));
    // At the left edge of the range, half of it outside.
    figure.DrawRectanglePixel({0, 50}, {6, 6}, kBlue);
    EXPECT_GT(image.CountPixels(kBlue, {55, 45, 60, 55}), 0);
}

}  // namespace
