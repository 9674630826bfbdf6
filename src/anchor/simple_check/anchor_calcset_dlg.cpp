#include "anchor/simple_check/anchor_calcset_dlg.h"

#include <cmath>

#include "anchor/reference/reference_dlgs.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/units/unit_filter.h"

namespace {

constexpr double kPi = 3.1415926536;

double TanPhiOf(double phi) {
    return isvalids(phi) ? CUnitFilter::RoundUnit(std::tan(phi / 180.0 * kPi), UnitKind::TanPhi) : kNotSet;
}

double PhiOf(double tanPhi) {
    return isvalids(tanPhi) ? CUnitFilter::RoundUnit(std::atan(tanPhi) / kPi * 180.0, UnitKind::FrictionAngle)
                            : kNotSet;
}

/// The friction angle that the slip surface of the case shears with when it is one for the whole surface: that of the
/// case's strength set, or of one specified strength. Not set for a surface that also runs through strata, or mixes.
double DefaultPhi(const CAnchorData& data) {
    const CConditionList* list = data.GetpDATA();
    const CCase* analysisCase = data.GetCase();
    const CSpSlideFace* face = list && analysisCase ? analysisCase->GetActiveSlideFace(*list) : nullptr;
    if (!face) {
        return kNotSet;
    }
    const int code = face->IsIncludeTisoti() ? 0
                                             : (face->IsIncludeRev() ? 1 : 0) + (face->IsIncludeSiteiti(0) ? 2 : 0) +
                                                   (face->IsIncludeSiteiti(1) ? 4 : 0);
    switch (code) {
        case 1: {
            const int id = analysisCase->GetCFID(*list);
            return id > 0 ? list->GetF(id) : kNotSet;
        }
        case 2: return list->specifiedStrengths[0].phi;
        case 4: return list->specifiedStrengths[1].phi;
        default: return kNotSet;
    }
}

}  // namespace

CAnchorCalcsetDlg::CAnchorCalcsetDlg() {
    m_gradient[3].ShowWindow(false);
    SetLayout(ui::Column{
        ui::Group{"すべり面勾配", ui::Row{m_gradient[0], m_gradient[1], m_gradient[2], m_alphaName, m_alpha,
                                          m_alphaUnit, m_gradient[3], ui::Stretch{}}},
        ui::Group{"安定計算式", ui::Column{m_formula[0], m_formula[1]}},
        ui::Group{"抑止効果", ui::Row{m_effect[0], m_effect[1], m_effect[2], ui::Stretch{}},
                  ui::Row{m_phiName, m_phi, m_phiUnit, m_tanPhiName, m_tanPhi, ui::Stretch{}}},
        ui::Group{"アンカーの設計荷重",
                  ui::Row{m_designLoad[0], m_tdName, m_td, m_tdUnit, m_designLoad[1], m_about, ui::Stretch{}}},
        ui::Stretch{},
        ui::Row{ui::Stretch{}, m_back, m_next},
    });
    for (ui::RadioGroup* group : {&m_gradient, &m_effect, &m_designLoad}) {
        group->OnChange([this] { CommonControlAction(); });
    }
    m_phi.OnKillFocus([this] { OnPhi(); });
    m_tanPhi.OnKillFocus([this] { OnTanPhi(); });
    m_about.OnClick([this] { CAboutDesignLoadDlg(this).DoModal(); });
    m_next.OnClick([this] { OnNext(); });
    m_back.OnClick([this] {
        if (m_showPage) {
            m_showPage(m_stagedCut ? 1 : 0);
        }
    });
}

void CAnchorCalcsetDlg::ControlInitialize() {
    if (!m_data) {
        return;
    }
    // The choice per anchor is never offered here: a design that holds it, as a new one does, shows the first.
    const int gradient = m_data->inclinationMode;
    SetRadioKobaiChoice(gradient >= 0 && gradient <= 2 ? gradient : 0);
    m_alpha.SetValue(m_data->inclinationAngle);
    SetRadioSikiChoice(m_data->fsFormula);
    if (!isvalids(m_data->tanPhi)) {
        m_data->tanPhi = TanPhiOf(DefaultPhi(*m_data));
    }
    SetRadioKokaChoice(m_data->effect);
    m_tanPhi.SetValue(CUnitFilter::RoundUnit(m_data->tanPhi, UnitKind::TanPhi));
    m_phi.SetValue(PhiOf(m_data->tanPhi));
    SetRadioTdChoice(m_data->designLoad);
    m_td.SetValue(m_data->model.tDirect);
    CommonControlAction();
}

void CAnchorCalcsetDlg::GetData(CAnchorData* target) const {
    target->inclinationMode = GetRadioKobaiChoice();
    target->inclinationAngle = m_alpha.GetValue();
    target->fsFormula = GetRadioSikiChoice();
    target->effect = GetRadioKokaChoice();
    target->tanPhi = m_tanPhi.GetValue();
    target->designLoad = GetRadioTdChoice();
    target->model.tDirect = m_td.GetValue();
}

void CAnchorCalcsetDlg::CommonControlAction() {
    const bool alpha = GetRadioKobaiChoice() == 2;
    const bool friction = GetRadioKokaChoice() != 0;
    const bool direct = GetRadioTdChoice() != 1;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&m_alphaName, &m_alpha, &m_alphaUnit}) {
        control->EnableWindow(alpha);
    }
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&m_phiName, &m_phi, &m_phiUnit, &m_tanPhiName, &m_tanPhi}) {
        control->EnableWindow(friction);
    }
    for (ui::Control* control : std::initializer_list<ui::Control*>{&m_tdName, &m_td, &m_tdUnit}) {
        control->EnableWindow(direct);
    }
}

void CAnchorCalcsetDlg::OnPhi() {
    m_tanPhi.SetValue(TanPhiOf(m_phi.GetValue()));
}

void CAnchorCalcsetDlg::OnTanPhi() {
    m_phi.SetValue(PhiOf(m_tanPhi.GetValue()));
}

void CAnchorCalcsetDlg::OnNext() {
    if (!m_showPage) {
        return;
    }
    CAnchorData scratch;
    GetData(&scratch);
    const bool direct = scratch.designLoad == 0;
    if (m_stagedCut) {
        m_showPage(direct ? 4 : 3);
    } else {
        m_showPage(direct ? 3 : 2);
    }
}

bool CAnchorCalcsetDlg::IsCheckData(CString& text) const {
    text = "(計算設定)";
    CAnchorData scratch;
    GetData(&scratch);
    if ((scratch.inclinationMode == 2 && !isvalids(scratch.inclinationAngle)) ||
        (scratch.effect != 0 && (!isvalids(m_phi.GetValue()) || !isvalids(scratch.tanPhi))) ||
        (scratch.designLoad == 0 && !isvalids(scratch.model.tDirect))) {
        return false;
    }
    text = "";
    return true;
}
