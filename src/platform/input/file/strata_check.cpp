#include "platform/input/file/strata_check.h"

#include <algorithm>
#include <cmath>

#include "platform/input/shapes/shape_array.h"

namespace {

constexpr double kTolerance = kMisfitDistance + kRoundOff;

/// An edge of a stratum across a vertical strip that has no corner inside it, by its elevations at the two sides.
struct Edge {
    double left = 0.0;
    double right = 0.0;

    double Middle() const { return (left + right) / 2; }
};

/// The soil between two edges in such a strip.
struct Band {
    int stratum = 0;
    Edge bottom;
    Edge top;
};

std::vector<double> CornerAbscissae(const CShapeArray& strata) {
    std::vector<double> xs;
    for (const CSpStratum& stratum : strata) {
        for (const CDPoint& corner : stratum.GetPoints()) {
            xs.push_back(corner.x);
        }
    }
    std::ranges::sort(xs);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

/// An edge of a stratum that is not upright, and the strips that it crosses: those from `first` to before `end`.
struct SpanningEdge {
    int stratum = 0;
    Segment segment;
    size_t first = 0;
    size_t end = 0;
};

/// Every slanted edge of the strata, by the index of the first strip that it crosses.
std::vector<std::vector<SpanningEdge>> EdgesByFirstStrip(const CShapeArray& strata, const std::vector<double>& xs) {
    const auto stripOf = [&](double x) { return static_cast<size_t>(std::ranges::lower_bound(xs, x) - xs.begin()); };
    std::vector<std::vector<SpanningEdge>> edges(xs.size());
    for (int index = 0; index < strata.GetSize(); ++index) {
        const std::vector<CDPoint>& corners = strata.GetAt(index).GetPoints();
        const CDPoint* from = corners.empty() ? nullptr : &corners.back();
        for (const CDPoint& to : corners) {
            if (from->x != to.x) {
                const size_t first = stripOf(std::min(from->x, to.x));
                edges[first].push_back({index, Segment{*from, to}, first, stripOf(std::max(from->x, to.x))});
            }
            from = &to;
        }
    }
    return edges;
}

/// The soil between the edges that cross a strip, from the lowest up. Each stratum's edges pair off from below.
std::vector<Band> BandsIn(const std::vector<SpanningEdge>& crossing, const ValueRange& strip) {
    std::vector<std::pair<int, Edge>> edges;
    edges.reserve(crossing.size());
    for (const SpanningEdge& edge : crossing) {
        edges.emplace_back(edge.stratum, Edge{edge.segment.GetY(strip.low), edge.segment.GetY(strip.high)});
    }
    std::ranges::sort(edges, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.Middle() < b.second.Middle();
    });
    std::vector<Band> bands;
    for (size_t i = 0; i < edges.size();) {
        size_t end = i;
        while (end < edges.size() && edges[end].first == edges[i].first) {
            ++end;
        }
        for (; i + 1 < end; i += 2) {
            bands.push_back({edges[i].first, edges[i].second, edges[i + 1].second});
        }
        i = end;
    }
    std::ranges::sort(bands, {}, [](const Band& band) { return band.bottom.Middle() + band.top.Middle(); });
    return bands;
}

std::optional<StrataMisfit> Compare(const Band& lower, const Band& upper, const ValueRange& strip) {
    const double leftGap = upper.bottom.left - lower.top.left;
    const double rightGap = upper.bottom.right - lower.top.right;
    const bool worseAtLeft = std::abs(leftGap) > std::abs(rightGap);
    const double gap = worseAtLeft ? leftGap : rightGap;

    // The thickness is measured square to the edges.
    const double rise =
        std::min(std::abs(lower.top.right - lower.top.left), std::abs(upper.bottom.right - upper.bottom.left));
    const double thickness = std::abs(gap) * strip.Length() / std::hypot(strip.Length(), rise);
    if (thickness <= kTolerance || lower.stratum == upper.stratum) {
        return std::nullopt;
    }
    return StrataMisfit{gap < 0.0, std::min(lower.stratum, upper.stratum), std::max(lower.stratum, upper.stratum),
                        worseAtLeft ? CDPoint(strip.low, upper.bottom.left) : CDPoint(strip.high, upper.bottom.right)};
}

/// The ranges of x, ascending and apart, that each hold the ends of upright edges within the tolerance of each other.
std::vector<ValueRange> UprightGroups(const CShapeArray& strata) {
    std::vector<double> xs;
    for (const CSpStratum& stratum : strata) {
        for (int i = 0; i < stratum.GetSegmentCount(); ++i) {
            const Segment edge = stratum.GetSegment(i);
            if (edge.GetRangeX().Length() <= kTolerance && std::abs(edge.to.y - edge.from.y) > 10 * kTolerance) {
                xs.insert(xs.end(), {edge.from.x, edge.to.x});
            }
        }
    }
    std::ranges::sort(xs);
    std::vector<ValueRange> groups;
    for (const double x : xs) {
        if (groups.empty() || x > groups.back().low + kTolerance) {
            groups.push_back({x, x});
        }
        groups.back().high = x;
    }
    return groups;
}

}  // namespace

CShapeArray JoinUprightEdges(const CShapeArray& strata) {
    const std::vector<ValueRange> groups = UprightGroups(strata);
    CShapeArray joined;
    for (CSpStratum stratum : strata) {
        std::vector<CDPoint> corners = stratum.GetPoints();
        for (CDPoint& corner : corners) {
            const auto group = std::ranges::lower_bound(groups, corner.x, {}, &ValueRange::high);
            if (group != groups.end() && group->Contains(corner.x)) {
                corner.x = (group->low + group->high) / 2;
            }
        }
        stratum.SetPoints(std::move(corners));
        joined.Add(std::move(stratum));
    }
    return joined;
}

std::optional<StrataMisfit> FindStrataMisfit(const CShapeArray& strata) {
    // The strips are swept from the left, with the edges that cross the current one at hand, so that the work grows
    // with the edges and not with their square.
    const std::vector<double> xs = CornerAbscissae(strata);
    const std::vector<std::vector<SpanningEdge>> starting = EdgesByFirstStrip(strata, xs);
    std::vector<SpanningEdge> crossing;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        std::erase_if(crossing, [i](const SpanningEdge& edge) { return edge.end <= i; });
        crossing.insert(crossing.end(), starting[i].begin(), starting[i].end());
        const ValueRange strip{xs[i], xs[i + 1]};
        if (strip.Length() <= 2 * kOnLineDistance) {
            continue;  // Between corners whose abscissae were rounded differently.
        }
        const std::vector<Band> bands = BandsIn(crossing, strip);
        std::optional<StrataMisfit> hollow;
        for (size_t k = 0; k + 1 < bands.size(); ++k) {
            const std::optional<StrataMisfit> misfit = Compare(bands[k], bands[k + 1], strip);
            if (misfit && misfit->overlaps) {
                return misfit;
            }
            hollow = hollow ? hollow : misfit;
        }
        if (hollow) {
            return hollow;
        }
    }
    return std::nullopt;
}
