#include "common/dialogs/repeate_strength_dlg.h"

#include <algorithm>

#include "platform/input/model/condition_list.h"
#include "platform/ui/prompts.h"

namespace {

/// The strength types of the radio buttons, in their order.
constexpr StrengthType kChoices[] = {StrengthType::Stratum, StrengthType::StratumNoCohesion, StrengthType::Specified1,
                                     StrengthType::Specified2};
constexpr int kFirstSpecified = 2;

}  // namespace

CRepeateStrengthDlg::CRepeateStrengthDlg(CWnd* parent) : CDialog(parent, "すべり面強度") {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetLayout(ui::Column{
        ui::Group{"全ての円弧のすべり面強度", m_choice},
        m_note,
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void CRepeateStrengthDlg::SetData(StrengthType type, const CConditionList& list) {
    m_type = type;
    m_changed = false;
    const auto caption = [&](const char* name, const Strength& strength) {
        return Format("%s  (Ｃ=%s　φ=%s)", name,
                      CUnitFilter::ValidValStr(strength.cohesion, UnitKind::Cohesion).c_str(),
                      CUnitFilter::ValidValStr(strength.phi, UnitKind::FrictionAngle).c_str());
    };
    m_choice[2].SetWindowText(caption("指定値１", list.specifiedStrengths[0]));
    m_choice[3].SetWindowText(caption("指定値２", list.specifiedStrengths[1]));
}

void CRepeateStrengthDlg::SetResidual(bool residual, std::string_view note) {
    m_residual = residual;
    m_note.SetWindowText(residual ? note : std::string_view{});
}

void CRepeateStrengthDlg::OnInitDialog() {
    const auto* found = std::find(std::begin(kChoices), std::end(kChoices), m_type);
    m_choice.SetValue(found == std::end(kChoices) ? ui::kNoChoice : static_cast<int>(found - std::begin(kChoices)));
    m_note.ShowWindow(m_residual);
    for (int i = kFirstSpecified; i < m_choice.GetCount(); ++i) {
        m_choice[i].EnableWindow(!m_residual);
    }
}

StrengthType CRepeateStrengthDlg::Chosen() const {
    const int index = m_choice.GetValue();
    return index == ui::kNoChoice ? m_type : kChoices[index];
}

void CRepeateStrengthDlg::OnOK() {
    const StrengthType chosen = Chosen();
    if (m_residual && (chosen == StrengthType::Specified1 || chosen == StrengthType::Specified2)) {
        ui::MessageBox("残留強度を指定したときは、指定値を選べません。");
        return;
    }
    if (chosen == m_type) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!m_confirmation.Agrees()) {
        return;
    }
    m_type = chosen;
    m_changed = true;
    EndDialog(IDOK);
}

CRepeateCrackDlg::CRepeateCrackDlg(CWnd* parent) : CDialog(parent, "亀裂の設定"), m_lineSheet(PointTable()) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetLayout(ui::Column{
        m_crack,
        ui::Group{"亀裂深さ",
                  ui::Column{
                      m_kind[0],
                      ui::Indent{m_lineSheet},
                      ui::Row{m_kind[1], m_depth, "m"},
                      m_kind[2],
                  }},
        ui::Row{"亀裂内の水深", m_waterDepth, "m"},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_crack.OnChange([this] { UpdateEnable(); });
    m_kind.OnChange([this] { UpdateEnable(); });
}

void CRepeateCrackDlg::SetData(CRepStrengthKey& strength, CrackDepthSetting& depth) {
    m_strength = &strength;
    m_setting = &depth;
}

void CRepeateCrackDlg::OnInitDialog() {
    m_crack.SetValue(m_strength->crack);
    m_kind.SetValue(static_cast<int>(m_setting->kind));
    m_depth.SetValue(m_setting->depth);
    m_waterDepth.SetValue(m_strength->crackWaterDepth);
    m_line = m_setting->line;
    m_lineSheet.Bind(m_line);
    UpdateEnable();
}

void CRepeateCrackDlg::UpdateEnable() {
    const bool crack = m_crack.GetValue();
    m_kind.EnableWindow(crack);
    m_lineSheet.EnableWindow(crack && m_kind.GetValue() == static_cast<int>(CrackDepthKind::Line));
    m_depth.EnableWindow(crack && m_kind.GetValue() == static_cast<int>(CrackDepthKind::Depth));
    m_waterDepth.EnableWindow(crack);
}

CrackDepthSetting CRepeateCrackDlg::Shown() const {
    CrackDepthSetting shown = *m_setting;
    shown.kind = static_cast<CrackDepthKind>(m_kind.GetValue());
    // What the other kinds hold is kept for the next time they are chosen.
    shown.depth = m_depth.GetValue();
    shown.line = CompletePoints(m_line);
    return shown;
}

void CRepeateCrackDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    const CrackDepthSetting setting = Shown();
    CRepStrengthKey strength = *m_strength;
    strength.crack = m_crack.GetValue();
    strength.crackWaterDepth = SetOr(m_waterDepth.GetValue(), 0.0);
    if (strength.crack) {
        if (const CString refusal = setting.Check(); !refusal.empty()) {
            ui::MessageBox(refusal);
            return;
        }
    }
    if (strength == *m_strength && setting == *m_setting) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!m_confirmation.Agrees()) {
        return;
    }
    *m_strength = strength;
    *m_setting = setting;
    EndDialog(IDOK);
}
