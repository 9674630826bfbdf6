#include "platform/calc/slices/slice.h"

#include <algorithm>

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
