// The simplified check by installation order: the anchors on the case's own slip surface.

#include <cmath>

#include "platform/base/angle.h"
#include "platform/cad/grp_save.h"
#include "platform/calc/anchor/anchor_data.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// The free-length margin turns into a length along the anchor with this value of π, and an anchor that is nearly
/// parallel to the slip surface (sine below the limit) takes a thousand times the margin.
constexpr double kMarginPi = 3.1415926536;
constexpr double kLeastSine = 0.001;
constexpr double kParallelFactor = 1000.0;

/// A length that reaches any slip surface of a section, to find where an anchor of unknown free length meets it.
constexpr double kSearchLength = 1e6;

}  // namespace

double CAnchorData::UnroundedFreeLength(const CAnchor& anchor) const {
    if (!anchor.ReachesSlipSurface() || !anchor.head.IsValidPoint() || !anchor.crossing.IsValidPoint() ||
        !AllSet(anchor.resultNormal.beta, freeMargin)) {
        return kNotSet;
    }
    const double sine = std::sin(std::abs(anchor.resultNormal.beta * kMarginPi / 180));
    const double margin = sine >= kLeastSine ? freeMargin / sine : freeMargin * kParallelFactor;
    return std::hypot(anchor.crossing.x - anchor.head.x, anchor.crossing.y - anchor.head.y) + margin;
}

double CAnchorData::RequiredFreeLength(const CAnchor& anchor) const {
    const double length = UnroundedFreeLength(anchor);
    return isvalids(freeRounding) && freeRounding > 0.0 ? CUnitFilter::GetRoundUpByValue(length, freeRounding) : length;
}

void CAnchorData::Refresh_AllAnchorGeoInfoVerSimplified(const CSpSlideFace* slipSurface, const CCase* onCase) {
    const CCase* analysisCase = onCase ? onCase : m_case;
    for (CAnchor& anchor : m_calc) {
        anchor.ClearResults();
        anchor.simplified = {};
        anchor.simplified.count = -1;  // not calculated
        anchor.forceMode = designLoad == 0 ? 0 : 1;
        anchor.tDirect = model.tDirect;
        anchor.tendonSettings = model.tendonSettings;
        anchor.tanPhi = tanPhi;
    }
    CSliceList slices;
    if (!m_list || !analysisCase ||
        slices.SetSliceArray(*m_list, *analysisCase, nullptr, nullptr, slipSurface) != CalcFault::None) {
        return;
    }
    const SlidingMass& mass = slices.GetMass();
    const Stability plain = CalculateStability(*m_list, *analysisCase, {.slipSurface = slipSurface});
    const ElementSettings settings = GetElementSettings();

    // Where each anchor meets the slip surface decides its required free length, which in turn decides whether the
    // crossing lies in the free length or in the body.
    std::vector<CAnchor> probes = m_calc;
    for (CAnchor& probe : probes) {
        if (probe.freeLengthEntered == 0) {
            probe.lengthFree = kSearchLength;
        }
    }
    bool sound = true;
    const std::vector<ElementOutcome> probed = PlaceElements(probes, settings, mass, false, nullptr, sound);
    for (std::size_t i = 0; i < m_calc.size(); ++i) {
        CAnchor& anchor = m_calc[i];
        if (anchor.freeLengthEntered != 0) {
            continue;
        }
        CAnchor located = anchor;
        StoreOutcome(located, probed[i], false);
        anchor.lengthFree = RequiredFreeLength(located);
    }

    const std::vector<ElementOutcome> placed = PlaceElements(m_calc, settings, mass, false, nullptr, sound);
    for (std::size_t i = 0; i < m_calc.size(); ++i) {
        CAnchor& anchor = m_calc[i];
        StoreOutcome(anchor, placed[i], false);
        const double length = anchor.GetL();
        if (anchor.head.IsValidPoint() && AllSet(length, anchor.theta)) {
            const double theta = ToRadians(anchor.theta);
            anchor.tip = {anchor.head.x + (mass.risesToRight ? 1 : -1) * length * std::cos(theta),
                          anchor.head.y - length * std::sin(theta)};
        }
        anchor.simplified.s = plain.totals.resisting;
        anchor.simplified.t = plain.totals.driving;
        anchor.simplified.fsNone = plain.result.fs;
    }
    Calc_Td();
}

void CAnchorData::CreateArrayDataFromEditingArea(std::vector<CAnchor*>& list) {
    Refresh_AllAnchorGeoInfoVerSimplified();
    list.clear();
    for (CAnchor& anchor : m_calc) {
        list.push_back(&anchor);
    }
}

bool CAnchorData::DXFSave(CGrpSave& cad) const {
    bool written = true;
    cad.SetLayer(cad::Layer::Reinforcement);
    // At a step of the checks by order and by construction the anchors still to come are dashed, as the view draws
    // them faint.
    const bool stepped = (calcMode == static_cast<int>(AnchorCalcMode::ByOrder) ||
                          calcMode == static_cast<int>(AnchorCalcMode::TopDown)) &&
                         activeNum >= 0;
    for (std::size_t i = 0; i < m_calc.size(); ++i) {
        const CAnchor& anchor = m_calc[i];
        if (!anchor.IsInUse() || !anchor.head.IsValidPoint() || !anchor.tip.IsValidPoint()) {
            continue;
        }
        const bool toCome = stepped && static_cast<long>(i) >= activeNum;
        cad.SetLineStyle(toCome ? cad::LineStyle::Dash : cad::LineStyle::Solid);
        const double length = anchor.GetL();
        const cad::Point head{anchor.head.x, anchor.head.y};
        const cad::Point tip{anchor.tip.x, anchor.tip.y};
        if (toCome || !AllSet(length, anchor.lengthFree) || !(length > 0.0)) {
            written = cad.WriteLine(head, tip) && written;
            continue;
        }
        const double share = anchor.lengthFree / length;
        const cad::Point bodyStart{head.x + share * (tip.x - head.x), head.y + share * (tip.y - head.y)};
        written = cad.WriteLine(head, bodyStart) && written;
        // The body is drawn thick in the view; here it is a closed outline of the same width as the grout, 0.2 m.
        constexpr double kBodyWidth = 0.2;
        const double dx = tip.x - bodyStart.x;
        const double dy = tip.y - bodyStart.y;
        const double bodyLength = std::hypot(dx, dy);
        if (!(bodyLength > 0.0)) {
            continue;
        }
        const double nx = -dy / bodyLength * kBodyWidth / 2;
        const double ny = dx / bodyLength * kBodyWidth / 2;
        const cad::Point outline[] = {{bodyStart.x + nx, bodyStart.y + ny},
                                      {tip.x + nx, tip.y + ny},
                                      {tip.x - nx, tip.y - ny},
                                      {bodyStart.x - nx, bodyStart.y - ny}};
        written = cad.WritePolygon(outline) && written;
    }
    return written;
}
