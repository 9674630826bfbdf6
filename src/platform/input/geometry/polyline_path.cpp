#include "platform/input/geometry/polyline_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

PolylinePath::PolylinePath(const std::vector<CDPoint>& points) {
    for (const CDPoint& point : points) {
        if (!point.IsValidPoint()) {
            continue;
        }
        m_distances.push_back(m_points.empty() ? 0.0
                                               : m_distances.back() + std::hypot(point.x - m_points.back().x,
                                                                                 point.y - m_points.back().y));
        m_points.push_back(point);
    }
}

double PolylinePath::DistanceOf(const CDPoint& point) const {
    if (m_points.empty() || !point.IsValidPoint()) {
        return kNotSet;
    }
    double best = 0.0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const CDPoint& a = m_points[i];
        const CDPoint& b = i + 1 < m_points.size() ? m_points[i + 1] : a;
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double t =
            length > 0.0
                ? std::clamp(((point.x - a.x) * (b.x - a.x) + (point.y - a.y) * (b.y - a.y)) / (length * length), 0.0,
                             1.0)
                : 0.0;
        const double gap = std::hypot(a.x + t * (b.x - a.x) - point.x, a.y + t * (b.y - a.y) - point.y);
        if (gap < nearest) {
            nearest = gap;
            best = m_distances[i] + t * length;
        }
    }
    return best;
}

CDPoint PolylinePath::PointAt(double distance) const {
    if (m_points.empty() || !isvalids(distance) || distance < -kRoundOff || distance > Length() + kRoundOff) {
        return {};
    }
    const double at = std::clamp(distance, 0.0, Length());
    const auto after = std::upper_bound(m_distances.begin(), m_distances.end(), at);
    if (after == m_distances.end()) {
        return m_points.back();
    }
    const std::size_t i = static_cast<std::size_t>(after - m_distances.begin());
    const CDPoint& a = m_points[i - 1];
    const CDPoint& b = m_points[i];
    const double t = (at - m_distances[i - 1]) / (m_distances[i] - m_distances[i - 1]);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}
