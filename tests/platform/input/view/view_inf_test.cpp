#include "platform/input/view/view_inf.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewInf, FitsUndistortedAndZoomsAboutThePointer) {
    // 100 m by 20 m in 500 by 300 pixels: the width decides, and the section is centred in the height.
    ViewInf view({.left = -50, .right = 50, .bottom = 100, .top = 120}, {0, 0, 500, 300});
    EXPECT_EQ(view.ToDevice({-50, 120}), CPoint(0, 100));
    EXPECT_EQ(view.GetVisibleRange(), (SectionExtent{-50, 50, 80, 140}));

    view.Zoom(2.0, {100, 100});
    EXPECT_EQ(view.ToWorld({100, 100}), CDPoint(-30, 120));
    EXPECT_EQ(view.ToWorld({110, 110}), CDPoint(-29, 119));
    EXPECT_EQ(view.ToDevice(CDPoint()), CPoint(kNotSet, kNotSet));
}

TEST(ViewInf, StaysInvertibleWithoutASectionOrAnArea) {
    for (const CRect& area : {CRect(), CRect(0, 0, 100, 100)}) {
        const ViewInf view({}, area);
        EXPECT_EQ(view.ToWorld(view.ToDevice({3, 4})), CDPoint(3, 4));
    }
}

}  // namespace
