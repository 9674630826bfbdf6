/*
 * Draws into an in-memory image through its device context, then reads the result back as single
 * pixels, counts of a colour or the bounds of the ink. The object that Select returns must live as
 * long as its tools are needed. Logical units are pixels until a test sets twips or fits a window;
 * the image itself is read in device pixels.
 */
#include "platform/ui/drawing/dc.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/not_set.h"
#include "platform/ui/drawing/image.h"
#include "support/paths.h"

namespace {

using ui::HAlign;
using ui::VAlign;

class Drawing : public testing::Test {
protected:
    ui::Image image{200, 200};
    CDC& dc = image.GetDC();
};

TEST_F(Drawing, ALevelLineCoversWholePixelsWhereverItLies) {
    dc.Line({10, 20.3}, {59, 20.3});
    EXPECT_EQ(image.GetInkBounds(), CRect(10, 20, 60, 21));
    EXPECT_EQ(image.GetPixel(30, 20), kBlack);
}

TEST_F(Drawing, AScopePutsToolsMappingAndClippingBack) {
    {
        // Mapping mode and clip change after Select, yet the end of the block undoes them too. A
        // leftover twips mode would shrink the next rectangle, 150 units being 10 pixels, and a
        // leftover clip would cut it at 50.
        const auto tools = dc.Select(CPen::Solid(kRed), CBrush{kBlue});
        dc.IntersectClipRect({0, 0, 50, 50});
        dc.Rectangle({10, 10, 100, 100});
        dc.SetMapMode(ui::MapMode::Twips);
    }
    EXPECT_EQ(image.GetPixel(10, 30), kRed);
    EXPECT_EQ(image.GetPixel(30, 30), kBlue);
    EXPECT_EQ(image.GetInkBounds(), CRect(10, 10, 50, 50));

    dc.Rectangle({20, 20, 150, 150});
    EXPECT_EQ(image.GetPixel(150, 100), kBlack);
    EXPECT_EQ(image.GetPixel(30, 30), kWhite);
}

TEST_F(Drawing, TwipsRunUpwardsAndScaleThePen) {
    dc.SetMapMode(ui::MapMode::Twips);
    dc.SetViewportOrg({0, 200});
    EXPECT_NEAR(dc.GetBounds().top, 3000, 1e-9);
    const auto tools = dc.Select(CPen::Solid(kRed, 60));
    // At 15 twips a pixel the line runs from x 10 to 100. It lies 96 pixels above the origin at y
    // 200, so it is centred on y 104 and covers rows 102 to 105.
    dc.Line({150, 1440}, {1500, 1440});
    EXPECT_EQ(image.CountPixels(kRed, {50, 102, 51, 106}), 4);  // One inch is 96 pixels, and 60 twips are 4.
    EXPECT_EQ(image.CountPixels(kRed, {50, 0, 51, 200}), 4);
}

TEST_F(Drawing, AFittedWindowIsCentredAndUndistorted) {
    // The scale is the smaller of 200 / 20 = 10 and 200 / 5 = 40, so the window is 50 pixels high
    // and centred from y 75 to 125.
    dc.FitWindow({0, 5, 20, 0}, dc.GetBounds());
    EXPECT_EQ(dc.LPtoDP({0, 0}), CPoint(0, 125));
    EXPECT_EQ(dc.LPtoDP({20, 5}), CPoint(200, 75));
    EXPECT_EQ(dc.DPtoLP({100, 100}), CPoint(10, 2.5));
}

TEST_F(Drawing, AnArcRunsAnticlockwiseAsSeenWhicheverWayTheAxesRun) {
    for (const double down : {1.0, -1.0}) {
        ui::Image target(200, 200);
        target.GetDC().FitWindow({-100, -100 * down, 100, 100 * down}, {0, 0, 200, 200});
        // The two points give directions and need not lie on the circle. Anticlockwise from left
        // to bottom is the lower left quarter; clockwise would ink three quarters and put the top
        // left corner near (50, 50).
        target.GetDC().Arc(CRect::Around({0, 0}, 50), {-80, 0}, {0, 80 * down});
        const CRect ink = target.GetInkBounds();
        EXPECT_TRUE(CRect(48, 98, 102, 152).PtInRect(ink.TopLeft()));
        EXPECT_TRUE(CRect(98, 148, 102, 152).PtInRect(ink.BottomRight()));
    }
}

TEST_F(Drawing, AnArcOfHugeRadiusStaysOnItsCircle) {
    const double radius = 1e5;
    // As 0.36 + 0.64 = 1, (100, 100) is on the circle. Chords of one degree would stray from it by
    // up to 1e5 * (1 - cos 0.5°) = 3.8 pixels.
    const CPoint center = CPoint{100, 100} - CSize{0.6 * radius, 0.8 * radius};
    dc.Arc(CRect::Around(center, radius), center + CSize{-1, 1}, center + CSize{1, 0});
    EXPECT_GT(image.CountPixels(kBlack, CRect::Around({100, 100}, 1)), 0);
}

TEST_F(Drawing, AHatchFallsToTheRightAndLeavesTheGroundVisible) {
    dc.FillSolidRect(dc.GetBounds(), kYellow);
    const auto tools = dc.Select(CPen::Null(), CBrush{kBlue, ui::BrushStyle::ForwardDiagonal});
    dc.Polygon({{20, 20}, {180, 20}, {180, 180}, {20, 180}});
    int covered = 0;
    for (int x = 50; x < 150; ++x) {
        const bool inked = GetBValue(image.GetPixel(x, 100)) > 8;
        EXPECT_EQ(GetBValue(image.GetPixel(x + 20, 120)) > 8, inked);
        covered += inked;
    }
    EXPECT_GT(covered, 10);
    EXPECT_LT(covered, 50);
    EXPECT_EQ(image.CountPixels(kYellow, {0, 0, 200, 20}), 200 * 20);
}

TEST_F(Drawing, TextLiesOnTheSideThatItsAlignmentAndAngleGive) {
    const struct {
        ui::TextAlign align;
        double angle;
        CRect box;
    } cases[] = {
        {{HAlign::Left, VAlign::Top}, 0, {100, 100, 160, 120}},
        {{HAlign::Right, VAlign::Bottom}, 0, {40, 80, 100, 100}},
        {{HAlign::Center, VAlign::Middle}, 0, {70, 90, 130, 110}},
        {{HAlign::Left, VAlign::Top}, 90, {100, 40, 120, 100}},
    };
    for (const auto& [align, angle, box] : cases) {
        ui::Image target(200, 200);
        target.GetDC().SetMapMode(ui::MapMode::Twips);
        const auto tools = target.GetDC().Select(CFont{.height = -300, .angle = angle});
        // The anchor is at pixel (100, 100), and 300 twips are 20 pixels, so three characters fill
        // 60 by 20. At 90 degrees they run upwards, from y 100 to 40.
        target.GetDC().TextOut({1500, -1500}, "設置可", align);
        EXPECT_NEAR(target.GetDC().GetTextExtent("設置可").cx, 900, 1);  // A kanji is as wide as it is high.
        const CRect ink = target.GetInkBounds();
        EXPECT_TRUE(CRect::Around(box.TopLeft(), 3).PtInRect(ink.TopLeft())) << ink.left << ' ' << ink.top;
        EXPECT_TRUE(CRect::Around(box.BottomRight(), 3).PtInRect(ink.BottomRight())) << ink.right << ' ' << ink.bottom;
    }
}

TEST_F(Drawing, AFigureWithAnUnsetCoordinateIsLeftOut) {
    // The first segment is complete, yet the whole polyline is dropped.
    dc.Polyline({{0, 0}, {50, 50}, {kNotSet, 10}});
    dc.Circle({50, 50}, NAN);
    dc.TextOut({10, kNotSet}, "x");
    EXPECT_TRUE(image.GetInkBounds().IsRectEmpty());
}

TEST_F(Drawing, SavesAPng) {
    const test::TempFolder folder;
    image.SavePng(folder.Path("figure.png"));
    EXPECT_TRUE(ReadFileBytes(folder.Path("figure.png")).starts_with("\x89PNG"));
}

}  // namespace
