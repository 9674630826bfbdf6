#include "platform/calc/quake/sliding_body.h"

#include <cmath>
#include <numbers>
#include <vector>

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

MassPiece Box(double left, double bottom, double width, double height, int stratum) {
    return {{{left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}},
            stratum};
}

double AreaOf(const std::vector<MassPiece>& pieces) {
    double area = 0.0;
    for (const MassPiece& piece : pieces) {
        area += SignedArea(piece.ring);
    }
    return area;
}

// Two unit squares cut apart at x = 1. Moved apart, the band between the two copies of the cut joins them: shifted
// straight by 0.5 it is a 0.5 x 1 strip, shifted by (-1, -1) a parallelogram of base 1 and width 1.
TEST(SlidingBody, JoinedBlocksAreBridgedAcrossTheGapByTheirCut) {
    struct Case {
        const char* what;
        BlockMotion left;
        double area;
    };
    const std::vector<Case> cases{
        {"unmoved, they only touch", {}, 2.0},
        {"pulled apart", {.dx = -0.5}, 2.5},
        {"pulled apart and down", {.dx = -1.0, .dy = -1.0}, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<MovedBlock> blocks{{{Box(0, 0, 1, 1, 0)}, c.left}, {{Box(1, 0, 1, 1, 0)}, {}}};
        const std::vector<MassPiece> joined = JointShapeBlocks(blocks, {1.0});
        ASSERT_EQ(joined.size(), 1u);
        EXPECT_NEAR(AreaOf(joined), c.area, 1e-9);
        // Drawn one by one, they stay two squares.
        EXPECT_NEAR(AreaOf(MovedPieces(blocks[0])) + AreaOf(MovedPieces(blocks[1])), 2.0, 1e-9);
    }
}

// Each stratum joins its own parts: two layers of 1 x 0.5 in each block give two pieces, each of 2 x 0.5 plus its
// strip of 0.5 x 0.5.
TEST(SlidingBody, EachStratumIsJoinedApart) {
    const std::vector<MovedBlock> blocks{{{Box(0, 0, 1, 0.5, 0), Box(0, 0.5, 1, 0.5, 1)}, {.dx = -0.5}},
                                         {{Box(1, 0, 1, 0.5, 0), Box(1, 0.5, 1, 0.5, 1)}, {}}};
    const std::vector<MassPiece> joined = JointShapeBlocks(blocks, {1.0});
    ASSERT_EQ(joined.size(), 2u);
    for (const MassPiece& piece : joined) {
        EXPECT_NEAR(SignedArea(piece.ring), 1.25, 1e-9);
    }
    EXPECT_FALSE(IsExistTisoDuplication(blocks[0].pieces));
    EXPECT_TRUE(IsExistTisoDuplication({Box(0, 0, 1, 1, 0), Box(2, 0, 1, 1, 0)}));
}

}  // namespace
}  // namespace test
