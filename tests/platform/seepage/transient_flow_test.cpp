// Unsaturated seepage in time: the wetting of a column against its closed form, the water balance, and convergence.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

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
using testing::MakeRegionSlope;
using testing::MakeStormSlope;
using testing::MeshedRun;
using testing::RainOnTop;
using testing::SolveThroughMesher;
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

// The same slope as an engineer meshes it: gmsh with the mesh's own regions along the ground, over the band of the
// water line and at the seepage face, every size and step halved from base 4 m to 2 m to 1 m, through the storm (to
// t = 5). Linear elements converge at second order where the field is smooth, so the moves must fall faster than the
// mesh: the water line's largest move (0.037 m, then 0.0064 m) and the rain taken in (0.61 m², then 0.07 m²), each at
// an order above 1.5. The strict tolerance of 0.001 m, and the drying after the storm, are measured on finer meshes by
// bench/seepage_convergence (regions).
TEST(SeepageConvergence, TheWaterLineConvergesOnTheMeshsOwnRegions) {
    const std::string base =
        (std::filesystem::temp_directory_path() / ("seepage_regions_" + std::to_string(getpid()))).string();
    std::vector<MeshedRun> runs;
    for (const double size : {4.0, 2.0, 1.0}) {
        Section storm = MakeRegionSlope(size);
        storm.outputTimes = {2.0, 5.0};
        runs.push_back(SolveThroughMesher(storm, base));
        ASSERT_EQ(runs.back().outcome.status, SolveStatus::Done) << size << ": " << runs.back().outcome.message;
        ASSERT_EQ(runs.back().outcome.records.size(), 2u);
    }
    auto largestMove = [](const MeshedRun& a, const MeshedRun& b) {
        double largest = 0.0;
        for (size_t r = 0; r < a.outcome.records.size(); ++r)
            for (double x = 0.5; x < 30.0; x += 0.5) {
                double la = 0, lb = 0;
                EXPECT_TRUE(WaterLevelAt(a.model, a.outcome.records[r].pressure, x, 0, 0.0, la));
                EXPECT_TRUE(WaterLevelAt(b.model, b.outcome.records[r].pressure, x, 0, 0.0, lb));
                largest = std::max(largest, std::abs(la - lb));
            }
        return largest;
    };
    const double coarse = largestMove(runs[0], runs[1]), fine = largestMove(runs[1], runs[2]);
    EXPECT_GT(std::log2(coarse / fine), 1.5) << coarse << " then " << fine;
    EXPECT_LT(fine, 0.01);
    auto taken = [&](size_t k) { return runs[k].outcome.records[1].volumes.infiltration; };
    EXPECT_GT(std::log2(std::abs(taken(0) - taken(1)) / std::abs(taken(1) - taken(2))), 1.5)
        << taken(0) << ", " << taken(1) << ", " << taken(2);
}

}  // namespace
}  // namespace seepage
