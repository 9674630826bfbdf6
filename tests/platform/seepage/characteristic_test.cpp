// The unsaturated curves, the rain series and the step range, against hand calculations.
#include "platform/seepage/characteristic.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/seepage/solver.h"

namespace seepage {
namespace {

// Kind 0 given out of order: θ linear in ψ, Kr linear in log Kr, ends held, saturated above 0.
TEST(SeepageCurves, KindZeroSortedInterpolatedAndHeld) {
    const TableOrFault made = MakeTable(0, {{0.0, 0.4}, {-2.0, 0.1}}, {{-2.0, 0.01}, {0.0, 1.0}});
    ASSERT_EQ(made.fault, nullptr);
    const Characteristic curve(made.table);
    const auto mid = curve.At(-1.0);
    EXPECT_NEAR(mid.theta, 0.25, 1e-12);
    EXPECT_NEAR(mid.kr, 0.1, 1e-12);  // √(0.01 · 1)
    EXPECT_NEAR(mid.capacity, 0.15, 1e-12);
    const auto dry = curve.At(-5.0);
    EXPECT_NEAR(dry.theta, 0.1, 1e-12);
    EXPECT_NEAR(dry.kr, 0.01, 1e-12);
    EXPECT_EQ(dry.capacity, 0.0);
    const auto wet = curve.At(0.5);
    EXPECT_NEAR(wet.theta, 0.4, 1e-12);
    EXPECT_EQ(wet.kr, 1.0);
}

// Kind 1 (θ-Kr, θ-ψ) becomes the same characteristic as kind 0 of the same soil.
TEST(SeepageCurves, KindOneMatchesKindZero) {
    const TableOrFault made = MakeTable(1, {{0.1, 0.01}, {0.4, 1.0}}, {{0.4, 0.0}, {0.1, -2.0}});
    ASSERT_EQ(made.fault, nullptr);
    const Characteristic curve(made.table);
    const auto mid = curve.At(-1.0);
    EXPECT_NEAR(mid.theta, 0.25, 1e-12);
    EXPECT_NEAR(mid.kr, 0.1, 1e-12);
}

TEST(SeepageCurves, BadCurvesAreRefused) {
    const std::vector<Point> good{{-1.0, 0.1}, {0.0, 0.3}};
    EXPECT_NE(MakeTable(0, {{0.0, 0.3}}, good).fault, nullptr);                            // one point
    EXPECT_NE(MakeTable(0, {{-1.0, 0.1}, {-1.0, 0.2}}, good).fault, nullptr);              // repeated ψ
    EXPECT_NE(MakeTable(0, {{-1.0, 0.1}, {0.0, -9e32}}, good).fault, nullptr);             // not set
    EXPECT_NE(MakeTable(1, good, {{0.1, -1.0}, {0.2, -2.0}, {0.3, 0.0}}).fault, nullptr);  // θ-ψ not monotone
    EXPECT_NE(MakeTable(2, good, good).fault, nullptr);
    // Suction typed as positive numbers describes no unsaturated soil: without the refusal it would hold θ = 0.4 and
    // Kr = 1 down to any suction.
    EXPECT_NE(MakeTable(0, {{0.0, 0.4}, {10.0, 0.1}}, {{0.0, 1.0}, {10.0, 0.01}}).fault, nullptr);
    EXPECT_NE(MakeTable(1, {{0.1, 0.01}, {0.4, 1.0}}, {{0.1, 0.0}, {0.4, 2.0}}).fault, nullptr);
}

TEST(SeepageRain, HeldFromThePreviousTimeAndNoneAfterTheLast) {
    const std::vector<RainPoint> rain{{2.0, 10.0}, {5.0, 4.0}};
    struct Case {
        double t0, t1, mean;
    };
    for (const Case& c : {Case{0, 2, 10}, Case{1, 3, 7}, Case{4, 6, 2}, Case{5, 9, 0}, Case{0, 5, 6.4}})
        EXPECT_NEAR(MeanRain(rain, c.t0, c.t1), c.mean, 1e-12) << c.t0 << " to " << c.t1;
}

// A rain time that does not advance past the one before (or past 0) would drop its amount without a word: the model is
// refused instead.
TEST(SeepageRain, TimesThatDoNotAdvanceAreRefused) {
    Model model;
    model.materials = {{1.0, 1.0, 0.0, {{-1.0, 0.1, 0.01}, {0.0, 0.4, 1.0}}}};
    model.nodes = {{{0, 0}}, {{1, 0}}, {{0, 1}}};
    model.elements = {{0, {0, 1, 2, 0}, 3}};
    model.settings.outputTimes = {4.0};
    struct Case {
        std::vector<RainPoint> rain;
        bool refused;
    };
    for (const Case& c : {Case{{{1, 0.01}, {3, 0.02}}, false}, Case{{{1, 0.01}, {3, 0.02}, {2, 0.005}}, true},
                          Case{{{1, 0.01}, {1, 0.02}}, true}, Case{{{0, 0.01}, {2, 0.02}}, true}}) {
        model.settings.rain = c.rain;
        EXPECT_EQ(CheckModel(model).empty(), !c.refused) << c.rain.size() << " pairs, last at " << c.rain.back().time;
    }
}

TEST(SeepageSteps, AStepOfZeroOrLessGetsAPositiveFloor) {
    SolverSettings settings;
    settings.outputTimes = {10.0, 100.0};
    settings.smallestStep = 0.0;
    settings.largestStep = -1.0;
    const StepRange range = UsableSteps(settings);
    EXPECT_DOUBLE_EQ(range.smallest, 1e-4);
    EXPECT_DOUBLE_EQ(range.largest, 1e-4);
    settings.smallestStep = 2.0;  // given the wrong way round
    settings.largestStep = 1.0;
    EXPECT_DOUBLE_EQ(UsableSteps(settings).smallest, 1.0);
    EXPECT_DOUBLE_EQ(UsableSteps(settings).largest, 2.0);
}

}  // namespace
}  // namespace seepage
