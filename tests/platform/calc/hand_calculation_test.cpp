#include <cmath>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/base/angle.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/shapes/water_level.h"

namespace test {
namespace {

// A slope 10 m high at 45 degrees, with a plane from its toe at 1 in 2. The wedge has 50 m2 and weighs 1000 kN/m.
const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}};
const Points kPlane = {{0, 0}, {20, 10}};
const double kSin = 1 / std::sqrt(5.0);
const double kCos = 2 / std::sqrt(5.0);
const double kTan30 = std::tan(ToRadians(30));
constexpr double kExact = 1e-8;

/// A rigid block on that plane.
struct Block {
    double down = 1000.0;
    double horizontal = 0.0;
    double pore = 0.0;
    double width = 20.0;

    double Driving() const { return down * kSin + horizontal * kCos; }
    double Resisting() const { return 10 * width / kCos + (down * kCos - horizontal * kSin - pore) * kTan30; }
    double Fs() const { return Resisting() / Driving(); }
};

class Wedge : public testing::TestWithParam<Side> {
protected:
    Wedge() { slope.SetSlip(kPlane); }

    /// On a plane both methods balance the forces on the block as a whole.
    void ExpectBlock(const Block& block) {
        EXPECT_NEAR(slope.Fs(Formula::Fellenius), block.Fs(), kExact);
        EXPECT_NEAR(slope.Fs(Formula::Janbu), block.Fs(), kExact);
    }

    CalcFault Fault() { return CSliceList().CheckFsCalculatable(slope.list, slope.analysisCase); }

    Slope slope{{{kOutline}}, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothSides, Wedge, testing::ValuesIn(kBothSides));

TEST_P(Wedge, EveryMethodGivesTheBlocksFs) {
    slope.SetKh(0.2);
    for (const Formula formula :
         {Formula::Fellenius, Formula::FelleniusRevise, Formula::FelleniusRa, Formula::Bishop, Formula::Janbu,
          Formula::ShinJanbu, Formula::FelleniusReviseUB, Formula::FelleniusNorin}) {
        const FsPr result = slope.Calculate(formula);
        EXPECT_NEAR(result.fs, Block{}.Fs(), kExact);
        if (formula != Formula::Bishop) {
            EXPECT_NEAR(result.fsSeismic, (Block{.horizontal = 200}.Fs()), kExact);
        }
    }
}

TEST_P(Wedge, WaterAddsWeightAndPorePressure) {
    // 12.5 m2 lie under water. The points are out of order, and the line ends where it passes below the plane.
    slope.SetWater({{5, 5}, {0, 0}, {12, 5}});
    ExpectBlock({.down = 1025, .pore = 125 / kCos});
    EXPECT_NEAR(slope.Fs(Formula::FelleniusRevise), (Block{.down = 1025, .pore = 125 * kCos}.Fs()), kExact);

    slope.analysisCase.SetEnableU(false);
    ExpectBlock({.down = 1025});
}

TEST_P(Wedge, GroundIsDryBeyondTheWaterLine) {
    slope.SetWater({{5, 5}, {12, 5}});
    ExpectBlock({.down = 1012.5, .pore = 62.5 / kCos});

    const CSpWaterLevel dry;
    EXPECT_NEAR(CalculateStability(slope.list, slope.analysisCase, {.water = &dry}).result.fs, Block{}.Fs(), kExact);
    slope.SetWater({{5, 5}});
    ExpectBlock({});
}

TEST_P(Wedge, WaterAboveTheGroundLiftsButCannotMakeFrictionNegative) {
    slope.SetWater({{-10, 30}, {40, 30}});
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), (10 * 20 / kCos) / (1100 * kSin), kExact);
}

TEST_P(Wedge, LoadsActWhereTheyStandOnTheMass) {
    slope.AddLoad(DistributedLoad{14, 26, 10, 50});  // 10 to 30 kN/m2 on the last 6 m
    slope.AddLoad(ConcentratedLoad{12, 100, -30});   // leaning out of the slope
    slope.AddLoad(ConcentratedLoad{30, 500, 0});     // behind the wedge
    slope.AddLoad(CArbitST{10, 7, 40, 0});           // within it
    slope.AddLoad(CArbitST{10, 3, 500, 0});          // below it
    slope.AddLoad(DistributedLoad{10, 12, 35, 35}).actsInSeismic = false;
    const double down = 1000 + 120 + 100 * std::cos(ToRadians(30)) + 40;
    ExpectBlock({.down = down + 70, .horizontal = 50});

    // Only the soil has inertia.
    slope.SetKh(0.1);
    EXPECT_NEAR(slope.Calculate(Formula::Fellenius).fsSeismic, (Block{.down = down, .horizontal = 150}.Fs()), kExact);
}

TEST_P(Wedge, CrackCutsOffTheHeadForJanbuOnly) {
    // 2 m deep, so 3 m of water overflow it.
    slope.SetCrack({.x = 16, .waterDepth = 3});
    EXPECT_NEAR(slope.Fs(Formula::Janbu), (Block{.down = 920, .horizontal = 20, .width = 16}.Fs()), kExact);
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), Block{}.Fs(), kExact);

    // From (17, 10) to (14, 7): 45.5 m2 remain, and the water lifts as much as it pushes.
    slope.SetCrack({.x = 17, .dip = 45, .waterDepth = 2});
    EXPECT_NEAR(slope.Fs(Formula::Janbu), (Block{.down = 890, .horizontal = 20, .width = 14}.Fs()), kExact);
    CSliceList slices;
    slices.SetSliceArray(slope.list, slope.analysisCase);
    const SliceRange wall = slices.GetCrackSlices().value();
    EXPECT_NEAR(slices.GetAt(wall.last).GetRightX() - slices.GetAt(wall.first).GetLeftX(), 3, kExact);
    EXPECT_EQ(slices.GetCrackCoordinates().value().bottom, slope.On({14, 7}));

    slope.SetCrack({.x = 25});
    ExpectBlock({});
}

TEST_P(Wedge, BetweenLevelEndsTheCrackCutsOffTheSideWhereTheGroundIsHigh) {
    // Both ends are on the crest. From the free face at x = 10 to the crack lie 21 m2.
    slope.SetSlip({{10, 10}, {10, 5}, {20, 10}});
    slope.SetCrack({.x = 16});
    EXPECT_NEAR(slope.Fs(Formula::Janbu), (Block{.down = 420, .width = 6}.Fs()), kExact);
}

TEST_P(Wedge, VerticalEndsAreFreeFaces) {
    slope.SetSlip({{0, 0}, {16, 8}, {16, 10}});
    ExpectBlock({.down = 920, .width = 16});
    slope.SetSlip({{10, 10}, {10, 5}, {20, 10}});
    ExpectBlock({.down = 500, .width = 10});
}

TEST_P(Wedge, SurfaceIsFittedToTheGround) {
    slope.SetSlip({{24, 12}, {4, 2}});
    ExpectBlock({});
}

TEST_P(Wedge, EachSegmentHasItsOwnStrength) {
    slope.list.specifiedStrengths[1] = {5, 45};
    slope.analysisCase.SetCFID(slope.list.AddCF({99, 0}));
    CSpSlideFace& slip = slope.SetSlip({{0, 0}, {4, 2}, {10, 5}, {14, 7}, {20, 10}});
    slip.SetStrengthType(0, StrengthType::BackCalculated);            // 4 m2
    slip.SetStrengthType(1, StrengthType::Specified2);                // 21 m2
    slip.SetStrengthType(2, StrengthType::StratumNoCohesion);         // 16 m2
    slip.SetStrengthType(3, StrengthType::BackCalculatedNoCohesion);  // 9 m2
    const double resisting = (99 * 4 + 5 * 6) / kCos + 20 * (21 + 16 * kTan30) * kCos;
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), resisting / (1000 * kSin), kExact);

    CSliceList slices;
    slices.SetSliceArray(slope.list, slope.analysisCase);
    EXPECT_FALSE(slices.GetInfoSameSlideStrength());
}

TEST_P(Wedge, CohesionGrowsWithDepth) {
    CStratumProp& soil = slope.list.GetStratumProp(0);
    soil.useStrengthIncrease = true;
    soil.cohesion = 0;
    soil.strengthIncrease = 2;
    soil.referenceElevation = 10;
    ExpectBlock({});
}

TEST_P(Wedge, LensesAndStepsWeighWhatTheyHold) {
    // A block of 6 m2 stands on the crest, and a heavier lens of 4 m2 lies in the wedge, parting the soil around it.
    slope = Slope({{{{8, 8}, {10, 10}, {12, 10}, {12, 12}, {15, 12}, {15, 10}, {40, 10}, {40, 8}, {12, 8}, {10, 9}}},
                   {{{8, 8}, {10, 9}, {12, 8}, {10, 7}}, 30, 0, 0},
                   {{{-10, 0}, {0, 0}, {8, 8}, {10, 7}, {12, 8}, {40, 8}, {40, -10}, {-10, -10}}}},
                  GetParam());
    slope.SetSlip(kPlane);
    ExpectBlock({.down = 1000 + 120 + 40});
}

TEST_P(Wedge, BaseTakesTheStrengthOfEachLayerThatItCrosses) {
    // The plane passes into the upper layer at x = 12; 16 m2 stand beyond, and 32 m2 are of the upper layer.
    slope = Slope({{{{6, 6}, {10, 10}, {40, 10}, {40, 6}}, 15, 4, 45},
                   {{{-10, 0}, {0, 0}, {6, 6}, {40, 6}, {40, -10}, {-10, -10}}}},
                  GetParam());
    slope.SetSlip(kPlane);
    const double lower = 18 * 20 + 16 * 15;
    const double upper = 16 * 15;
    const double resisting = (10 * 12 + 4 * 8) / kCos + (lower * kTan30 + upper) * kCos;
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), resisting / ((lower + upper) * kSin), kExact);
}

TEST_P(Wedge, OnABoundaryTheWeakerStratumShears) {
    const Points wedge = {{0, 0}, {10, 10}, {20, 10}};
    const Points rest = {{-10, 0}, {0, 0}, {20, 10}, {40, 10}, {40, -10}, {-10, -10}};
    for (const std::vector<Body>& bodies : {std::vector<Body>{{wedge}, {rest, 20, 90, 40}},
                                            {{wedge, 20, 90, 40}, {rest}},
                                            {{wedge}, {rest, kNotSet, kNotSet, kNotSet}}}) {
        slope = Slope(bodies, GetParam());
        slope.SetSlip(kPlane);
        ExpectBlock({});
    }

    // A vertex that rounding has put 4 mm into the rock is still on the boundary; one 2 cm in it is not.
    slope = Slope({{wedge}, {rest, 20, 90, 40}}, GetParam());
    slope.SetSlip({{0, 0}, {10, 4.996}, {20, 10}});
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), Block{}.Fs(), 1e-3);
    slope.SetSlip({{0, 0}, {10, 4.98}, {20, 10}});
    EXPECT_GT(slope.Fs(Formula::Fellenius), 2 * Block{}.Fs());
}

// The corner at x = 12 lies 4 mm over the edge beneath it, as a corner rounded to the centimetre does.
TEST_P(Wedge, BaseCrossesTheCreviceThatARoundedCornerLeaves) {
    slope = Slope({{{{6, 6}, {10, 10}, {40, 10}, {40, 6}, {12, 6.004}}},
                   {{{-10, 0}, {0, 0}, {6, 6}, {40, 6}, {40, -10}, {-10, -10}}}},
                  GetParam());
    slope.SetSlip(kPlane);
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), Block{}.Fs(), 5e-4);
}

TEST_P(Wedge, FlatEndThatStopsJustShortOfTheGroundIsNotDrawnOut) {
    slope.SetSlip({{-4, -0.02}, {-0.04, -0.02}, {20, 10}});
    CSliceList slices;
    ASSERT_EQ(slices.SetSliceArray(slope.list, slope.analysisCase), CalcFault::None);
    EXPECT_NEAR(slices.GetTotalL(), 3.96 + 20.04 / kCos, kExact);
}

TEST_P(Wedge, ToeThatRisesAgainstTheSlideHoldsItBack) {
    // Down at 45 degrees under 2 m2, then up at 1 in 2 under 74 m2.
    slope.SetSlip({{-4, 0}, {-2, -2}, {22, 10}});
    const double half = std::sqrt(0.5);
    const double head = 20 * (3 + 35 + 36);
    const double resisting = 10 * (2 / half + 24 / kCos) + (40 * half + head * kCos) * kTan30;
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), resisting / (head * kSin - 40 * half), kExact);

    // Janbu's equation holds for the Fs without its correction. The vertex lies 72 / L below the chord.
    const double ratio = 72.0 / (26 * 26 + 10 * 10);
    const double fs = slope.Fs(Formula::Janbu) / (1 + 0.5 * (ratio - 1.4 * ratio * ratio));
    const double toeTerm = (10 * 2 + 40 * kTan30) / (0.5 * (1 - kTan30 / fs));
    const double headTerm = (10 * 24 + head * kTan30) / (0.8 * (1 + 0.5 * kTan30 / fs));
    EXPECT_NEAR((toeTerm + headTerm) / (head * 0.5 - 40), fs, kExact);
}

// A toe that falls at 2 in 1 under 20 kN/m has an m-alpha of 0.13. The rest weighs 1480 kN/m.
TEST_P(Wedge, SmallMAlphaOfAMinorSliceIsTakenAsItIs) {
    slope.SetSlip({{-3, 0}, {-2, -2}, {22, 10}});
    const double fs = slope.Fs(Formula::Bishop);
    const double toeM = kSin - kCos * kTan30 / fs;
    ASSERT_LT(toeM, 0.2);
    const double headTerm = (10 * 24 + 1480 * kTan30) / (kCos + kSin * kTan30 / fs);
    EXPECT_NEAR(((10 + 20 * kTan30) / toeM + headTerm) / (1480 * kSin - 20 * kCos), fs, kExact);
}

// At 84 degrees m-alpha is negative for every Fs under 5.8, and the root of the plain equation only hugs that pole.
TEST_P(Wedge, WallLikeToeIsHeldAtTheLeastMAlphaOrRefused) {
    slope.SetSlip({{-2.3, 0}, {-2, -3}, {24, 10}});

    // In Bishop's sum the toe, of 9 kN/m, is then a small part; the rest weighs 1980 kN/m.
    const double toeLength = std::hypot(0.3, 3.0);
    const double fs = slope.Fs(Formula::Bishop);
    const double toeTerm = (10 * 0.3 + 9 * kTan30) / 0.05;
    const double headTerm = (10 * 26 + 1980 * kTan30) / (kCos + kSin * kTan30 / fs);
    EXPECT_NEAR((toeTerm + headTerm) / (1980 * kSin - 9 * 3 / toeLength), fs, kExact);

    // In Janbu's it would be a large one.
    EXPECT_EQ(slope.Fs(Formula::Janbu), kNotSet);
}

TEST_P(Wedge, PrHasTwoFormsAndVanishesAtTheOwnFs) {
    const Block block;
    slope.analysisCase.plannedFs.normal = 2.0;
    EXPECT_NEAR(slope.Calculate(Formula::Fellenius).pr, 2 * block.Driving() - block.Resisting(), 1e-6);
    slope.analysisCase.SetIsBunbo(PrForm::TakeFromDriving);
    EXPECT_NEAR(slope.Calculate(Formula::Fellenius).pr, block.Driving() - block.Resisting() / 2, 1e-6);

    // In that form Janbu's Pr is the horizontal force that gives the block the planned Fs.
    EXPECT_NEAR((Block{.horizontal = -slope.Calculate(Formula::Janbu).pr}.Fs()), 2.0, kExact);

    slope.SetCircle({0, 20}, 21);
    for (const Formula formula : {Formula::Bishop, Formula::Janbu}) {
        slope.analysisCase.plannedFs.normal = slope.Fs(formula);
        EXPECT_NEAR(slope.Calculate(formula).pr, 0.0, 1e-5);
    }
}

TEST_P(Wedge, WhatCannotBeCalculatedIsNotSet) {
    slope.analysisCase.plannedFs = {1.2, 1.0};
    slope.analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    const FsPr withoutKh = slope.Calculate(Formula::Fellenius);
    EXPECT_TRUE(AllSet(withoutKh.fs, withoutKh.pr));
    EXPECT_FALSE(isvalids(withoutKh.fsSeismic) || isvalids(withoutKh.prSeismic));

    const auto expectFault = [&](CalcFault fault, Formula formula = Formula::Bishop) {
        EXPECT_EQ(slope.Calculate(formula), FsPr{});
        EXPECT_EQ(Fault(), fault);
    };
    // The methods by moments take them about the main arc's centre when no point is given; a plane has none.
    for (const Formula formula : {Formula::Takuchi, Formula::TakuchiReviseUB}) {
        expectFault(CalcFault::None, formula);
    }
    slope.SetCircle({30, 14}, 7);  // balanced in the level crest
    expectFault(CalcFault::None);
    slope.SetSlip({{-5, 0}, {5, -15}, {35, 10}});
    expectFault(CalcFault::OutsideSection);
    slope.SetSlip({{0, 20}, {20, 30}});
    expectFault(CalcFault::OutsideSection);
    slope.SetSlip({{0, 0}, {20, 5}, {18, 10}});
    expectFault(CalcFault::Overhang);
    slope.SetSlip(kPlane).SetStrengthType(0, StrengthType::Specified1);
    expectFault(CalcFault::MissingStrength);
    slope.SetSlip(kPlane);
    slope.list.GetStratumProp(0).phi = kNotSet;
    expectFault(CalcFault::MissingStrength);
    slope.list.GetStratumProp(0).gammaT = kNotSet;
    expectFault(CalcFault::MissingUnitWeight);
    slope.analysisCase.SetInActiveAll(ShapeKind::SlideFace);
    expectFault(CalcFault::NoSlipSurface);
}

TEST_P(Wedge, OneValueFormsFollowTheSeismicSwitchAndTotalsFollowThem) {
    CSliceList slices;
    CCalcDriver driver;
    ASSERT_EQ(slices.CheckFsCalculatable(slope.list, slope.analysisCase), CalcFault::None);
    EXPECT_EQ(driver.KeisanFs(slices), kNotSet);
    driver.CreateCalc(slope.analysisCase);
    driver.SetDataPtr(slope.analysisCase);
    EXPECT_NEAR(driver.KeisanFs(slices), Block{}.Fs(), kExact);
    EXPECT_EQ(driver.KeisanPr(kNotSet, slices), kNotSet);
    EXPECT_EQ(slices.GetTotalTTe(), kNotSet);

    slope.SetKh(0.2);
    const Block shaken{.horizontal = 200};
    EXPECT_NEAR(driver.KeisanFs(slices), shaken.Fs(), kExact);
    EXPECT_NEAR(driver.KeisanPr(1.5, slices), 1.5 * shaken.Driving() - shaken.Resisting(), 1e-6);
    EXPECT_NEAR(slices.GetTotalA(), 50, 1e-6);
    EXPECT_NEAR(slices.GetTotalL(), 20 / kCos, 1e-6);
    EXPECT_NEAR(slices.GetTotalT(), 1000 * kSin, 1e-6);
    EXPECT_NEAR(slices.GetTotalTTe(), shaken.Driving(), 1e-6);
    EXPECT_NEAR(slices.GetTotalNNe(), 1000 * kCos - 200 * kSin, 1e-6);
    EXPECT_NEAR(slices.GetTotalSe(), shaken.Resisting(), 1e-6);

    // The normal force of an iterated method comes out of the solution.
    slope.analysisCase.SetSikiSelect(Formula::Janbu);
    driver.CreateCalc(slope.analysisCase);
    driver.KeisanFs(slices);
    EXPECT_NEAR(slices.GetTotalNNe(), 1000 * kCos - 200 * kSin, 1e-5);
}

TEST_P(Wedge, RuIsTheSpareResistanceBetweenTheToeAndX) {
    slope.SetWater({{0, 0}, {4, 2}});  // Along the plane: it only puts a slice boundary at x = 4.
    CSliceList slices;
    slices.SetSliceArray(slope.list, slope.analysisCase);
    CCalcDriver driver;
    driver.CreateCalc(slope.analysisCase);
    driver.SetDataPtr(slope.analysisCase);
    const Point2DArray curve = driver.GetFullRu(slices, false, driver.KeisanFs(slices));

    ASSERT_EQ(std::ssize(curve), slices.GetSize() + 1);
    EXPECT_LT(curve.front().x, curve.back().x);
    EXPECT_EQ(curve.front().y, 0.0);
    EXPECT_EQ(curve.back().y, 0.0);
    const Block toe{.down = 80, .width = 4};
    const auto atFour = std::find_if(curve.begin(), curve.end(), [](Point2D p) { return std::abs(p.x) == 4; });
    ASSERT_NE(atFour, curve.end());
    EXPECT_NEAR(atFour->y, toe.Resisting() / Block{}.Fs() - toe.Driving(), 1e-6);
    EXPECT_TRUE(driver.GetFullRu(slices, false, kNotSet).empty());
}

TEST_P(Wedge, SlicesKeepTheirPartsAboveAndBelowWater) {
    slope.SetWater({{0, 0}, {5, 5}, {40, 5}});
    CSliceList slices;
    slices.SetSliceArray(slope.list, slope.analysisCase);
    EXPECT_EQ(slices.IsRightUpper(), GetParam() == Side::AsWritten);
    const SliceRect rect = slices.GetRect();
    EXPECT_NEAR(rect.right - rect.left, 20, kExact);
    EXPECT_NEAR(rect.top - rect.bottom, 10, kExact);

    for (const CSlice& slice : slices.GetSlices()) {
        const double x = std::abs(slice.GetCenterX());
        EXPECT_EQ(slice.GetTisoCount(), x > 5 && x < 10 ? 2 : 1) << x;
        EXPECT_EQ(slice.GetDivisions().front().belowWater, x < 5) << x;
        EXPECT_EQ(isvalids(slice.GetWaterLev().left), x < 10) << x;
    }
}

// The circular segment under the face between (0, 0) and (10, 10), about (0, 10), in clay: its area is 25π - 50, and
// its first moment is 500 / 3 about the centre in either direction.
TEST_P(Wedge, CircleInClayBalancesItsMoments) {
    slope = Slope({{kOutline, 20, 30, 0}}, GetParam());
    slope.SetCircle({0, 10}, 10);
    slope.SetKh(0.2);
    slope.AddLoad(ConcentratedLoad{6, 100, -90});  // horizontal, 4 m below the centre
    const double resisting = 30 * 5 * std::numbers::pi * 10;
    const double soil = 20 * 500.0 / 3;
    for (const Formula formula : {Formula::Fellenius, Formula::FelleniusRa, Formula::Bishop, Formula::Takuchi}) {
        const FsPr result = slope.Calculate(formula);
        EXPECT_NEAR(result.fs, resisting / (soil + 400), 5e-4);
        EXPECT_NEAR(result.fsSeismic, resisting / (1.2 * soil + 400), 5e-4);
    }

    // The land-improvement form lets the inertia act at the base: ∫ γ·h·cosα dx = 20·(2000/3 - 250π + 1000/3) / 10.
    const double atBase = 20 * (1000 - 250 * std::numbers::pi);
    EXPECT_NEAR(slope.Calculate(Formula::FelleniusNorin).fsSeismic, resisting / (soil + 0.2 * atBase + 400), 5e-4);
}

// In clay Janbu's ΣS is c·r·∫ dα / cos α. The circle about (0, cy) through the toe leaves the crest at cos α = 1 - 10 /
// cy.
TEST_P(Wedge, JanbuFollowsASteepArcInClayAndHasNoFsForAVerticalOne) {
    slope = Slope({{kOutline, 20, 30, 0}}, GetParam());
    slope.SetCircle({0, 10.3}, 10.3);
    slope.analysisCase.SetSikiSelect(Formula::Janbu);
    const double angle = std::acos(0.3 / 10.3);
    const double ratio = std::tan(angle / 4) / 2;
    const double resisting = (1 + 0.69 * (ratio - 1.4 * ratio * ratio)) * 30 * 10.3 * std::atanh(std::sin(angle));
    EXPECT_NEAR(CalculateStability(slope.list, slope.analysisCase).totals.resisting, resisting, 1e-3 * resisting);

    slope.SetCircle({0, 9}, 9);
    EXPECT_EQ(slope.Fs(Formula::Janbu), kNotSet);
}

// A level stretch from x = -6 to 6, 8 m below the centre, takes the place of the bottom of a circle of radius 10.
TEST_P(Wedge, StraightPartOfACompositeSurfaceHasItsOwnLeverArm) {
    slope = Slope({{{{-20, 2}, {20, 2}, {20, -10}, {-20, -10}}, 20, 30, 0}}, GetParam());
    slope.AddLoad(ConcentratedLoad{7, 500, 0});
    const CDPoint centre = slope.On({0, 8});
    CSpSlideFace& slip = slope.SetSlip({{-8, 2}});
    slip.AddArcPoint(slope.On({-6, 0}), centre, 10, StrengthType::Stratum);
    slip.AddNewPoint(slope.On({6, 0}), StrengthType::Stratum);
    slip.AddArcPoint(slope.On({8, 2}), centre, 10, StrengthType::Stratum);
    const double arcs = 2 * 10 * (std::asin(0.8) - std::asin(0.6));
    EXPECT_NEAR(slope.Fs(Formula::FelleniusRa), 30 * (arcs * 10 + 12 * 8) / (500 * 7), 1e-4);
    EXPECT_NEAR(slope.Fs(Formula::Fellenius), 30 * (arcs + 12) * 10 / (500 * 7), 1e-4);
}

}  // namespace
}  // namespace test
