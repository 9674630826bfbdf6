#include "platform/input/shapes/stratum.h"

#include "platform/base/archive.h"
#include "platform/base/color.h"
#include "platform/input/soils/stratum_prop.h"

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

CString CSpStratum::GetPropString(int index) const {
    switch (index) {
        case 0: return m_prop ? m_prop->layerName : GetName();
        case 1: return m_prop ? m_prop->soilName : CString();
        case 18: return m_prop ? m_prop->seepage.curveName : CString();
        case 19: return m_prop ? m_prop->seepage.curveFile : CString();
        default: return {};
    }
}

double CSpStratum::GetPropValue(int index) const {
    if (!m_prop) {
        return kNotSet;
    }
    switch (index) {
        case 2: return m_prop->gammaSat;
        case 3: return m_prop->gammaT;
        case 4: return m_prop->phi;
        case 5: return m_prop->cohesion;
        case 15: return m_prop->seepage.kx;
        case 16: return m_prop->seepage.ky;
        case 17: return m_prop->seepage.ss;
        case 21: return m_prop->seepage.meshSize1;
        case 22: return m_prop->seepage.meshSize2;
        default: return kNotSet;
    }
}

COLORREF CSpStratum::GetPropColor() const {
    return m_prop ? m_prop->color : kWhite;
}
