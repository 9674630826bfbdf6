#include "platform/calc/quake/sliding_body.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/calc/slices/slice.h"

namespace test {
namespace {

// A rectangle b × h about a corner: ∫ r² dA = b·h·(b² + h²) / 3; about its centre b·h·(b² + h²) / 12.
TEST(SlidingBody, PolarMomentsOfARectangleAndATriangle) {
    const Point2D rectangle[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    EXPECT_NEAR(PolarMomentAbout(rectangle, {0, 0}), 2.0 * 5 / 3, 1e-12);
    EXPECT_NEAR(PolarMomentAbout(rectangle, {1, 0.5}), 2.0 * 5 / 12, 1e-12);
    const Point2D clockwise[] = {{0, 0}, {0, 1}, {2, 1}, {2, 0}};
    EXPECT_NEAR(PolarMomentAbout(clockwise, {0, 0}), 2.0 * 5 / 3, 1e-12);
    // A right triangle with legs a along x and b along y, about the right angle: a·b·(a² + b²) / 12.
    const Point2D triangle[] = {{0, 0}, {3, 0}, {0, 4}};
    EXPECT_NEAR(PolarMomentAbout(triangle, {0, 0}), 3.0 * 4 * 25 / 12, 1e-12);
}

// A slice 12 m wide from y = 2 to 5 on a circle about (0, 10) of radius 10, which meets the sides at y = 2: two
// layers of 1.5 m, γ = 18 over γ = 20, and below the chord the circular segment down to y = 0 with the lower γ.
// By Steiner each layer has b·h·(b² + h²)/12 = 219.375 about its centroid, plus A·r² = 18 · 5.75² = 595.125 (upper)
// and 18 · 7.25² = 946.125 (lower). The segment is the sector's R⁴θ/4, θ = 2·asin(0.6), less the triangle of the
// chord and the centre, ∫₀⁸∫ (x² + y²) dx dy over |x| ≤ 0.75 y = 1.78125 · 8⁴/4 = 1824.
TEST(SlidingBody, TheInertiaOfASliceAddsItsLayersAndTheSegmentBelowItsChord) {
    SliceBody body;
    body.leftX = -6;
    body.rightX = 6;
    body.leftBaseY = 2;
    body.rightBaseY = 2;
    body.arcRadius = 10;
    std::vector<DEVY> divisions(3);
    divisions[0] = {.leftY = 5, .rightY = 5, .stratum = 0, .unitWeight = 18};
    divisions[1] = {.leftY = 3.5, .rightY = 3.5, .stratum = 1, .unitWeight = 20};
    divisions[2] = {.leftY = 2, .rightY = 2};
    const CSlice slice(body, divisions, {});
    const double segment = 10000 * 2 * std::asin(0.6) / 4 - 1824;
    const double expected = 18 * (219.375 + 595.125) + 20 * (219.375 + 946.125) + 20 * segment;
    EXPECT_NEAR(WeightInertiaAbout(slice, {0, 10}), expected, 1e-9 * expected);
    // On a straight base there is no segment.
    body.arcRadius = 0;
    EXPECT_NEAR(WeightInertiaAbout(CSlice(body, divisions, {}), {0, 10}), expected - 20 * segment, 1e-9 * expected);
}

TEST(SlidingBody, RotationTurnsCounterClockwiseAboutTheCentre) {
    const Point2D turned = RotatedPoint({2, 1}, {1, 1}, std::numbers::pi / 2);
    EXPECT_NEAR(turned.x, 1.0, 1e-12);
    EXPECT_NEAR(turned.y, 2.0, 1e-12);
}

}  // namespace
}  // namespace test
