#include "geotextile/checks/geotext_calc_siki_dlg.h"

#include <algorithm>

#include "common/dialogs/explanation_dlgs.h"
#include "platform/ui/prompts.h"

CGeotextCalcSikiDlg::CGeotextCalcSikiDlg(CWnd* parent) : CDialog(parent, "計算式の選択") {
    SetLayout(ui::Column{
        ui::Group{"計算条件", ui::Row{m_quakeRadio[0], m_quakeRadio[1], m_quakeRadio[2]}},
        ui::Group{"計算式",
                  ui::Row{ui::Column{m_formulaRadio[0], m_formulaRadio[1], m_formulaRadio[2], m_formulaRadio[3]},
                          ui::Stretch{}, m_explainTakuchi}},
        ui::Group{"必要抑止力", ui::Row{ui::Column{m_prRadio[0], m_prRadio[1]}, ui::Stretch{}, m_explainPr}},
        ui::Group{"間隙水圧", ui::Row{m_poreRadio[0], m_poreRadio[1]}},
        ui::Row{"水平震度係数　　Kh =", m_khField, ui::Stretch{}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_quakeRadio.OnChange([this] { UpdateKh(); });
    m_explainTakuchi.normalColors = {.background = 0xD0FF70, .text = 0x400000};
    m_explainTakuchi.OnClick([this] { CRefTakuchiCalc2Dlg(this).DoModal(); });
    m_explainPr.OnClick([this] { CRefPrDlg(this).DoModal(); });
}

namespace {
constexpr Formula kFormulas[] = {Formula::Fellenius, Formula::FelleniusNorin, Formula::FelleniusRevise,
                                 Formula::FelleniusReviseUB};
}

void CGeotextCalcSikiDlg::SetData(const CRepeateKey& key) {
    m_key = key;
    m_quake = static_cast<int>(key.GetQuake());
    const auto* found = std::ranges::find(kFormulas, key.formula);
    m_formulaIndex = found == std::end(kFormulas) ? -1 : static_cast<int>(found - std::begin(kFormulas));
    m_prForm = key.prForm == PrForm::AddToResistance ? 0 : 1;
    m_poreWater = key.poreWater ? 1 : 0;
    m_kh = key.kh;
}

void CGeotextCalcSikiDlg::GetData(CRepeateKey& key) const {
    key.SetQuake(static_cast<QuakeMode>(m_quake));
    if (m_formulaIndex >= 0) {
        key.formula = kFormulas[m_formulaIndex];
    }
    key.poreWater = m_poreWater == 1;
    key.prForm = m_prForm == 1 ? PrForm::TakeFromDriving : PrForm::AddToResistance;
    key.kh = m_kh;
}

void CGeotextCalcSikiDlg::OnInitDialog() {
    m_quakeRadio.SetValue(m_quake);
    m_formulaRadio.SetValue(m_formulaIndex);
    m_prRadio.SetValue(m_prForm);
    m_poreRadio.SetValue(m_poreWater);
    m_khField.SetValue(m_kh);
    UpdateKh();
}

void CGeotextCalcSikiDlg::UpdateKh() {
    m_khField.EnableWindow(m_quakeRadio.GetValue() != 0);
}

bool CGeotextCalcSikiDlg::IsChanged() const {
    CRepeateKey edited = m_key;
    GetData(edited);
    return edited.GetQuake() != m_key.GetQuake() || edited.formula != m_key.formula ||
           edited.poreWater != m_key.poreWater || edited.prForm != m_key.prForm || !(edited.kh == m_key.kh);
}

void CGeotextCalcSikiDlg::OnOK() {
    m_quake = m_quakeRadio.GetValue();
    m_formulaIndex = m_formulaRadio.GetValue();
    m_prForm = m_prRadio.GetValue();
    m_poreWater = m_poreRadio.GetValue();
    m_kh = m_khField.GetValue();
    if (m_formulaIndex < 0) {
        ui::MessageBox("計算式が選択されていません。", {.icon = ui::MessageIcon::None});
        return;
    }
    // Only a real change is written back and clears the results.
    EndDialog(IsChanged() ? IDOK : IDCANCEL);
}
