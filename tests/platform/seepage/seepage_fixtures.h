#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "platform/seepage/model.h"

namespace seepage::testing {

/// A structured mesh of a quadrilateral section: columns from x0 to x1, the bottom at `bottom(x)` and the top at
/// `top(x)`, each cell cut into two triangles along alternating diagonals. Nodes are numbered column by column, from
/// the bottom up. With `quadrilaterals` each cell is one bilinear element.
struct Grid {
    int columns = 0, rows = 0;
    Model model;
    int NodeAt(int i, int j) const { return i * (rows + 1) + j; }
};

inline Grid MakeGrid(double x0, double x1, int columns, int rows, const std::function<double(double)>& bottom,
                     const std::function<double(double)>& top, const std::function<int(Point)>& material,
                     bool quadrilaterals = false) {
    Grid grid;
    grid.columns = columns;
    grid.rows = rows;
    for (int i = 0; i <= columns; ++i) {
        const double x = x0 + (x1 - x0) * i / columns;
        for (int j = 0; j <= rows; ++j) {
            Node node;
            node.p = {x, bottom(x) + (top(x) - bottom(x)) * j / rows};
            grid.model.nodes.push_back(node);
        }
    }
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int a = grid.NodeAt(i, j), b = grid.NodeAt(i + 1, j), c = grid.NodeAt(i + 1, j + 1),
                      d = grid.NodeAt(i, j + 1);
            const auto& n = grid.model.nodes;
            auto add = [&](int p, int q, int r) {
                const Point centre{(n[p].p.x + n[q].p.x + n[r].p.x) / 3, (n[p].p.y + n[q].p.y + n[r].p.y) / 3};
                grid.model.elements.push_back({material(centre), {p, q, r}});
            };
            if (quadrilaterals) {
                const Point centre{(n[a].p.x + n[c].p.x) / 2, (n[a].p.y + n[c].p.y) / 2};
                grid.model.elements.push_back({material(centre), {a, b, c, d}, 4});
            } else if ((i + j) % 2 == 0) {
                add(a, b, c);
                add(a, c, d);
            } else {
                add(a, b, d);
                add(b, c, d);
            }
        }
    }
    return grid;
}

inline Grid MakeBox(
    double width, double height, int columns, int rows,
    const std::function<int(Point)>& material = [](Point) { return 0; }, bool quadrilaterals = false) {
    return MakeGrid(
        0.0, width, columns, rows, [](double) { return 0.0; }, [height](double) { return height; }, material,
        quadrilaterals);
}

/// A saturated material: Kr = 1 and θ constant whatever ψ.
inline Material Saturated(double k, double theta = 0.3) {
    return {k, k, 0.0, {{-1.0, theta, 1.0}}};
}

/// Gardner's material: Kr = e^{αψ}, θ = θr + (θs − θr) e^{αψ}, tabulated every `step` metres down to ψ = `deepest`.
inline Material Gardner(double k, double alpha, double thetaR, double thetaS, double deepest, double step) {
    Material material{k, k, 0.0, {}};
    const int count = static_cast<int>(std::ceil(-deepest / step));
    for (int i = count; i >= 0; --i) {
        const double psi = -step * i;
        const double e = std::exp(alpha * psi);
        material.table.push_back({psi, thetaR + (thetaS - thetaR) * e, e});
    }
    return material;
}

/// Holds the nodes on a side at or below `level` at that head, and makes those above a seepage face.
inline void FixSide(Grid& grid, int column, double level) {
    for (int j = 0; j <= grid.rows; ++j) {
        Node& node = grid.model.nodes[static_cast<size_t>(grid.NodeAt(column, j))];
        if (node.p.y <= level + 1e-12) {
            node.kind = NodeKind::FixedHead;
            node.fixedHead = level;
        } else {
            node.kind = NodeKind::Switching;
            node.exude = true;
            node.rainWidth = 0.0;
        }
    }
}

/// Makes the top row the ground: it takes rain on its horizontal width and may let water out.
inline void RainOnTop(Grid& grid, bool exude = true) {
    for (int i = 0; i <= grid.columns; ++i) {
        Node& node = grid.model.nodes[static_cast<size_t>(grid.NodeAt(i, grid.rows))];
        const double left = i > 0 ? grid.model.nodes[static_cast<size_t>(grid.NodeAt(i - 1, grid.rows))].p.x : node.p.x;
        const double right =
            i < grid.columns ? grid.model.nodes[static_cast<size_t>(grid.NodeAt(i + 1, grid.rows))].p.x : node.p.x;
        if (node.kind == NodeKind::FixedHead)
            continue;
        node.kind = NodeKind::Switching;
        node.exude = node.exude || exude;
        node.rainWidth = (right - left) / 2.0;
    }
}

/// Every node starts from the hydrostatic head of the level, its suction cut at `floor`.
inline void StartHydrostatic(Model& model, double level, double floor = -1e9) {
    for (Node& node : model.nodes)
        node.initialHead = node.p.y + std::max(level - node.p.y, floor);
}

/// A slope: the ground falls from 10 m at the left to 4 m at the right over 30 m; the right end holds a level of
/// 2 m with a seepage face above it; a storm of three times the permeability runs off in part.
inline Grid MakeStormSlope(int columns, int rows) {
    Grid grid = MakeGrid(
        0.0, 30.0, columns, rows, [](double) { return 0.0; }, [](double x) { return 10.0 - 0.2 * x; },
        [](Point) { return 0; });
    grid.model.materials = {Gardner(0.02, 1.0, 0.05, 0.40, -10.0, 0.05)};
    grid.model.materials[0].ss = 1e-4;
    FixSide(grid, grid.columns, 2.0);
    RainOnTop(grid);
    StartHydrostatic(grid.model, 2.0, -3.0);
    SolverSettings& settings = grid.model.settings;
    settings.tolerance = 1e-4;
    settings.maxIterations = 40;
    settings.smallestStep = 0.005;
    settings.largestStep = 0.5;
    settings.outputTimes = {2.0, 5.0, 10.0};
    settings.rain = {{5.0, 0.06}, {10.0, 0.0}};
    return grid;
}

/// The inflow through the fixed nodes of one column (m²/T per metre), from a record.
inline double InflowAtColumn(const Grid& grid, const Record& record, int column) {
    double inflow = 0.0;
    for (int j = 0; j <= grid.rows; ++j) {
        const auto node = static_cast<size_t>(grid.NodeAt(column, j));
        if (grid.model.nodes[node].kind != NodeKind::Free)
            inflow += record.flow[node];
    }
    return inflow;
}

}  // namespace seepage::testing
