#include "platform/calc/slices/slice.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/input/units/unit_filter.h"

double CSlice::GetWidth() const {
    return CUnitFilter::RoundUnit(m_body.Width(), UnitKind::SliceWidth);
}

SideLevels CSlice::GetTopY() const {
    return m_divisions.empty() ? SideLevels{} : SideLevels{m_divisions.front().leftY, m_divisions.front().rightY};
}

double CSlice::GetKoArea() const {
    if (!m_body.IsOnArc()) {
        return 0.0;
    }
    // The slice is the trapezoid down to the chord and the segment below it.
    const SideLevels top = GetTopY();
    const double trapezoid = m_body.Width() * ((top.left - m_body.leftBaseY) + (top.right - m_body.rightBaseY)) / 2;
    return std::max(m_body.area - trapezoid, 0.0);
}

namespace {

/// Area and first moments of a polygon, by the shoelace sums.
struct Moments {
    double area = 0.0;
    double x = 0.0;  ///< ∫x dA
    double y = 0.0;  ///< ∫y dA
};

Moments OfPolygon(std::initializer_list<Point2D> corners) {
    Moments m;
    const std::vector<Point2D> points(corners);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point2D& a = points[i];
        const Point2D& b = points[(i + 1) % points.size()];
        const double cross = a.x * b.y - b.x * a.y;
        m.area += cross / 2;
        m.x += cross * (a.x + b.x) / 6;
        m.y += cross * (a.y + b.y) / 6;
    }
    return m;
}

/// The circular segment between the chord from `a` to `b` and the lower arc of radius `radius` under it: its area is
/// R²(θ − sin θ)/2 and its centroid lies 4R·sin³(θ/2) / (3(θ − sin θ)) from the circle's centre, θ the angle at the
/// centre.
Moments OfSegmentBelow(const Point2D& a, const Point2D& b, double radius) {
    const double half = a.GetDistance(b) / 2;
    if (!(half > 0.0) || !(radius >= half)) {
        return {};
    }
    const double theta = 2 * std::asin(half / radius);
    const double area = radius * radius * (theta - std::sin(theta)) / 2;
    const double fromCentre = 4 * radius * std::pow(std::sin(theta / 2), 3) / (3 * (theta - std::sin(theta)));
    // The centre lies above the chord, on its perpendicular through the middle.
    const Point2D middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Point2D up{-(b.y - a.y) / (2 * half), (b.x - a.x) / (2 * half)};
    if (up.y < 0.0) {
        up = {-up.x, -up.y};
    }
    const double toCentre = std::sqrt(radius * radius - half * half);
    const Point2D centroid{middle.x + up.x * (toCentre - fromCentre), middle.y + up.y * (toCentre - fromCentre)};
    return {area, area * centroid.x, area * centroid.y};
}

}  // namespace

Point2D CSlice::GetCentroid() const {
    double weight = 0.0;
    double momentX = 0.0;
    double momentY = 0.0;
    const auto add = [&](const Moments& part, double unitWeight) {
        weight += unitWeight * part.area;
        momentX += unitWeight * part.x;
        momentY += unitWeight * part.y;
    };
    const double left = m_body.leftX;
    const double right = m_body.rightX;
    double lowestUnitWeight = 0.0;
    for (std::size_t k = 0; k + 1 < m_divisions.size(); ++k) {
        const DEVY& top = m_divisions[k];
        const DEVY& bottom = m_divisions[k + 1];
        if (!AllSet(top.leftY, top.rightY, bottom.leftY, bottom.rightY)) {
            continue;
        }
        add(OfPolygon({{left, bottom.leftY}, {right, bottom.rightY}, {right, top.rightY}, {left, top.leftY}}),
            top.unitWeight);
        lowestUnitWeight = top.unitWeight;
    }
    if (m_body.IsOnArc()) {
        add(OfSegmentBelow({left, m_body.leftBaseY}, {right, m_body.rightBaseY}, m_body.arcRadius), lowestUnitWeight);
    }
    if (!(weight > 0.0)) {
        return {kNotSet, kNotSet};
    }
    return {momentX / weight, momentY / weight};
}
