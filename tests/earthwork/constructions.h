#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "earthwork/stepped_slope/stepped_slope.h"
#include "platform/base/archive.h"
#include "platform/input/shapes/shape.h"
#include "support/sections.h"

// What the tests of the cut, the fill and the road share.

namespace test {

/// Dimensions that are given for the section as written, on the given side.
inline SteppedSlope SlopeOn(Side side, SteppedSlope slope) {
    slope.daylight.x = XOn(side, slope.daylight.x);
    slope.flatX = isvalids(slope.flatX) ? XOn(side, slope.flatX) : kNotSet;
    return slope;
}

/// Checks that the profile has these corners, and overshoots the first and the last by a millimetre.
inline void ExpectProfile(const CShape& profile, const std::vector<CDPoint>& corners) {
    ASSERT_EQ(profile.GetSize(), std::ssize(corners));
    for (int i = 0; i < profile.GetSize(); ++i) {
        const bool overshoots = i == 0 || i == profile.GetSize() - 1;
        EXPECT_NEAR(Hypot(profile.GetAt(i), corners[i]), overshoots ? 0.001 : 0.0, 1e-6) << "point " << i;
    }
}

/// Stores a record by its layout: for each 'd' a double, counting from 1, and for each 'i' the code.
inline void StoreCounting(CArchive& ar, std::string_view layout, int code) {
    double next = 1;
    for (const char field : layout) {
        field == 'd' ? ar.Store(next++) : ar.Store(code);
    }
}

}  // namespace test
