#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/seepage/mesher.h"
#include "platform/seepage/model.h"
#include "platform/seepage/model_builder.h"
#include "platform/seepage/section_files.h"
#include "platform/seepage/solver.h"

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

/// The slope of MakeStormSlope as the section of a case: Gardner's soil (α = 1/m) in m/s and mm/h, the right end fixed
/// at 2 m, meshed at `base` with regions of a quarter of it along the ground (0.6 m deep, in steps of 3 m) and over
/// the band of the water line (1 m to 3.5 m), and of an eighth near the seepage face.
inline Section MakeRegionSlope(double base) {
    Section s;
    s.mode = 2;
    s.unit = 2;
    s.tolerance = 1e-5;
    s.maxIterations = 40;
    s.suctionFloor = -3.0;
    const double stepScale = base / 4.0;  // the steps halve with the sizes
    s.smallestStep = 0.005 * stepScale;
    s.largestStep = 0.5 * stepScale;
    s.outputTimes = {2.0, 5.0, 10.0};
    s.rain = {{5.0, 60.0}, {10.0, 0.0}};
    s.rightFixed = true;
    s.waterLevel = {{0, 2}, {30, 2}};
    s.surface = {{0, 10}, {30, 4}};
    SectionMaterial soil{0.02 / 3600.0, 0.02 / 3600.0, 1e-4, 0, {}, {}};
    for (int i = 200; i >= 0; --i) {
        const double psi = -0.05 * i, e = std::exp(psi);
        soil.curveA.push_back({psi, 0.05 + 0.35 * e});
        soil.curveB.push_back({psi, e});
    }
    s.materials = {soil};
    s.strata = {{0, base, {{0, 0}, {30, 0}, {30, 4}, {0, 10}}}};
    s.meshRegions = {{{0, 1}, {30, 3.5}, base / 4, base / 4}, {{28.5, 0}, {30, 4.5}, base / 8, base / 8}};
    for (int i = 0; i < 10; ++i) {
        const double x0 = 3.0 * i, x1 = x0 + 3.0;
        s.meshRegions.push_back({{x0, 10.0 - 0.2 * x1 - 0.6}, {x1, 10.0 - 0.2 * x0}, base / 4, base / 4});
    }
    return s;
}

/// A section meshed by gmsh as the mesher program meshes it, built and solved.
struct MeshedRun {
    Model model;
    SolveOutcome outcome;
};

/// Writes its script and mesh as `base` + ".geo" and ".msh", and removes them.
inline MeshedRun SolveThroughMesher(const Section& section, const std::string& base) {
    MeshedRun run;
    {
        std::FILE* script = std::fopen((base + ".geo").c_str(), "w");
        if (!script)
            return run;
        std::fputs(GmshScript(section).c_str(), script);
        std::fclose(script);
    }
    if (RunGmsh("gmsh", base + ".geo", base + ".msh", {}) == 1) {
        const Mesh mesh = AssignMaterials(ReadGmshMesh(base + ".msh"), section);
        run.model = BuildModel(section, mesh, FindBoundary(mesh));
        run.outcome = Solve(run.model);
    } else {
        run.outcome.status = SolveStatus::BadModel;
        run.outcome.message = "gmsh failed";
    }
    std::remove((base + ".geo").c_str());
    std::remove((base + ".msh").c_str());
    return run;
}

}  // namespace seepage::testing
