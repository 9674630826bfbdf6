#include "common/controls/round_color_button.h"

#include <gtest/gtest.h>

#include "platform/ui/drawing/dc.h"
#include "platform/ui/drawing/image.h"

namespace {

constexpr int kWidth = 200;

ui::Image Paint(CRoundColorButton& button, int height) {
    ui::Image image(kWidth, height);
    button.DrawItem(image.GetDC(), {0, 0, kWidth, height});
    return image;
}

/// The first pixel row inside the outline that the caption touches.
int CaptionTop(const char* caption, int height) {
    CRoundColorButton button(caption);
    const ui::Image image = Paint(button, height);
    for (int y = 3; y < height; ++y) {
        for (int x = 10; x < kWidth - 10; ++x) {
            if (image.GetPixel(x, y) != button.normalColors.background) {
                return y;
            }
        }
    }
    return height;
}

TEST(RoundColorButton, GreyWinsOverTheHighlight) {
    CRoundColorButton button("配置");
    EXPECT_EQ(Paint(button, 30).GetPixel(10, 15), RGB(0xCB, 0xF7, 0xF8));
    EXPECT_EQ(Paint(button.SetCurrent(true), 30).GetPixel(10, 15), RGB(0x54, 0xA0, 0xE6));
    EXPECT_EQ(Paint(button.SetGrey(true), 30).GetPixel(10, 15), RGB(0xD0, 0xD0, 0xD0));
}

// Six of these characters are 12 bytes in CP932 and 18 in UTF-8.
TEST(RoundColorButton, TheCaptionStartsByHeightAndByItsLengthInCp932) {
    const int onLowButton = CaptionTop("国国国国国国", 30);
    EXPECT_EQ(CaptionTop("国国国国国国", 40) - onLowButton, 16 - 6);
    EXPECT_EQ(CaptionTop("国国国国国国.", 40) - onLowButton, 8 - 6);
}

}  // namespace
