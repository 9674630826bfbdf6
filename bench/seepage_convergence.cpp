// The water line of the seepage solver as the mesh and the time step are halved together, against the convergence
// tolerance of the seepage settings (0.001 m by default): a slope under a storm with run-off and a seepage face, on
// pairs of meshes from 30 x 20 to 180 x 120 cells. Run in the release preset:
//   build/release/bench/seepage_convergence [coarse column counts, each a multiple of 3]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/seepage/seepage_fixtures.h"  // of the tests
#include "platform/seepage/solver.h"
#include "platform/seepage/water_line.h"

namespace {

using namespace seepage;
using namespace seepage::testing;

/// The slope of the solver's convergence test, iterated closely, its steps scaled by `stepScale`.
Grid MakeSlope(int columns, int rows, double stepScale) {
    Grid grid = MakeStormSlope(columns, rows);
    SolverSettings& settings = grid.model.settings;
    settings.tolerance = 1e-5;
    settings.smallestStep *= stepScale;
    settings.largestStep *= stepScale;
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    // The coarse column counts of the pairs; 30, 60 and 90 unless given.
    std::vector<int> pairs{30, 60, 90};
    if (argc > 1)
        pairs.clear();
    for (int i = 1; i < argc; ++i)
        pairs.push_back(std::max(3, std::atoi(argv[i])) / 3 * 3);
    constexpr double kTolerance = 0.001;  // m, the default of the seepage settings
    // The free surface meets the seepage face at a singular point, where the line converges slowest.
    constexpr double kFaceReach = 1.0;  // m
    bool holds = true, holdsInland = true;
    for (const int columns : pairs) {
        const double scale = 30.0 / columns;  // the steps shrink with the cells
        const Grid coarse = MakeSlope(columns, columns * 2 / 3, scale);
        const Grid fine = MakeSlope(columns * 2, columns * 4 / 3, scale / 2);
        const SolveOutcome a = Solve(coarse.model), b = Solve(fine.model);
        if (a.status != SolveStatus::Done || b.status != SolveStatus::Done) {
            std::printf("a run failed: %s %s\n", a.message.c_str(), b.message.c_str());
            return 1;
        }
        double largest = 0.0, where = 0.0, when = 0.0, inland = 0.0;
        for (std::size_t r = 0; r < a.records.size(); ++r)
            for (double x = 0.5; x < 30.0; x += 0.5) {
                double la = 0, lb = 0;
                if (!WaterLevelAt(coarse.model, a.records[r].pressure, x, 0, 0.0, la) ||
                    !WaterLevelAt(fine.model, b.records[r].pressure, x, 0, 0.0, lb))
                    continue;
                if (std::abs(la - lb) > largest)
                    largest = std::abs(la - lb), where = x, when = a.records[r].time;
                if (x <= 30.0 - kFaceReach)
                    inland = std::max(inland, std::abs(la - lb));
            }
        std::printf(
            "%d x %d against %d x %d cells, steps %.4g-%.4g against half: the water line moves at most %.4f m"
            " (x = %.1f, t = %.0f), %.4f m farther than %.1f m from the seepage face; in %.2f s + %.2f s\n",
            columns, columns * 2 / 3, columns * 2, columns * 4 / 3, coarse.model.settings.smallestStep,
            coarse.model.settings.largestStep, largest, where, when, inland, kFaceReach, a.stats.totalSeconds,
            b.stats.totalSeconds);
        holds = largest < kTolerance;
        holdsInland = inland < kTolerance;
    }
    std::printf("the finest pair %s the tolerance of %.3f m everywhere, and %s it farther than %.1f m from the face\n",
                holds ? "holds" : "does not hold", kTolerance, holdsInland ? "holds" : "does not hold", kFaceReach);
    return holds ? 0 : 1;
}
