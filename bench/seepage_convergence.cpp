// The water line of the seepage solver as the mesh and the time step are halved together, against the convergence
// tolerance of the seepage settings (0.001 m by default): a slope under a storm with run-off and a seepage face, on
// pairs of meshes from 30 x 20 to 180 x 120 cells; and, with `regions`, the same slope as an engineer meshes it,
// through gmsh with the mesh's own regions refining the ground, the band of the water line and the seepage face, every
// size (the regions' included) halved from mesh to mesh. Run in the release preset:
//   build/release/bench/seepage_convergence [coarse column counts, each a multiple of 3]
//   build/release/bench/seepage_convergence regions [base sizes, each half the one before; 2 1 0.5 unless given]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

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

int RunRegions(const std::vector<double>& sizes, double tolerance) {
    std::vector<MeshedRun> runs;
    for (const double size : sizes) {
        runs.push_back(SolveThroughMesher(
            MakeRegionSlope(size),
            (std::filesystem::temp_directory_path() / ("seepage_convergence_" + std::to_string(getpid()))).string()));
        const MeshedRun& run = runs.back();
        if (run.outcome.status != SolveStatus::Done) {
            std::printf("the run of base size %g failed: %s\n", size, run.outcome.message.c_str());
            return 1;
        }
        const Volumes& v = run.outcome.records[1].volumes;
        std::printf(
            "base %g m (ground and water band %g m, face %g m): %zu nodes, %.2f s; by t = 5 infiltration"
            " %.4f m2, run-off %.4f m2\n",
            size, size / 4, size / 8, run.model.nodes.size(), run.outcome.stats.totalSeconds, v.infiltration, v.runoff);
    }
    double previous = 0.0;
    bool holds = false;
    for (size_t k = 1; k < runs.size(); ++k) {
        const MeshedRun &a = runs[k - 1], &b = runs[k];
        double largest = 0.0, where = 0.0, when = 0.0;
        for (size_t r = 0; r < a.outcome.records.size(); ++r)
            for (double x = 0.5; x < 30.0; x += 0.5) {
                double la = 0, lb = 0;
                if (!WaterLevelAt(a.model, a.outcome.records[r].pressure, x, 0, 0.0, la) ||
                    !WaterLevelAt(b.model, b.outcome.records[r].pressure, x, 0, 0.0, lb))
                    continue;
                if (std::abs(la - lb) > largest)
                    largest = std::abs(la - lb), where = x, when = a.outcome.records[r].time;
            }
        std::printf("base %g against %g: the water line moves at most %.4f m (x = %.1f, t = %.0f)", sizes[k - 1],
                    sizes[k], largest, where, when);
        if (previous > 0.0 && largest > 0.0)
            std::printf(", order %.2f", std::log2(previous / largest));
        std::printf("\n");
        previous = largest;
        holds = largest < tolerance;
    }
    std::printf("the finest pair %s the tolerance of %.3f m\n", holds ? "holds" : "does not hold", tolerance);
    return holds ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr double kTolerance = 0.001;  // m, the default of the seepage settings
    if (argc > 1 && std::strcmp(argv[1], "regions") == 0) {
        std::vector<double> sizes{2.0, 1.0, 0.5};
        if (argc > 2)
            sizes.clear();
        for (int i = 2; i < argc; ++i)
            sizes.push_back(std::atof(argv[i]));
        return RunRegions(sizes, kTolerance);
    }
    // The coarse column counts of the pairs; 30, 60 and 90 unless given.
    std::vector<int> pairs{30, 60, 90};
    if (argc > 1)
        pairs.clear();
    for (int i = 1; i < argc; ++i)
        pairs.push_back(std::max(3, std::atoi(argv[i])) / 3 * 3);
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
