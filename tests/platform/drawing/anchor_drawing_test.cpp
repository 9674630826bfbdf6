#include "platform/drawing/anchor_drawing.h"

#include "platform/input/view/view_inf.h"
#include "platform/reinforcement/anchor_check.h"
#include "platform/ui/drawing/image.h"

namespace test {
namespace {

INSTANTIATE_TEST_SUITE_P(BothSides, AnchorCheck, testing::ValuesIn(kBothSides));

TEST_P(AnchorCheck, DrawsABodyThatTheSlipSurfaceCrossesRed) {
    Lay(1);
    driver.data.direction = GetParam() == Side::AsWritten ? 1 : 2;
    const auto redPixels = [&] {
        ui::Image image(400, 200);
        DrawAnchors(image.GetDC(), ViewInf({-10, 30, -5, 15}, {0, 0, 400, 200}), driver.data);
        EXPECT_FALSE(image.GetInkBounds().IsRectEmpty());
        return image.CountPixels(RGB(255, 0, 0));
    };
    EXPECT_EQ(redPixels(), 0);  // the placement, before any calculation
    ASSERT_TRUE(driver.CalcFsFix());
    EXPECT_EQ(redPixels(), 0);
    CAnchorArray all;
    driver.data.areas.GetFullAreaAnchor(all);
    all[0]->lengthFree = 2;  // the plane now crosses the anchor body, 3.08 m from the head
    ASSERT_TRUE(driver.CalcFsFix());
    EXPECT_EQ(driver.data.GetArrayAnchor(0)->state, static_cast<int>(AnchorState::InBody));
    EXPECT_GT(redPixels(), 0);
}

}  // namespace
}  // namespace test
