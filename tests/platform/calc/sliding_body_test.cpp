#include "platform/calc/quake/sliding_body.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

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

TEST(SlidingBody, RotationTurnsCounterClockwiseAboutTheCentre) {
    const Point2D turned = RotatedPoint({2, 1}, {1, 1}, std::numbers::pi / 2);
    EXPECT_NEAR(turned.x, 1.0, 1e-12);
    EXPECT_NEAR(turned.y, 2.0, 1e-12);
}

}  // namespace
}  // namespace test
