// Steady seepage against closed forms: hydrostatics, Darcy's law through layers, and the dam of Charny's proof.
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
using testing::InflowAtColumn;
using testing::MakeBox;
using testing::RainOnTop;
using testing::Saturated;
using testing::StartHydrostatic;

Record SolveSteady(Model& model, double tolerance = 1e-9, int iterations = 500) {
    model.settings.mode = AnalysisMode::Steady;
    model.settings.tolerance = tolerance;
    model.settings.maxIterations = iterations;
    const SolveOutcome outcome = Solve(model);
    EXPECT_EQ(outcome.status, SolveStatus::Done) << outcome.message;
    return outcome.records.empty() ? Record{} : outcome.records.front();
}

// Both ends at one level, no rain: the water stands still and H equals the level everywhere, above it too.
TEST(SeepageHydrostatic, HeadEqualsTheLevelEverywhere) {
    for (const AnalysisMode mode : {AnalysisMode::Steady, AnalysisMode::Transient}) {
        Grid grid = MakeBox(20.0, 8.0, 20, 16);
        grid.model.materials = {Gardner(1e-3, 2.0, 0.05, 0.4, -5.0, 0.05)};
        FixSide(grid, 0, 3.0);
        FixSide(grid, grid.columns, 3.0);
        RainOnTop(grid);
        StartHydrostatic(grid.model, 3.0);
        Model& model = grid.model;
        model.settings.mode = mode;
        model.settings.tolerance = 1e-10;
        model.settings.outputTimes = {1.0, 10.0};
        const SolveOutcome outcome = Solve(model);
        ASSERT_EQ(outcome.status, SolveStatus::Done) << outcome.message;
        for (const Record& record : outcome.records)
            for (double h : record.head)
                EXPECT_NEAR(h, 3.0, 1e-9);
    }
}

struct LayeredCase {
    const char* name;
    bool series;          // layers side by side along the flow, or one above the other
    bool quadrilaterals;  // bilinear quadrilaterals in place of triangles
};

// A saturated block 10 m long and 2 m high between heads of 12 and 11 m, in two layers of k = 1e-4 and 4e-4.
TEST(SeepageDarcy, LayersInSeriesAndInParallel) {
    const double length = 10.0, height = 2.0, h1 = 12.0, h2 = 11.0, k1 = 1e-4, k2 = 4e-4;
    for (const LayeredCase& c :
         {LayeredCase{"series", true, false}, LayeredCase{"parallel", false, false},
          LayeredCase{"series, quadrilaterals", true, true}, LayeredCase{"parallel, quadrilaterals", false, true}}) {
        SCOPED_TRACE(c.name);
        Grid grid = MakeBox(
            length, height, 40, 8, [&](Point p) { return (c.series ? p.x < 4.0 : p.y < 0.5) ? 0 : 1; },
            c.quadrilaterals);
        grid.model.materials = {Saturated(k1), Saturated(k2)};
        FixSide(grid, 0, h1);
        FixSide(grid, grid.columns, h2);
        const Record record = SolveSteady(grid.model);
        const double inflow = InflowAtColumn(grid, record, 0);
        const double outflow = -InflowAtColumn(grid, record, grid.columns);
        // Series: q = Δh·H / (L1/k1 + L2/k2), heads linear in each layer; parallel: q = Δh·(k1·d1 + k2·d2) / L.
        const double expected =
            c.series ? (h1 - h2) * height / (4.0 / k1 + 6.0 / k2) : (h1 - h2) * (k1 * 0.5 + k2 * 1.5) / length;
        EXPECT_NEAR(inflow, expected, 0.005 * expected);
        EXPECT_NEAR(outflow, expected, 0.005 * expected);
        const double q = expected / height;
        const double atInterface = h1 - q * 4.0 / k1;
        for (size_t i = 0; i < grid.model.nodes.size(); ++i) {
            const double x = grid.model.nodes[i].p.x;
            const double exact = !c.series ? h1 - (h1 - h2) * x / length
                                 : x < 4.0 ? h1 - q * x / k1
                                           : atInterface - q * (x - 4.0) / k2;
            EXPECT_NEAR(record.head[i], exact, 0.005 * (h1 - h2));
        }
    }
}

// A rectangular dam 6 m long on an impervious base, the reservoir 5 m deep on the left and 1 m on the right, the
// downstream face above the tail water free to seep. Charny: q = k (h1² − h2²) / (2L) exactly; the free surface lies
// above Dupuit's parabola.
struct Dam {
    Grid grid;
    Record record;
};

Dam SolveDam(int columns, int rows, double tolerance) {
    const double length = 6.0, height = 6.0, h1 = 5.0, h2 = 1.0, k = 1e-3;
    Dam dam{MakeBox(length, height, columns, rows), {}};
    dam.grid.model.materials = {Gardner(k, 25.0, 0.05, 0.35, -1.0, 0.01)};
    FixSide(dam.grid, 0, h1);
    FixSide(dam.grid, dam.grid.columns, h2);
    StartHydrostatic(dam.grid.model, h2, -1.0);
    dam.record = SolveSteady(dam.grid.model, tolerance, 2000);
    return dam;
}

TEST(SeepageDam, DischargeOfCharnyAndSurfaceAboveDupuit) {
    const double length = 6.0, h1 = 5.0, h2 = 1.0, k = 1e-3;
    Dam dam = SolveDam(48, 48, 1e-6);
    const double expected = k * (h1 * h1 - h2 * h2) / (2.0 * length);
    EXPECT_NEAR(InflowAtColumn(dam.grid, dam.record, 0), expected, 0.02 * expected);
    EXPECT_NEAR(-InflowAtColumn(dam.grid, dam.record, dam.grid.columns), expected, 0.02 * expected);
    const std::vector<Point> line = ExtractWaterLine(dam.grid.model, dam.record.pressure, 0, 0.0);
    ASSERT_FALSE(line.empty());
    bool seeps = false;
    for (const Point& p : line) {
        const double dupuit = std::sqrt(h1 * h1 - (h1 * h1 - h2 * h2) * p.x / length);
        EXPECT_GE(p.y, dupuit - 0.02) << "x = " << p.x;
        if (p.x == length)
            seeps = p.y > h2 + 0.1;  // the seepage face stands above the tail water
    }
    EXPECT_TRUE(seeps);
}

}  // namespace
}  // namespace seepage
