#include "platform/input/shapes/topograph.h"

std::unique_ptr<CShape> CSpTopograph::Copy() const {
    return std::make_unique<CSpTopograph>(*this);
}

std::optional<CSpTopograph> CSpTopograph::CreateLevelLine(const CShape& floor, double level) const {
    const Profile lowest = floor.GetUpperOutline();
    if (lowest.empty() || !isvalids(level)) {
        return std::nullopt;
    }
    const Profile levelLine{{lowest.front().x, level}, {lowest.back().x, level}};
    return m_strata.CutPolyWithLine(CShape(RaiseTo(levelLine, lowest))).CreateTopoFromStratum();
}

void CSpTopograph::Serialize(CArchive& ar) {
    CShape::Serialize(ar);
    m_strata.Serialize(ar);
}
