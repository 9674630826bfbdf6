#include "platform/input/geometry/profile.h"

#include <algorithm>

namespace {

/// Abscissae closer than this (m) are one; so are the two ends of a step that is lower than this.
constexpr double kResolution = 1e-6;

/// What lies of an edge over one interval of x.
struct Span {
    std::size_t edge = 0;  ///< Tells the edges apart.
    CDPoint left;
    CDPoint right;

    double MiddleY() const { return (left.y + right.y) / 2; }
};

/// Where two spans of one interval cross, given that they change places within it.
CDPoint CrossingOf(const Span& a, const Span& b) {
    const double leftGap = a.left.y - b.left.y;
    const double rightGap = a.right.y - b.right.y;
    return Segment{a.left, a.right}.PointAt(std::clamp(leftGap / (leftGap - rightGap), 0.0, 1.0));
}

/// Joins spans from left to right. Only a change of edge makes a vertex.
class ProfileBuilder {
public:
    void Append(const Span& span) {
        if (!m_points.empty() && span.edge == m_lastEdge) {
            m_points.pop_back();
        } else if (m_points.empty() || std::abs(m_points.back().y - span.left.y) > kResolution) {
            m_points.push_back(span.left);
        }
        m_points.push_back(span.right);
        m_lastEdge = span.edge;
    }

    /// Appends `first` up to its crossing with `second`, and `second` from there.
    void AppendCrossed(const Span& first, const Span& second) {
        const CDPoint crossing = CrossingOf(first, second);
        Append({first.edge, first.left, crossing});
        Append({second.edge, crossing, second.right});
    }

    Profile Take() { return std::move(m_points); }

private:
    Profile m_points;
    std::size_t m_lastEdge = 0;
};

/// The highest spans of one interval: at its left end, at its middle and at its right end.
struct HighestSpans {
    Span atLeft;
    Span atMiddle;
    Span atRight;

    void Offer(const Span& span) {
        atLeft = span.left.y > atLeft.left.y ? span : atLeft;
        atMiddle = span.MiddleY() > atMiddle.MiddleY() ? span : atMiddle;
        atRight = span.right.y > atRight.right.y ? span : atRight;
    }

    void AppendTo(ProfileBuilder& builder) const {
        Span middle = atMiddle;
        if (atLeft.left.y > atMiddle.left.y + kResolution) {
            middle.left = CrossingOf(atLeft, atMiddle);
            builder.Append({atLeft.edge, atLeft.left, middle.left});
        }
        if (atRight.right.y > atMiddle.right.y + kResolution) {
            middle.right = CrossingOf(atRight, atMiddle);
            middle.right.x = std::max(middle.right.x, middle.left.x);
            builder.Append(middle);
            builder.Append({atRight.edge, middle.right, atRight.right});
        } else {
            builder.Append(middle);
        }
    }
};

/// The abscissae of all ends, ascending and more than kResolution apart.
std::vector<double> DistinctAbscissae(std::span<const Segment> segments) {
    std::vector<double> all;
    all.reserve(2 * segments.size());
    for (const Segment& segment : segments) {
        all.insert(all.end(), {segment.from.x, segment.to.x});
    }
    std::sort(all.begin(), all.end());
    std::vector<double> distinct;
    for (const double x : all) {
        if (distinct.empty() || x - distinct.back() > kResolution) {
            distinct.push_back(x);
        }
    }
    return distinct;
}

/// Reads a profile interval by interval, from left to right.
class ProfileCursor {
public:
    /// `firstEdge` keeps the edge numbers of two profiles apart.
    ProfileCursor(const Profile& points, std::size_t firstEdge) : m_points(points), m_firstEdge(firstEdge) {}

    /// The span over an interval that holds no vertex; empty outside the profile.
    std::optional<Span> SpanOver(double leftX, double rightX) {
        if (m_points.size() < 2 || leftX < m_points.front().x || rightX > m_points.back().x) {
            return std::nullopt;
        }
        while (m_points[m_index + 1].x < rightX) {
            ++m_index;
        }
        const Segment edge{m_points[m_index], m_points[m_index + 1]};
        return Span{m_firstEdge + m_index, {leftX, edge.GetY(leftX)}, {rightX, edge.GetY(rightX)}};
    }

private:
    const Profile& m_points;
    std::size_t m_firstEdge;
    std::size_t m_index = 0;
};

/// Appends `own`, replaced by `limit` where it lies beyond that: above for the side +1, below for -1.
void AppendLimited(ProfileBuilder& builder, const Span& own, const Span& limit, double side) {
    const double leftExcess = side * (own.left.y - limit.left.y);
    const double rightExcess = side * (own.right.y - limit.right.y);
    if (std::max(leftExcess, rightExcess) <= kRoundOff) {
        builder.Append(own);
    } else if (std::min(leftExcess, rightExcess) >= -kRoundOff) {
        builder.Append(limit);
    } else if (leftExcess > 0.0) {
        builder.AppendCrossed(limit, own);
    } else {
        builder.AppendCrossed(own, limit);
    }
}

Profile Limited(const Profile& line, const Profile& limit, double side) {
    std::vector<double> xs;
    for (const Profile* profile : {&line, &limit}) {
        for (const CDPoint& point : *profile) {
            xs.push_back(point.x);
        }
    }
    std::inplace_merge(xs.begin(), xs.begin() + std::ssize(line), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    ProfileCursor lineCursor(line, 0);
    ProfileCursor limitCursor(limit, line.size());
    ProfileBuilder builder;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (const auto own = lineCursor.SpanOver(xs[i - 1], xs[i])) {
            AppendLimited(builder, *own, limitCursor.SpanOver(xs[i - 1], xs[i]).value_or(*own), side);
        }
    }
    return builder.Take();
}

}  // namespace

Profile UpperOutline(std::span<const Segment> segments) {
    const std::vector<double> xs = DistinctAbscissae(segments);
    if (xs.size() < 2) {
        return {};
    }
    const auto indexOf = [&xs](double x) {
        return static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin()) - 1;
    };

    std::vector<HighestSpans> intervals(xs.size() - 1);
    for (std::size_t edge = 0; edge < segments.size(); ++edge) {
        const Segment& given = segments[edge];
        const auto [left, right] =
            given.from.x < given.to.x ? std::pair(given.from, given.to) : std::pair(given.to, given.from);
        const std::size_t first = indexOf(left.x);
        const std::size_t last = indexOf(right.x);
        const Segment snapped{{xs[first], left.y}, {xs[last], right.y}};
        for (std::size_t i = first; i < last; ++i) {
            intervals[i].Offer({edge, {xs[i], snapped.GetY(xs[i])}, {xs[i + 1], snapped.GetY(xs[i + 1])}});
        }
    }

    ProfileBuilder builder;
    for (const HighestSpans& interval : intervals) {
        if (!interval.atMiddle.left.IsValidPoint()) {
            return {};
        }
        interval.AppendTo(builder);
    }
    return builder.Take();
}

Profile LowerTo(const Profile& line, const Profile& limit) {
    return Limited(line, limit, 1.0);
}

Profile RaiseTo(const Profile& line, const Profile& limit) {
    return Limited(line, limit, -1.0);
}

bool ShareStretchOfX(const Profile& a, const Profile& b) {
    return !a.empty() && !b.empty() && std::min(a.back().x, b.back().x) > std::max(a.front().x, b.front().x);
}
