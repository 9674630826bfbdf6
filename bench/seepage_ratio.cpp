// The seepage solver against the sparse Cholesky factorizations it cannot avoid: a slope of the bench's own under
// steady rain, 10 000 nodes over 200 steps, and 40 000 nodes for the growth with n. Run in the release preset:
//   build/release/bench/seepage_ratio
#include <cmath>
#include <cstdio>

#include "platform/seepage/factorization_timer.h"
#include "platform/seepage/solver.h"

namespace {

using namespace seepage;

/// A slope 60 m wide falling from 20 m to 8 m, on a structured mesh of columns × rows cells, its right end holding a
/// level of 5 m with a seepage face above, under a rain of 0.2 of its permeability.
Model MakeSlope(int columns, int rows, int steps) {
    Model model;
    const double width = 60.0, k = 0.01;
    auto top = [&](double x) { return 20.0 - 12.0 * x / width; };
    for (int i = 0; i <= columns; ++i) {
        const double x = width * i / columns;
        for (int j = 0; j <= rows; ++j) {
            Node node;
            node.p = {x, top(x) * j / rows};
            node.initialHead = node.p.y + std::max(5.0 - node.p.y, -4.0);
            if (j == rows) {
                node.kind = NodeKind::Switching;
                node.exude = true;
                node.rainWidth = width / columns * (i == 0 || i == columns ? 0.5 : 1.0);
            }
            if (i == columns) {
                node.kind = node.p.y <= 5.0 ? NodeKind::FixedHead : NodeKind::Switching;
                node.fixedHead = 5.0;
                node.exude = true;
            }
            model.nodes.push_back(node);
        }
    }
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const int a = i * (rows + 1) + j, b = a + rows + 1, c = b + 1, d = a + 1;
            model.elements.push_back({0, {a, b, c}});
            model.elements.push_back({0, {a, c, d}});
        }
    Material soil{k, k, 1e-4, {}};
    for (int i = 100; i >= 0; --i) {
        const double psi = -0.1 * i, e = std::exp(psi);
        soil.table.push_back({psi, 0.05 + 0.35 * e, e});
    }
    model.materials = {soil};
    model.settings.tolerance = 1e-3;
    model.settings.maxIterations = 30;
    model.settings.smallestStep = 0.05;
    model.settings.largestStep = 0.05;
    model.settings.outputTimes = {0.05 * steps};
    model.settings.rain = {{1e9, 0.2 * k}};
    return model;
}

struct Figures {
    size_t nodes;
    SolveStats stats;
    double yardstick;
};

Figures Run(int columns, int rows, int steps) {
    const Model model = MakeSlope(columns, rows, steps);
    const SolveOutcome outcome = Solve(model);
    if (outcome.status != SolveStatus::Done)
        std::printf("the run failed: %s\n", outcome.message.c_str());
    return {model.nodes.size(), outcome.stats, TimeFactorizations(model, outcome.stats.iterations)};
}

}  // namespace

int main() {
    const Figures small = Run(124, 80, 200);
    const Figures large = Run(250, 160, 50);
    for (const Figures& f : {small, large}) {
        std::printf(
            "%zu nodes: %d steps (%d failed), %d iterations (%.2f a step), run %.3f s, of it factorizing %.3f s;"
            " as many bare factorizations %.3f s; ratio %.2f\n",
            f.nodes, f.stats.steps, f.stats.failedSteps, f.stats.iterations, double(f.stats.iterations) / f.stats.steps,
            f.stats.totalSeconds, f.stats.factorSeconds, f.yardstick, f.stats.totalSeconds / f.yardstick);
    }
    const double perIterationSmall = small.stats.totalSeconds / small.stats.iterations;
    const double perIterationLarge = large.stats.totalSeconds / large.stats.iterations;
    std::printf("growth per iteration from %zu to %zu nodes: n^%.2f\n", small.nodes, large.nodes,
                std::log(perIterationLarge / perIterationSmall) / std::log(double(large.nodes) / small.nodes));
}
