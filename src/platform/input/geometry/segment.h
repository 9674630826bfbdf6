#pragma once

#include <optional>
#include <vector>

#include "platform/input/geometry/point.h"

/// An arc of the lower half of a circle, as slip surfaces have them. It runs counter-clockwise, which there is
/// from left to right: pi <= startAngle <= endAngle <= 2 pi.
struct CArc {
    CDPoint centre;
    double radius = 0.0;
    double startAngle = 0.0;  ///< Radians from +x, of the left end.
    double endAngle = 0.0;    ///< Radians from +x, of the right end.

    /// The arc between two points of the circle's lower half, given in either order.
    static CArc Between(const CDPoint& centre, double radius, const CDPoint& a, const CDPoint& b);

    CDPoint PointAt(double angle) const;

    /// The elevation of the circle's lower half at x; the centre's elevation beyond the circle.
    double GetY(double x) const;
    double GetLength() const { return radius * (endAngle - startAngle); }
    bool IsSameCircle(const CArc& other) const;
};

/// One segment of a shape: straight, or an arc between the same two points.
struct Segment {
    CDPoint from;
    CDPoint to;
    const CArc* arc = nullptr;  ///< Borrowed from the shape; null on a straight segment.

    /// Whether both ends are set.
    bool IsValid() const { return from.IsValidPoint() && to.IsValidPoint(); }
    ValueRange GetRangeX() const { return ValueRange::Between(from.x, to.x); }
    double GetLength() const { return arc ? arc->GetLength() : Hypot(from, to); }

    /// The lowest point, which on an arc may lie between the ends.
    CDPoint Bottom() const;

    /// The elevation at an x within GetRangeX; that of `from` on a vertical segment.
    double GetY(double x) const;

    /// The point after this fraction (0 to 1) of the length.
    CDPoint PointAt(double fraction) const;

    /// The fraction (0 to 1) of the length at which the segment comes nearest to `point`.
    double FractionNear(const CDPoint& point) const;
    CDPoint NearestPoint(const CDPoint& point) const { return PointAt(FractionNear(point)); }

    /// Appends the points at which the straight segment a-b meets this one. An end that stops short of the other
    /// segment by no more than `tolerance` meets it; where the two run together, both ends of that stretch count.
    void AppendCrossings(const CDPoint& a, const CDPoint& b, double tolerance, std::vector<CDPoint>& crossings) const;
};

/// How two straight segments lie to each other.
enum class CrossKind {
    Parallel = 0,  ///< Also when a segment has no length.
    Apart = 1,     ///< Their lines meet outside both segments.
    OnOne = 2,     ///< Their lines meet on one of the segments only.
    Crossing = 3,  ///< The segments cross or touch.
};

/// The answer of CrossLL.
struct LineCrossing {
    CrossKind kind = CrossKind::Parallel;
    CDPoint point;  ///< Where the two lines meet; not set when they are parallel.

    bool IsCrossing() const { return kind == CrossKind::Crossing; }
};

/// Crosses the segment a1-a2 with the segment b1-b2, each taken as `tolerance` longer at both ends.
LineCrossing CrossLL(const CDPoint& a1, const CDPoint& a2, const CDPoint& b1, const CDPoint& b2, double tolerance);
