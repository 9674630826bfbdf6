#include "platform/input/shapes/polygon.h"

#include <algorithm>
#include <numeric>

#include "platform/base/archive.h"
#include "platform/input/geometry/region.h"

namespace {

/// The first point at which two edges of the polygon that are not neighbours meet, each shortened by `margin` at both
/// ends; the first is that of the lowest pair of edge indices. Edges are swept by their left ends, so only those that
/// share a range of x are compared and the work grows with the edges, not with their square.
std::optional<CDPoint> FindEdgeMeeting(const CPolygon& polygon, double margin) {
    std::vector<Segment> edges;
    for (int i = 0; i < polygon.GetSegmentCount(); ++i) {
        if (polygon.GetSegment(i).GetLength() > kRoundOff) {
            edges.push_back(polygon.GetSegment(i));
        }
    }
    std::vector<std::size_t> byLeft(edges.size());
    std::iota(byLeft.begin(), byLeft.end(), std::size_t{0});
    std::ranges::sort(byLeft, {}, [&](std::size_t i) { return edges[i].GetRangeX().low; });

    std::optional<std::pair<std::size_t, std::size_t>> first;
    std::optional<CDPoint> meeting;
    std::vector<std::size_t> open;
    for (const std::size_t next : byLeft) {
        const ValueRange covered = edges[next].GetRangeX();
        std::erase_if(open, [&](std::size_t i) { return edges[i].GetRangeX().high < covered.low; });
        for (const std::size_t other : open) {
            const std::pair pair{std::min(next, other), std::max(next, other)};
            const bool neighbours =
                pair.second < pair.first + 2 || (pair.first == 0 && pair.second + 1 == edges.size());
            if (neighbours || (first && *first < pair)) {
                continue;
            }
            const Segment& a = edges[pair.first];
            const Segment& b = edges[pair.second];
            const LineCrossing crossing = CrossLL(a.from, a.to, b.from, b.to, -margin);
            if (crossing.IsCrossing()) {
                first = pair;
                meeting = crossing.point;
            }
        }
        open.push_back(next);
    }
    return meeting;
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
