#pragma once

#include <string>
#include <vector>

#include "platform/seepage/model.h"

namespace seepage {

/// A stretch of the ground between two points.
struct GroundRange {
    Point a, b;
};

/// One material as the case gives it: k in m/s, Ss in 1/m, and the two curves of its characteristic.
struct SectionMaterial {
    double kx = 0.0, ky = 0.0, ss = 0.0;
    int kind = 0;
    std::vector<Point> curveA, curveB;
};

/// A stratum: the closed outline of the ground it holds, its material and its mesh size (m).
struct SectionStratum {
    int material = 0;
    double size = 0.0;
    std::vector<Point> outline;
};

/// A used drainage layer: the rectangle between two corners, whose material replaces the strata.
struct SectionDrain {
    int material = 0;
    Point a, b;
};

/// A region with its own mesh size: the rectangle between two corners and its two size values.
struct SectionMeshRegion {
    Point a, b;
    double size1 = 0.0, size2 = 0.0;
};

/// The solver input of one case: the contents of a .zps file (docs/seepage-files.md).
struct Section {
    int mode = 2, unit = 2, meshType = 2;
    double tolerance = 1e-3;
    int maxIterations = 50;
    double suctionFloor = -10.0;
    int waterRule = 0;
    double saturatedDistance = 0.0;
    double smallestStep = 0.01, largestStep = 1.0;
    std::vector<double> outputTimes;
    std::vector<RainPoint> rain;  // amounts in mm/T
    bool leftFixed = false, rightFixed = false;
    std::vector<Point> waterLevel, surface;
    int faceMode = 0;
    std::vector<GroundRange> noInfiltration, noExudation;
    std::vector<SectionMaterial> materials;
    std::vector<SectionStratum> strata;
    std::vector<SectionDrain> drains;
    std::vector<SectionMeshRegion> meshRegions;
    std::vector<Point> fixedPoints;
};

Section ReadSectionFile(const std::string& path);
void WriteSectionFile(const std::string& path, const Section& section);

/// A mesh element: its material and three (triangle) or four (quadrilateral) nodes, anticlockwise.
struct MeshElement {
    int material = 0;
    std::vector<int> nodes;
};

/// The mesh of a section (.nELM) and its boundary (.nSSD).
struct Mesh {
    std::vector<Point> nodes;
    std::vector<MeshElement> elements;
};
struct MeshBoundary {
    std::vector<int> surface;  // left to right
    std::vector<int> left;     // bottom up
    std::vector<int> right;    // bottom up
};

Mesh ReadMeshFile(const std::string& path);
void WriteMeshFile(const std::string& path, const Mesh& mesh);
MeshBoundary ReadBoundaryFile(const std::string& path, size_t nodeCount);
void WriteBoundaryFile(const std::string& path, const MeshBoundary& boundary);

}  // namespace seepage
