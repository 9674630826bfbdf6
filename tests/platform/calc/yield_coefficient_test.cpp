#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/base/angle.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/slices/slice.h"
#include "platform/input/shapes/slide_face.h"

namespace test {
namespace {

// The block of the hand calculations: a slope 10 m high at 45 degrees, a plane from its toe at 1 in 2 (sin α = 1/√5,
// cos α = 2/√5, l = 10√5 m), 1000 kN/m of soil with c = 10 kN/m2 and φ = 30°, dry. Under Kh every method that
// balances the block as a whole gives
//     Fs(Kh) = (c·l + W·(cos α − Kh·sin α)·tan φ) / (W·sin α + Kh·W·cos α),
// so Fs = 1 at
//     Ky = (c·l + W·cos α·tan φ − W·sin α) / (W·(cos α + sin α·tan φ))
//        = (223.607 + 516.398 − 447.214) / 1152.626 = 0.25402.
const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}};
const Points kPlane = {{0, 0}, {20, 10}};

double BlockKy() {
    const double sinA = 1 / std::sqrt(5.0);
    const double cosA = 2 / std::sqrt(5.0);
    const double tanPhi = std::tan(ToRadians(30));
    const double weight = 1000;
    const double cohesion = 10 * 10 * std::sqrt(5.0);
    return (cohesion + weight * cosA * tanPhi - weight * sinA) / (weight * (cosA + sinA * tanPhi));
}

class YieldOfAPlane : public testing::TestWithParam<Side> {
protected:
    YieldOfAPlane() {
        slope.SetSlip(kPlane);
        slope.SetKh(0.1);
    }

    Slope slope{{{kOutline}}, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothSides, YieldOfAPlane, testing::ValuesIn(kBothSides));

TEST_P(YieldOfAPlane, IsTheClosedFormAndBringsEachFormulaToFsOne) {
    EXPECT_NEAR(BlockKy(), 0.25402, 1e-5);
    for (const Formula formula :
         {Formula::Fellenius, Formula::FelleniusRevise, Formula::FelleniusRa, Formula::Bishop, Formula::Janbu,
          Formula::ShinJanbu, Formula::FelleniusReviseUB, Formula::FelleniusNorin}) {
        slope.analysisCase.SetSikiSelect(formula);
        const double ky = CalculateYieldCoefficient(slope.list, slope.analysisCase);
        ASSERT_TRUE(isvalids(ky)) << static_cast<int>(formula);
        // Simplified Bishop divides S by mα, which the block does not: it has its own Ky, held by its Fs alone.
        if (formula != Formula::Bishop) {
            EXPECT_NEAR(ky, BlockKy(), 1e-8) << static_cast<int>(formula);
        }
        CCase atYield = slope.analysisCase;
        atYield.kh = ky;
        EXPECT_NEAR(CalculateStability(slope.list, atYield).result.fsSeismic, 1.0, 1e-6) << static_cast<int>(formula);
    }
}

// Without cohesion and with φ = 20°: Fs = cos α·tan 20° / sin α = 0.728 already at rest. Fs = 1 needs a Kh that
// pulls the block into the slope, Ky = (cos α·tan φ − sin α) / (cos α + sin α·tan φ) = tan(φ − α) = tan(−6.565°)
// = −0.11509, or 0 where the case takes a negative coefficient as 0.
TEST_P(YieldOfAPlane, IsNegativeForASlopeThatFailsAtRestOrZeroWhereTheCaseSaysAndNotSetWithoutASurface) {
    Slope loose({{kOutline, 20, 0, 20}}, GetParam());
    loose.SetSlip(kPlane);
    loose.analysisCase.SetSikiSelect(Formula::Fellenius);
    const double ky = CalculateYieldCoefficient(loose.list, loose.analysisCase);
    EXPECT_NEAR(ky, std::tan(ToRadians(20) - std::atan(0.5)), 1e-8);
    EXPECT_NEAR(ky, -0.11509, 1e-5);
    CCase atYield = loose.analysisCase;
    atYield.kh = ky;
    atYield.SetQuake(QuakeMode::NormalAndSeismic);
    EXPECT_NEAR(CalculateStability(loose.list, atYield).result.fsSeismic, 1.0, 1e-6);

    loose.analysisCase.SetKyMinusTo0(true);
    EXPECT_EQ(CalculateYieldCoefficient(loose.list, loose.analysisCase), 0.0);

    Slope bare({{kOutline}}, GetParam());
    bare.analysisCase.SetSikiSelect(Formula::Fellenius);
    EXPECT_FALSE(isvalids(CalculateYieldCoefficient(bare.list, bare.analysisCase)));
}

// The coefficient of each circle of a search is the one of that circle taken as the case's given slip surface.
TEST_P(YieldOfAPlane, OfASearchedCircleIsThatOfTheCircleAsAGivenSurface) {
    slope.analysisCase.SetSikiSelect(Formula::FelleniusRevise);
    slope.SetSearch({{0, 10, 5}, {12, 22, 5}, {8, 28, 2}});
    const SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {}, {}, true};
    const CRepMesh mesh =
        CArcSetRadius(*slope.analysisCase.search).CalcRepeate(slope.list, slope.analysisCase, conditions, {});
    int compared = 0;
    for (const CRepMeshPoint& point : mesh.circles) {
        const CSpSlideFace face = point.TransSpSlide();
        const double given = CalculateYieldCoefficient(slope.list, slope.analysisCase, {.slipSurface = &face});
        EXPECT_EQ(isvalids(given), isvalids(point.kyPeak));
        if (isvalids(given) && isvalids(point.kyPeak)) {
            EXPECT_NEAR(given, point.kyPeak, 1e-8);
            compared += point.kyPeak > 0.0;
        }
    }
    EXPECT_GT(compared, 10);
}

// A slice 2 m wide, of 3 m of 18 kN/m3 over 1 m of 20 kN/m3 on a level base: its weight is 108 kN/m at a height of
// 2.5 m and 40 kN/m at 0.5 m, so its centre of gravity stands (108·2.5 + 40·0.5) / 148 = 1.95946 m up, in the middle.
TEST(SliceCentroid, WeighsEachPartByItsUnitWeight) {
    const SliceBody body{.leftX = 0, .rightX = 2, .leftBaseY = 0, .rightBaseY = 0};
    const CSlice slice(body, {{4, 4, 0, 18}, {1, 1, 1, 20}, {0, 0}}, {});
    const Point2D centroid = slice.GetCentroid();
    EXPECT_NEAR(centroid.x, 1.0, 1e-12);
    EXPECT_NEAR(centroid.y, 290.0 / 148.0, 1e-12);
    EXPECT_NEAR(centroid.y, 1.95946, 1e-5);
}

// On the lower half of a circle of radius 1 about the origin, under 1 m of soil above the chord: the rectangle of 2 m2
// at y = 0.5 and the half disc of π/2 m2 at 4/(3π) below the centre give y = (1 − 2/3) / (2 + π/2) = 0.09335.
TEST(SliceCentroid, CountsTheSegmentBelowTheChordOfAnArc) {
    const SliceBody body{.leftX = -1, .rightX = 1, .leftBaseY = 0, .rightBaseY = 0, .arcRadius = 1};
    const CSlice slice(body, {{1, 1, 0, 10}, {0, 0}}, {});
    const Point2D centroid = slice.GetCentroid();
    EXPECT_NEAR(centroid.x, 0.0, 1e-12);
    EXPECT_NEAR(centroid.y, (1.0 - 2.0 / 3.0) / (2 + std::numbers::pi / 2), 1e-12);
    EXPECT_NEAR(centroid.y, 0.09335, 1e-5);
}

}  // namespace
}  // namespace test
