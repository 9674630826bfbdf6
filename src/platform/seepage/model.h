#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace seepage {

/// A point of the section (m).
struct Point {
    double x = 0.0;
    double y = 0.0;
};

/// One row of a material's unsaturated table: pressure head ψ (m), water content θ and relative permeability Kr.
struct CurvePoint {
    double psi = 0.0;
    double theta = 0.0;
    double kr = 1.0;
};

/// Saturated constants and the unsaturated table of one material, in m and the rainfall unit T.
struct Material {
    double kx = 0.0;                // m/T
    double ky = 0.0;                // m/T
    double ss = 0.0;                // 1/m
    std::vector<CurvePoint> table;  // sorted by ψ, strictly increasing
};

/// What holds a node: nothing (inner or no-flow), a fixed total head, or a switching ground or seepage-face node.
enum class NodeKind { Free = 0, FixedHead = 1, Switching = 2 };

/// A node of the seepage model.
struct Node {
    Point p;
    double initialHead = 0.0;  // total head H0 (m)
    NodeKind kind = NodeKind::Free;
    double fixedHead = 0.0;  // H of a fixed node (m)
    double rainWidth = 0.0;  // horizontal width (m) over which a switching node takes rain
    bool exude = false;      // whether a switching node may let water out
};

/// A linear triangle (three corners) or a bilinear quadrilateral (four), its nodes anticlockwise.
struct Element {
    int material = 0;
    std::array<int, 4> nodes{};
    int corners = 3;

    size_t Count() const { return corners == 4 ? 4 : 3; }
};

enum class AnalysisMode { Steady = 1, Transient = 2 };

/// Rain of `rate` (m/T per metre of horizontal width) from the previous pair's time (or 0) to `time`.
struct RainPoint {
    double time = 0.0;
    double rate = 0.0;
};

/// How the solver iterates and what it keeps.
struct SolverSettings {
    AnalysisMode mode = AnalysisMode::Transient;
    double tolerance = 1e-3;  // m of pressure head
    int maxIterations = 50;
    double smallestStep = 0.01;  // T
    double largestStep = 1.0;    // T
    int waterRule = 0;
    double saturatedDistance = 0.0;   // m
    std::vector<double> outputTimes;  // T, ascending
    std::vector<RainPoint> rain;
};

/// The whole seepage model that the solver works on: the contents of a .nSFD file.
struct Model {
    SolverSettings settings;
    std::vector<Material> materials;
    std::vector<Node> nodes;
    std::vector<Element> elements;
};

/// Volumes per metre of section since the start of a run (m²).
struct Volumes {
    double storage = 0.0;       // water gained by the ground
    double rain = 0.0;          // rain that fell on the ground
    double infiltration = 0.0;  // rain that entered it
    double runoff = 0.0;        // rain that ran off
    double outflow = 0.0;       // net water that left through seepage faces and fixed heads
};

/// The state at one output time.
struct Record {
    double time = 0.0;
    std::vector<double> head;      // H per node (m)
    std::vector<double> pressure;  // ψ per node (m)
    std::vector<double> flow;      // inflow at a head node, applied flux elsewhere (m²/T)
    std::vector<double> vx, vy;    // Darcy velocity per element (m/T)
    Volumes volumes;
};

}  // namespace seepage
