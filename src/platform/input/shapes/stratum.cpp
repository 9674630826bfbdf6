#include "platform/input/shapes/stratum.h"

#include "platform/base/archive.h"

std::unique_ptr<CShape> CSpStratum::Copy() const {
    return std::make_unique<CSpStratum>(*this);
}

void CSpStratum::SetPropPtr(int index, std::shared_ptr<const CStratumProp> prop) {
    m_propIndex = index;
    m_prop = std::move(prop);
}

void CSpStratum::Serialize(CArchive& ar) {
    CPolygon::Serialize(ar);
    int index = m_propIndex;
    ar.Exchange(index);
    if (ar.IsLoading()) {
        ar.Require(index >= kNewGround, "地層の番号が範囲外です");
        SetPropPtr(index, nullptr);
    }
}

std::unique_ptr<CShape> CSpStratumLine::Copy() const {
    return std::make_unique<CSpStratumLine>(*this);
}
