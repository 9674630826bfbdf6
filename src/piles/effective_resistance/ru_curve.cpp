#include "piles/effective_resistance/ru_curve.h"

#include <algorithm>

RuCurve::RuCurve(const Point2DArray& leftToRight, bool toeOnLeft) : m_toeOnLeft(toeOnLeft) {
    constexpr double kRepeatedPointDistance = 1e-9;
    for (const Point2D& point : leftToRight) {
        if (point.IsDefined()) {
            m_line.Add(point.x, point.y);
        }
    }
    m_line.DelSamePoint(kRepeatedPointDistance);
}

ValueRange RuCurve::GetRangeY() const {
    return m_line.IsEmpty() ? ValueRange{} : ValueRange{m_line.Bottom().y, m_line.Top().y};
}

std::vector<double> RuCurve::FindCrossings(double ru) const {
    std::vector<double> crossings = m_line.GetAllX(ru);
    if (!m_toeOnLeft) {
        std::ranges::reverse(crossings);
    }
    return crossings;
}
