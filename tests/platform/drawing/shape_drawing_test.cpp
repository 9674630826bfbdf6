#include "platform/drawing/shape_drawing.h"

#include "platform/input/shapes/shape_output.h"
#include "platform/ui/drawing/image.h"

namespace test {
namespace {

TEST_F(ShapeOutput, EachShapeDrawsItselfInItsPlaceAndColour) {
    ui::Image image(400, 400);
    DrawShape(image.GetDC(), view, ground);
    DrawShape(image.GetDC(), view, face);
    DrawShape(image.GetDC(), view, water);
    EXPECT_EQ(image.GetPixel(200, 300), kSoilColor);
    EXPECT_GT(image.CountPixels(kRed, CRect(135, 175, 145, 185)), 0) << "the arc passes (14, 22)";
    EXPECT_EQ(image.CountPixels(kRed, CRect(150, 155, 250, 165)), 0) << "its chord is not drawn";
    EXPECT_GT(image.CountPixels(kBlue, CRect(190, 38, 210, 47)), 0) << "the water mark stands on the line";
    EXPECT_EQ(image.GetDC().GetCurrentPen().color, kBlack);
}

TEST_F(ShapeOutput, SlipSurfaceIsDrawnTrimmedWhileATopographyIsSet) {
    const CSpTopograph higher({{0, 22}, {40, 22}});
    ui::Image image(400, 400);
    SetSlipSurfaceGround(&higher);
    DrawShape(image.GetDC(), view, face);
    SetSlipSurfaceGround(nullptr);
    EXPECT_NEAR(image.GetInkBounds().left, 140, 2);
    EXPECT_NEAR(image.GetInkBounds().right, 260, 2);
}

}  // namespace
}  // namespace test
