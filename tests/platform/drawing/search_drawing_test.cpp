#include "platform/drawing/search_drawing.h"

#include <gtest/gtest.h>

#include "platform/calc/mesh_of.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"

namespace test {
namespace {

TEST(SearchResults, TheChosenCircleLabelStaysInsideADrawingAreaThatStartsRightOfTheTarget) {
    // 10 pixels to the metre, the drawing area from x = 300: the frame of the centres starts at 360, which leaves less
    // room on its left than the label takes, so the label stands on another side of the frame; the view clips
    // everything left of 300, where it would otherwise be lost.
    CArcCase arcCase;
    arcCase.SetResultMesh(MeshOf([](double x, double y) { return 1.0 + 0.05 * x + 0.03 * y; }));
    ASSERT_TRUE(arcCase.SetCurrentSelectPoint({0, 0}, 1));
    ui::Image image(600, 300);
    const CRect area{300, 0, 600, 300};
    const ViewInf view(SectionExtent{-6, 24, -15, 15}, area);
    ASSERT_EQ(view.ToDevice({0, 0}).x, 360);
    DrawArcCase(image.GetDC(), view, arcCase);
    EXPECT_EQ(image.CountPixels(kBlack, {0, 0, 300, 300}), 0);
    EXPECT_GT(image.CountPixels(kBlack, area), 0);
}

TEST(SearchDrawing, TheMeshOfCentresBeingPickedIsDrawnInBlue) {
    CArcSetRadius radius({{0, 0, 2}, {0, 0, 1}, {5, 10, 1}});
    ASSERT_TRUE(radius.OnLButtonDown(nullptr, nullptr, {3.2, 10.7}));
    ASSERT_TRUE(radius.OnMouseMove(nullptr, nullptr, {10.1, 4}));
    ui::Image image(200, 200);
    const ViewInf view(SectionExtent{0, 20, 0, 20}, {0, 0, 200, 200});
    DrawArcSet(image.GetDC(), view, radius);
    EXPECT_GT(image.CountPixels(kBlue), 40);
}

}  // namespace
}  // namespace test
