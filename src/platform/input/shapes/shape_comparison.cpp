#include <algorithm>

#include "platform/input/shapes/shape.h"

namespace {

bool RunsAlong(const CDPoint& from, const CDPoint& to, const CShape& line) {
    return line.IsOnLine(from) && line.IsOnLine(to) && line.IsOnLine((from + to) / 2);
}

/// The vertices of `line` and those of `other` that lie on it, in the order of `line`. Two polylines can only part
/// at one of these.
std::vector<CDPoint> PartingCandidates(const CShape& line, const CShape& other) {
    struct Station {
        int segment;
        double distance;
        CDPoint point;
    };
    std::vector<Station> stations;
    for (int i = 0; i < line.GetSize(); ++i) {
        stations.push_back({i, 0.0, line.GetAt(i)});
    }
    for (const CDPoint& point : other.GetPoints()) {
        if (line.IsOnLine(point)) {
            const int segment = line.GetOnlineNear(point)->index;
            stations.push_back({segment, Hypot(line.GetAt(segment), point), point});
        }
    }
    std::ranges::stable_sort(stations, {}, [](const Station& s) { return std::pair(s.segment, s.distance); });
    std::vector<CDPoint> points;
    for (const Station& station : stations) {
        points.push_back(station.point);
    }
    return points;
}

/// Where both lines have a vertex at a parting, the middle of the two, so that either line reports the same point.
CDPoint SharedVertex(const CDPoint& parting, const CShape& a, const CShape& b) {
    const auto onA = a.FindNearPoint(parting);
    const auto onB = b.FindNearPoint(parting);
    const bool shared = onA && onB && std::max(onA->distance, onB->distance) <= 2 * kOnLineDistance;
    return shared ? (onA->point + onB->point) / 2 : parting;
}

}  // namespace

LineStretch CShape::GetShapeNotOverlapRange(const CShape& other) const {
    CShape line(GetValidPoints());
    line.LeftToRight();
    const std::vector<CDPoint> points = PartingCandidates(line, other);
    LineStretch apart;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!RunsAlong(points[i - 1], points[i], other)) {
            apart = {apart.left.IsValidPoint() ? apart.left : points[i - 1], points[i]};
        }
    }
    return {SharedVertex(apart.left, line, other), SharedVertex(apart.right, line, other)};
}

bool CShape::IsShapeInclusiveRelation(const CShape& before, TerrainChange change) const {
    const Profile earlier = before.GetUpperOutline();
    const Profile later = GetUpperOutline();
    if (!ShareStretchOfX(earlier, later)) {
        return false;
    }
    // The outer of the two lines must be the earlier one everywhere.
    const Profile outer = change == TerrainChange::Cut ? RaiseTo(earlier, later) : LowerTo(earlier, later);
    return !CShape(outer).GetShapeNotOverlapRange(before).left.IsValidPoint();
}
