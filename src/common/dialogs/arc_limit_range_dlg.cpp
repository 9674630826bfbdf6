#include "common/dialogs/arc_limit_range_dlg.h"

CArcLimitRangeDlg::CArcLimitRangeDlg(CWnd* parent) : CDialog(parent, "円弧の制限範囲") {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    SetLayout(ui::Column{
        m_sheet,
        ui::Group{"すべり面頭部のY座標が、掘削標高以下の場合", m_lowHeads},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void CArcLimitRangeDlg::SetData(CRepeateKey& conditions, bool excludeLowHeads) {
    m_conditions = &conditions;
    m_excludedAtFirst = excludeLowHeads;
    m_lowHeads.SetValue(excludeLowHeads ? 1 : 0);
}

void CArcLimitRangeDlg::OnInitDialog() {
    m_sheet.Load(m_conditions->limits);
}

bool CArcLimitRangeDlg::IsChanged() const {
    return m_sheet.IsChanged(m_conditions->limits) || GetExcludeLowHeads() != m_excludedAtFirst;
}

void CArcLimitRangeDlg::OnOK() {
    if (!CheckControls() || !m_sheet.CheckOrder()) {
        return;
    }
    if (!IsChanged()) {
        EndDialog(IDCANCEL);
        return;
    }
    m_conditions->limits = m_sheet.Shown();
    m_excludedAtFirst = GetExcludeLowHeads();
    EndDialog(IDOK);
}

CCalcSetSliderangeDlg::CCalcSetSliderangeDlg(CWnd* parent) : CDialog(parent, "円弧の制限範囲") {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    SetLayout(ui::Column{
        "地表面と交わる円弧の末端と頭部のX座標の範囲を指定します。",
        m_sheet,
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void CCalcSetSliderangeDlg::OnInitDialog() {
    m_sheet.Load(m_conditions->limits);
}

void CCalcSetSliderangeDlg::OnOK() {
    if (!CheckControls() || !m_sheet.CheckOrder()) {
        return;
    }
    if (!m_sheet.IsChanged(m_conditions->limits)) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!m_confirmation.Agrees()) {
        return;
    }
    m_conditions->limits = m_sheet.Shown();
    EndDialog(IDOK);
}
