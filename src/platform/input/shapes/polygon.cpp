#include "platform/input/shapes/polygon.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/input/geometry/region.h"

namespace {

/// The first point at which two edges of the polygon that are not neighbours meet, each shortened by `margin` at both
/// ends.
std::optional<CDPoint> FindEdgeMeeting(const CPolygon& polygon, double margin) {
    std::vector<Segment> edges;
    for (int i = 0; i < polygon.GetSegmentCount(); ++i) {
        if (polygon.GetSegment(i).GetLength() > kRoundOff) {
            edges.push_back(polygon.GetSegment(i));
        }
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const ValueRange covered = edges[i].GetRangeX();
        for (std::size_t k = i + 2; k < edges.size() - (i == 0 ? 1 : 0); ++k) {
            if (edges[k].GetRangeX().low > covered.high || edges[k].GetRangeX().high < covered.low) {
                continue;
            }
            const LineCrossing crossing = CrossLL(edges[i].from, edges[i].to, edges[k].from, edges[k].to, -margin);
            if (crossing.IsCrossing()) {
                return crossing.point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<CShape> CPolygon::Copy() const {
    return std::make_unique<CPolygon>(*this);
}

double CPolygon::GetArea() const {
    return std::abs(SignedArea(GetValidPoints()));
}

double CPolygon::GetOverlapArea(const CPolygon& other) const {
    return CommonArea(GetValidPoints(), other.GetValidPoints());
}

bool CPolygon::Contains(const CDPoint& point) const {
    bool inside = false;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const Segment edge = GetSegment(i);
        if (edge.IsValid() && (edge.from.x <= point.x) != (edge.to.x <= point.x) && edge.GetY(point.x) > point.y) {
            inside = !inside;
        }
    }
    return GetSize() > 2 && (inside || IsOnLine(point, kRoundOff));
}

std::optional<CDPoint> CPolygon::FindSelfCrossing() const {
    if (const auto crossing = FindEdgeMeeting(*this, kSamePointDistance)) {
        return crossing;
    }
    // An outline that crosses itself at a vertex looks like one that touches itself, but it encloses another area
    // than its corners add up to.
    const bool areasAgree = std::abs(GetOverlapArea(*this) - GetArea()) <= kRoundOff * GetLength();
    return areasAgree ? std::nullopt : FindEdgeMeeting(*this, -kRoundOff);
}

void CPolygon::Serialize(CArchive& ar) {
    CShape::Serialize(ar);
    ar.Exchange(m_paintColor);
}
