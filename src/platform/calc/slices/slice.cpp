#include "platform/calc/slices/slice.h"

#include "platform/input/units/unit_filter.h"

double CSlice::GetWidth() const {
    return CUnitFilter::RoundUnit(m_body.Width(), UnitKind::SliceWidth);
}

SideLevels CSlice::GetTopY() const {
    return m_divisions.empty() ? SideLevels{} : SideLevels{m_divisions.front().leftY, m_divisions.front().rightY};
}
