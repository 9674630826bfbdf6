#pragma once

#include <vector>

#include "platform/input/geometry/point.h"

/// A polyline measured along its length, as a tape laid on the ground: how far along it a point lies, and which
/// point lies a given distance along it.
class PolylinePath {
public:
    /// The points that are not set are left out.
    explicit PolylinePath(const std::vector<CDPoint>& points);

    double Length() const { return m_distances.empty() ? 0.0 : m_distances.back(); }
    /// The distance from the first point to the point of the path nearest to `point`; not set for an empty path.
    double DistanceOf(const CDPoint& point) const;
    /// The point `distance` along the path from its first point; not set beyond either end (by more than kRoundOff).
    CDPoint PointAt(double distance) const;

private:
    std::vector<CDPoint> m_points;
    std::vector<double> m_distances;  ///< Of each point from the first.
};
