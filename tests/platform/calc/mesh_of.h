#pragma once

#include <functional>

#include "platform/calc/search/rep_mesh.h"

namespace test {

/// A mesh of 5 × 4 centres 2 and 1 apart from the origin, each with one circle of the Fs that `fs` gives at its
/// centre; no circle where that is not set.
inline CRepMesh MeshOf(const std::function<double(double, double)>& fs) {
    CRepMesh mesh{.centres = {{0, 8, 2}, {0, 3, 1}}};
    for (int i = 0; i < mesh.centres.GetSize(); ++i) {
        const Point2D at = mesh.centres.GetAt(i);
        mesh.firstOfCentre.push_back(static_cast<int>(mesh.circles.size()));
        if (const double value = fs(at.x, at.y); isvalids(value)) {
            CRepMeshPoint& point = mesh.circles.emplace_back();
            point.circle = {at.x, at.y, 10, at.x - 5, at.x + 5};
            point.values[0].fs = value;
            point.centre = i;
        }
    }
    mesh.firstOfCentre.push_back(static_cast<int>(mesh.circles.size()));
    mesh.circleCount = static_cast<int>(mesh.circles.size());
    return mesh;
}

}  // namespace test
