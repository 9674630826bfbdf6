#include <cmath>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/base/angle.h"
#include "platform/calc/slices/slice_list.h"

namespace test {
namespace {

constexpr double kExact = 1e-8;
const double kTan30 = std::tan(ToRadians(30));

/// A case of the slope in reservoir mode, at a steady reservoir.
void UseReservoir(Slope& slope, ReservoirMethod method, double level) {
    slope.analysisCase.SetSikiSelect(Formula::Reservoir);
    slope.analysisCase.reservoir = {.method = method, .level = level};
}

FsPr Calculate(Slope& slope) {
    return CalculateCase(slope.list, slope.analysisCase).result;
}

constexpr ReservoirMethod kAllMethods[] = {
    ReservoirMethod::FelleniusStandard, ReservoirMethod::FelleniusFilldam, ReservoirMethod::ReviseStandard,
    ReservoirMethod::ReviseFilldam,     ReservoirMethod::ReviseUBStandard, ReservoirMethod::ReviseUBFilldam,
};

Formula BaseOf(ReservoirMethod method) {
    switch (method) {
        case ReservoirMethod::FelleniusStandard:
        case ReservoirMethod::FelleniusFilldam: return Formula::Fellenius;
        case ReservoirMethod::ReviseStandard:
        case ReservoirMethod::ReviseFilldam: return Formula::FelleniusRevise;
        default: return Formula::FelleniusReviseUB;
    }
}

class Reservoir : public testing::TestWithParam<Side> {};
INSTANTIATE_TEST_SUITE_P(BothSides, Reservoir, testing::ValuesIn(kBothSides));

// A slope 12 m high at 1 in 1.5 with groundwater, cut by a circle. The reservoir stands 2 m below the lowest point of
// the circle, so that none of the mass is under it.
TEST_P(Reservoir, BelowTheMassGivesTheFsOfTheBaseFormula) {
    Slope slope({{{{-20, 0}, {0, 0}, {18, 12}, {50, 12}, {50, -20}, {-20, -20}}}}, GetParam());
    slope.SetCircle({5, 25}, 26);
    slope.SetWater({{-20, -1}, {10, 2}, {50, 6}});
    slope.SetKh(0.15);
    slope.analysisCase.plannedFs = {1.2, 1.05};
    for (const ReservoirMethod method : kAllMethods) {
        const FsPr base = slope.Calculate(BaseOf(method));
        ASSERT_TRUE(AllSet(base.fs, base.fsSeismic, base.pr, base.prSeismic));
        UseReservoir(slope, method, 25 - 26 - 2.0);
        const FsPr reservoir = Calculate(slope);
        EXPECT_NEAR(reservoir.fs, base.fs, kExact);
        EXPECT_NEAR(reservoir.fsSeismic, base.fsSeismic, kExact);
        EXPECT_NEAR(reservoir.pr, base.pr, 1e-6);
        EXPECT_NEAR(reservoir.prSeismic, base.prSeismic, 1e-6);
    }
}

// The slope of 1 in 2 at 45 degrees on a plane from the toe: a wedge of 50 m2 (the hand calculations of the base
// methods). Under 15 m of water it is wholly submerged.
const Points kWedge = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}};
const double kSin = 1 / std::sqrt(5.0);
const double kCos = 2 / std::sqrt(5.0);

double BlockFs(double down, double horizontal, double pore) {
    return (10 * 20 / kCos + (down * kCos - horizontal * kSin - pore) * kTan30) / (down * kSin + horizontal * kCos);
}

TEST_P(Reservoir, ASubmergedBlockHasItsBuoyantWeightInBothForms) {
    Slope slope({{kWedge}}, GetParam());
    slope.SetSlip({{0, 0}, {20, 10}});
    slope.SetKh(0.2);
    // Standard water surface: W' = (22 − 10)·50 = 600 kN/m and no pore pressure. The earthquake shakes the saturated
    // soil, 22·50 = 1100 kN/m, which lessens the normal force by 0.2·1100·sinα.
    const double buoyant = BlockFs(600, 0, 0);
    const double shaken = BlockFs(600, 220, 0);
    for (const ReservoirMethod method :
         {ReservoirMethod::FelleniusStandard, ReservoirMethod::ReviseStandard, ReservoirMethod::ReviseUBStandard}) {
        UseReservoir(slope, method, 15.0);
        EXPECT_NEAR(Calculate(slope).fs, buoyant, kExact);
        EXPECT_NEAR(Calculate(slope).fsSeismic, shaken, kExact);
    }

    // Fill dam: 1100 kN/m of soil and 150 m2 of water over it; the water drives with 10·15²/2 against the slide at the
    // toe and 10·5²/2 with it at the head, and between the two slices the pushes on their common side cancel, since
    // both bases dip alike. U = Σu·b·cosα = 10·(15·20 − 20²/4)·cosα = 2000·cosα, so that the normal force is
    // 2600·cosα − 2000·cosα, the buoyant 600·cosα. The ponded water does not shake: Kh acts on the 1100 kN/m of soil.
    const double thrust = 125 - 1125;
    const double driving = 2600 * kSin + thrust * kCos;
    EXPECT_NEAR(driving, 600 * kSin, kExact);
    const double total = (10 * 20 / kCos + (2600 - 2000) * kCos * kTan30) / driving;
    EXPECT_NEAR(total, buoyant, kExact);
    for (const ReservoirMethod method : {ReservoirMethod::ReviseFilldam, ReservoirMethod::ReviseUBFilldam}) {
        UseReservoir(slope, method, 15.0);
        EXPECT_NEAR(Calculate(slope).fs, total, kExact);
        EXPECT_NEAR(Calculate(slope).fsSeismic, shaken, kExact);
    }
    // U = u·l = 2000 / cosα is the water on the base alone; the pushes on the ends press the block by
    // (1125 − 125)·sinα, and together they take the same 2000·cosα.
    EXPECT_NEAR(2000 / kCos - (1125 - 125) * kSin, 2000 * kCos, kExact);
    UseReservoir(slope, ReservoirMethod::FelleniusFilldam, 15.0);
    EXPECT_NEAR(Calculate(slope).fs, buoyant, kExact);
    EXPECT_NEAR(Calculate(slope).fsSeismic, shaken, kExact);
}

// The wedge's slope cut by two planes, (0, 0) to (10, 2) and on to (20, 10), under 15 m of water: a sum by hand.
// Each plane holds 40 m2 of soil (22·40 = 880 kN/m); over the first stand 100 m2 of water, over the second 50 m2. The
// water pushes on the sides from their bases up to the level: 10·15²/2 = 1125 at the toe, 10·13²/2 = 845 between the
// planes, 10·5²/2 = 125 at the head. Along its base the first plane takes 1880·sinα₁ − (1125 − 845)·cosα₁, the
// second 1380·sinα₂ − (845 − 125)·cosα₂, which are the 480·sinα of their submerged weights; U = u·b·cosα takes
// 10·140 = 1400 and 10·90 = 900 from them normally, leaving 480·cosα each. The earthquake shakes the 880 kN/m of soil.
TEST_P(Reservoir, ABrokenSurfaceUnderWaterSumsAsByHand) {
    Slope slope({{kWedge}}, GetParam());
    slope.SetSlip({{0, 0}, {10, 2}, {20, 10}});
    slope.SetKh(0.2);
    const double sin1 = 0.2 / std::sqrt(1.04);
    const double cos1 = 1 / std::sqrt(1.04);
    const double sin2 = 0.8 / std::sqrt(1.64);
    const double cos2 = 1 / std::sqrt(1.64);
    const double cohesion = 10 * (10 / cos1 + 10 / cos2);
    const double driving = 1880 * sin1 - 280 * cos1 + 1380 * sin2 - 720 * cos2;
    EXPECT_NEAR(driving, 480 * (sin1 + sin2), kExact);
    const double fs = (cohesion + 480 * (cos1 + cos2) * kTan30) / driving;
    const double fsSeismic =
        (cohesion + (480 * (cos1 + cos2) - 0.2 * 880 * (sin1 + sin2)) * kTan30) / (driving + 0.2 * 880 * (cos1 + cos2));
    for (const ReservoirMethod method : {ReservoirMethod::ReviseFilldam, ReservoirMethod::ReviseStandard}) {
        UseReservoir(slope, method, 15.0);
        const FsPr result = Calculate(slope);
        EXPECT_NEAR(result.fs, fs, kExact) << static_cast<int>(method);
        EXPECT_NEAR(result.fsSeismic, fsSeismic, kExact) << static_cast<int>(method);
    }
}

// A slope 12 m high at 1 in 1.5 with the water in it standing at the reservoir's level, from below the toe to over
// the crest: the water between the slip surface and the level is at rest, and weighing it with the soil and pushing
// on its sides must come to the same as weighing the soil submerged. On a broken slip surface each slice balances
// alone, exactly; on a circle the weights act at the middles of the bases, which thin slices make good to 0.1 %.
TEST_P(Reservoir, StillWaterGivesOneFsByBothForms) {
    const Points ground = {{-30, 0}, {0, 0}, {18, 12}, {60, 12}, {60, -25}, {-30, -25}};
    constexpr std::pair<ReservoirMethod, ReservoirMethod> kPairs[] = {
        {ReservoirMethod::FelleniusStandard, ReservoirMethod::FelleniusFilldam},
        {ReservoirMethod::ReviseStandard, ReservoirMethod::ReviseFilldam},
        {ReservoirMethod::ReviseUBStandard, ReservoirMethod::ReviseUBFilldam},
    };
    struct Surface {
        const char* name;
        double tolerance;
        void (*set)(Slope&);
    };
    const Surface surfaces[] = {
        {"broken", 1e-9,
         [](Slope& s) {
             s.SetSlip({{-2, 0}, {6, -2.5}, {16, 1}, {25, 7}, {30, 12}});
         }},
        {"circle", 1e-3,
         [](Slope& s) {
             s.SetCircle({5, 25}, 26);
         }},
    };
    for (const Surface& surface : surfaces) {
        Slope slope({{ground}}, GetParam());
        surface.set(slope);
        slope.SetKh(0.15);
        for (const double level : {-1.0, 3.0, 8.0, 11.5, 15.0, 40.0}) {
            for (const auto& [standard, filldam] : kPairs) {
                UseReservoir(slope, standard, level);
                const FsPr submerged = Calculate(slope);
                UseReservoir(slope, filldam, level);
                const FsPr weighed = Calculate(slope);
                ASSERT_TRUE(AllSet(submerged.fs, submerged.fsSeismic, weighed.fs, weighed.fsSeismic));
                const auto where = testing::Message()
                                   << surface.name << " level " << level << " method " << static_cast<int>(filldam);
                EXPECT_NEAR(weighed.fs / submerged.fs, 1.0, surface.tolerance) << where;
                EXPECT_NEAR(weighed.fsSeismic / submerged.fsSeismic, 1.0, surface.tolerance) << where;
            }
        }
    }
}

// A slope 10 m high with a deep circle, wholly under 12 m of water; then under 30 m.
TEST_P(Reservoir, MoreWaterOverASubmergedSlopeChangesNothing) {
    Slope slope({{{{-30, 0}, {0, 0}, {20, 10}, {60, 10}, {60, -25}, {-30, -25}}}}, GetParam());
    slope.SetCircle({8, 22}, 28);
    slope.SetWater({{-30, 0}, {60, 4}});
    slope.SetKh(0.2);
    slope.analysisCase.plannedFs = {1.2, 1.0};
    for (const ReservoirMethod method :
         {ReservoirMethod::FelleniusStandard, ReservoirMethod::ReviseStandard, ReservoirMethod::ReviseUBStandard}) {
        UseReservoir(slope, method, 12.0);
        const FsPr shallow = Calculate(slope);
        ASSERT_TRUE(AllSet(shallow.fs, shallow.fsSeismic));
        slope.analysisCase.reservoir.level = 30.0;
        const FsPr deep = Calculate(slope);
        EXPECT_NEAR(deep.fs, shallow.fs, kExact);
        EXPECT_NEAR(deep.fsSeismic, shallow.fsSeismic, kExact);
        EXPECT_NEAR(deep.pr, shallow.pr, 1e-6);
    }
}

/// A drawdown stage of the case from `before` to `level`.
void Drawdown(Slope& slope, ReservoirMethod method, double before, double level, double ratio) {
    UseReservoir(slope, method, level);
    ReservoirSetting& stage = slope.analysisCase.reservoir;
    stage.direction = ReservoirStageDirection::Falling;
    stage.levelBefore = before;
    stage.residualRatio = ratio;
    stage.seismicCoefficient = slope.analysisCase.kh;
}

// A slope 15 m high at 1 in 1.5, groundwater at 4 m in the slope, a circle through the toe.
TEST_P(Reservoir, ADrawdownWithoutResidualWaterIsTheSteadyStateOfItsLevel) {
    Slope slope({{{{-30, 0}, {0, 0}, {22.5, 15}, {70, 15}, {70, -20}, {-30, -20}}}}, GetParam());
    slope.SetCircle({6, 30}, 30.6);
    slope.SetWater({{-30, 0}, {20, 4}, {70, 6}});
    slope.SetKh(0.12);
    for (const ReservoirMethod method : kAllMethods) {
        UseReservoir(slope, method, 5.0);
        const FsPr steady = Calculate(slope);
        ASSERT_TRUE(isvalids(steady.fs));
        Drawdown(slope, method, 12.0, 5.0, 0.0);
        const FsPr fallen = Calculate(slope);
        EXPECT_NEAR(fallen.fs, steady.fs, kExact);
        EXPECT_NEAR(fallen.fsSeismic, steady.fsSeismic, kExact);
        // The water that stays does count.
        Drawdown(slope, method, 12.0, 5.0, 0.5);
        EXPECT_LT(Calculate(slope).fs, steady.fs - 1e-3);
    }
}

// A plane at 1 in 2 through a slope of 1 in 1: every base dips alike, so water that stays in the slope only weakens it.
TEST_P(Reservoir, MoreResidualWaterNeverRaisesFs) {
    Slope slope({{{{-10, 0}, {0, 0}, {16, 16}, {60, 16}, {60, -10}, {-10, -10}}}}, GetParam());
    slope.SetSlip({{0, 0}, {32, 16}});
    slope.SetWater({{-10, 0}, {60, 3}});
    for (const ReservoirMethod method : kAllMethods) {
        double previous = 9e9;
        for (const double ratio : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            Drawdown(slope, method, 14.0, 4.0, ratio);
            const double fs = Calculate(slope).fs;
            ASSERT_TRUE(isvalids(fs));
            EXPECT_LT(fs, previous - 1e-4) << ratio;
            previous = fs;
        }
        double fromLine = 9e9;
        for (const double height : {4.0, 7.0, 10.0, 13.0}) {
            Drawdown(slope, method, 14.0, 4.0, 0.0);
            slope.analysisCase.reservoir.residualLine = {slope.On({-10, height}), slope.On({20, height + 1}),
                                                         slope.On({60, height + 2})};
            const double fs = Calculate(slope).fs;
            EXPECT_LE(fs, fromLine + kExact) << height;
            fromLine = fs;
        }
    }
}

TEST_P(Reservoir, TheSeismicFsIsCorrectedByLambdaAndNeedsTheCoefficientOfItsStage) {
    Slope slope({{kWedge}}, GetParam());
    slope.SetSlip({{0, 0}, {20, 10}});
    slope.SetKh(0.2);
    slope.analysisCase.plannedFs = {1.2, 1.1};
    UseReservoir(slope, ReservoirMethod::FelleniusStandard, 15.0);
    // Submerged: W' = 600 and the saturated 1100 kN/m shaken, Te = 0.2·1100·cosα, which lessens the normal force by
    // 0.2·1100·sinα.
    const double plain = BlockFs(600, 220, 0);
    EXPECT_NEAR(Calculate(slope).fsSeismic, plain, kExact);

    slope.analysisCase.reservoir.correction = 1.25;
    const FsPr corrected = Calculate(slope);
    EXPECT_NEAR(corrected.fsSeismic, 1.25 * plain, kExact);
    // Pr = (p.Fs / λ)·ΣT − ΣS, so that λ·(ΣS + Pr) / ΣT = p.Fs.
    const double driving = 600 * kSin + 220 * kCos;
    EXPECT_NEAR(corrected.prSeismic, 1.1 / 1.25 * driving - plain * driving, 1e-6);
    EXPECT_NEAR(corrected.fs, BlockFs(600, 0, 0), kExact);  // λ leaves the normal condition alone

    // The fill dam has no λ.
    slope.analysisCase.reservoir.method = ReservoirMethod::ReviseFilldam;
    const double dam = Calculate(slope).fsSeismic;
    slope.analysisCase.reservoir.correction = kNotSet;
    EXPECT_NEAR(Calculate(slope).fsSeismic, dam, kExact);

    Drawdown(slope, ReservoirMethod::FelleniusStandard, 15.0, 15.0, 0.0);
    slope.analysisCase.reservoir.seismicCoefficient = kNotSet;
    const FsPr stage = Calculate(slope);
    EXPECT_TRUE(isvalids(stage.fs));
    EXPECT_FALSE(isvalids(stage.fsSeismic) || isvalids(stage.prSeismic));
}

TEST_P(Reservoir, WhatTheMethodCannotCalculateHasNoResults) {
    Slope slope({{kWedge}}, GetParam());
    slope.SetSlip({{0, 0}, {20, 10}});
    UseReservoir(slope, ReservoirMethod::FelleniusStandard, kNotSet);
    EXPECT_EQ(Calculate(slope), FsPr{});
    UseReservoir(slope, ReservoirMethod::FelleniusStandard, 5.0);
    slope.analysisCase.reservoir.ratiosOfStrata = true;
    EXPECT_EQ(Calculate(slope), FsPr{});
    UseReservoir(slope, ReservoirMethod::None, 5.0);
    EXPECT_EQ(CSliceList().CheckFsCalculatable(slope.list, slope.analysisCase), CalcFault::NoMethod);
}

}  // namespace
}  // namespace test
