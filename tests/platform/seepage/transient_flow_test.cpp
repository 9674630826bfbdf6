// Unsaturated seepage in time: the wetting of a column against its closed form, the water balance, and convergence.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/seepage/solver.h"
#include "platform/seepage/water_line.h"
#include "seepage_fixtures.h"

namespace seepage {
namespace {

using testing::FixSide;
using testing::Gardner;
using testing::Grid;
using testing::MakeBox;
using testing::MakeGrid;
using testing::MakeStormSlope;
using testing::RainOnTop;
using testing::StartHydrostatic;

/// The positive roots of tan(λL) + 2λ = 0, one in each ((n − ½)π/L, nπ/L), by bisection of sin(λL) + 2λ cos(λL).
std::vector<double> EigenValues(double length, int count) {
    std::vector<double> roots;
    auto f = [&](double l) { return std::sin(l * length) + 2.0 * l * std::cos(l * length); };
    for (int n = 1; n <= count; ++n) {
        double lo = (n - 0.5) * M_PI / length, hi = n * M_PI / length;
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            (f(lo) * f(mid) <= 0.0 ? hi : lo) = mid;
        }
        roots.push_back(0.5 * (lo + hi));
    }
    return roots;
}

/// Srivastava and Yeh (1991), homogeneous column: K/Ks at height z* and time t*, all dimensionless
/// (docs/formulas.md, Seepage, Checks).
double RelativeK(double z, double t, double length, double qA, double qB) {
    static const std::vector<double> roots = EigenValues(length, 400);
    double sum = 0.0;
    for (double l : roots)
        sum +=
            std::sin(l * z) * std::sin(l * length) * std::exp(-l * l * t) / (1.0 + length / 2.0 + 2.0 * l * l * length);
    return qB + (1.0 - qB) * std::exp(-z) + 4.0 * (qA - qB) * std::exp((length - z) / 2.0) * std::exp(-t / 4.0) * sum;
}

/// The height below the surface at which ψ first falls under `level`, searching down from the top.
double FrontHeight(const std::function<double(double)>& psi, double length, double level) {
    const int steps = 4000;
    for (int i = 0; i < steps; ++i) {
        const double z0 = length * (steps - i) / steps, z1 = length * (steps - i - 1) / steps;
        const double p0 = psi(z0), p1 = psi(z1);
        if (p0 >= level && p1 < level)
            return z0 + (level - p0) / (p1 - p0) * (z1 - z0);
    }
    return -1.0;
}

// A column 1 m high over a water table, in a soil of Gardner's form with α = 10/m, steady under a rain of 0.1 Ks
// when the rain rises to 0.9 Ks. The wetting front, where ψ crosses −0.12 m, against the closed form.
TEST(SeepageColumn, WettingFrontOfSrivastavaAndYeh) {
    const double length = 1.0, alpha = 10.0, ks = 0.01, thetaR = 0.06, thetaS = 0.40, qA = 0.1, qB = 0.9;
    Grid grid = MakeBox(0.05, length, 1, 200);
    grid.model.materials = {Gardner(ks, alpha, thetaR, thetaS, -1.2, 0.005)};
    for (int i = 0; i <= grid.columns; ++i) {
        Node& foot = grid.model.nodes[static_cast<size_t>(grid.NodeAt(i, 0))];
        foot.kind = NodeKind::FixedHead;
        foot.fixedHead = 0.0;
    }
    RainOnTop(grid);
    for (Node& node : grid.model.nodes)
        node.initialHead = node.p.y + std::log(RelativeK(alpha * node.p.y, 0.0, alpha * length, qA, qB)) / alpha;
    const double timeScale = (thetaS - thetaR) / (alpha * ks);  // T per unit of t*
    SolverSettings& settings = grid.model.settings;
    settings.tolerance = 1e-6;
    settings.maxIterations = 30;
    settings.smallestStep = 1e-3;
    settings.largestStep = 0.05;
    settings.outputTimes = {0.25 * timeScale, 1.0 * timeScale, 2.0 * timeScale};
    settings.rain = {{1e9, qB * ks}};
    const SolveOutcome outcome = Solve(grid.model);
    ASSERT_EQ(outcome.status, SolveStatus::Done) << outcome.message;
    ASSERT_EQ(outcome.records.size(), 3u);

    for (const Record& record : outcome.records) {
        const double tStar = record.time / timeScale;
        auto exact = [&](double z) { return std::log(RelativeK(alpha * z, tStar, alpha * length, qA, qB)) / alpha; };
        auto computed = [&](double z) {
            const int j = std::min(static_cast<int>(z / length * grid.rows), grid.rows - 1);
            const double f = z / length * grid.rows - j;
            return (1 - f) * record.pressure[static_cast<size_t>(grid.NodeAt(0, j))] +
                   f * record.pressure[static_cast<size_t>(grid.NodeAt(0, j + 1))];
        };
        const double expected = FrontHeight(exact, length, -0.12);
        ASSERT_GT(expected, 0.0) << "t* = " << tStar;
        EXPECT_NEAR(FrontHeight(computed, length, -0.12), expected, 0.01 * length) << "t* = " << tStar;
    }
}

void ExpectBalanced(const SolveOutcome& outcome) {
    for (const Record& record : outcome.records) {
        const Volumes& v = record.volumes;
        const double scale = std::max({std::abs(v.storage), v.rain, std::abs(v.outflow)});
        ASSERT_GT(scale, 0.0);
        EXPECT_NEAR(v.storage, v.infiltration - v.outflow, 0.01 * scale) << "t = " << record.time;
        EXPECT_NEAR(v.rain, v.infiltration + v.runoff, 0.01 * scale) << "t = " << record.time;
    }
}

// A closed box under rain: all the rain is stored.
TEST(SeepageBalance, ClosedBoxStoresTheRain) {
    Grid grid = MakeBox(10.0, 5.0, 20, 20);
    grid.model.materials = {Gardner(0.05, 2.0, 0.05, 0.40, -5.0, 0.05)};
    RainOnTop(grid, false);
    StartHydrostatic(grid.model, 1.0);
    SolverSettings& settings = grid.model.settings;
    settings.tolerance = 1e-5;
    settings.smallestStep = 0.01;
    settings.largestStep = 1.0;
    settings.outputTimes = {2.0, 6.0, 12.0, 24.0};
    settings.rain = {{4.0, 0.01}, {10.0, 0.03}, {20.0, 0.0}};
    const SolveOutcome outcome = Solve(grid.model);
    ASSERT_EQ(outcome.status, SolveStatus::Done) << outcome.message;
    ExpectBalanced(outcome);
    // Rain held from the previous time to its own: 4 × 0.01 + 6 × 0.03 per metre over 10 m.
    EXPECT_NEAR(outcome.records.back().volumes.rain, 10.0 * (4 * 0.01 + 6 * 0.03), 1e-9);
    EXPECT_NEAR(outcome.records.back().volumes.outflow, 0.0, 1e-12);
}

TEST(SeepageBalance, SlopeWithRunoffAndSeepageFace) {
    Grid grid = MakeStormSlope(30, 20);
    const SolveOutcome outcome = Solve(grid.model);
    ASSERT_EQ(outcome.status, SolveStatus::Done) << outcome.message;
    ExpectBalanced(outcome);
    EXPECT_GT(outcome.records[1].volumes.runoff, 0.05 * outcome.records[1].volumes.rain);
    EXPECT_GT(outcome.records.back().volumes.outflow, 0.0);
}

// Halving the mesh and the steps moves the water line by less than 1 % of the slope's height (0.1 m); the largest
// move, 0.06 m, is where the line meets the seepage face. The finer pairs, against the convergence tolerance of the
// seepage settings, are measured by bench/seepage_convergence.
TEST(SeepageConvergence, HalvingMeshAndStepMovesTheWaterLineLittle) {
    Grid coarse = MakeStormSlope(30, 20), fine = MakeStormSlope(60, 40);
    for (Grid* grid : {&coarse, &fine})
        grid->model.settings.tolerance = 1e-5;
    fine.model.settings.smallestStep /= 2;
    fine.model.settings.largestStep /= 2;
    const SolveOutcome a = Solve(coarse.model), b = Solve(fine.model);
    ASSERT_EQ(a.status, SolveStatus::Done) << a.message;
    ASSERT_EQ(b.status, SolveStatus::Done) << b.message;
    for (size_t r = 0; r < a.records.size(); ++r) {
        for (double x = 0.5; x < 30.0; x += 1.0) {
            double la = 0, lb = 0;
            ASSERT_TRUE(WaterLevelAt(coarse.model, a.records[r].pressure, x, 0, 0.0, la));
            ASSERT_TRUE(WaterLevelAt(fine.model, b.records[r].pressure, x, 0, 0.0, lb));
            EXPECT_NEAR(la, lb, 0.1) << "t = " << a.records[r].time << ", x = " << x;
        }
    }
}

}  // namespace
}  // namespace seepage
