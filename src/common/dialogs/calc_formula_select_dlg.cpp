#include "common/dialogs/calc_formula_select_dlg.h"

#include <algorithm>
#include <array>

#include "common/dialogs/explanation_dlgs.h"
#include "platform/ui/prompts.h"

namespace {

/// In the order of the radio buttons.
constexpr std::array kFormulas{Formula::Fellenius, Formula::FelleniusNorin, Formula::FelleniusRevise,
                               Formula::FelleniusReviseUB};

}  // namespace

CCalcFormulaSelectDlg::CCalcFormulaSelectDlg(CWnd* parent) : CDialog(parent, "計算式の選択") {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetLayout(ui::Column{
        ui::Group{"計算式の種類", ui::Row{ui::Column{m_formula}, ui::Stretch{}, m_explainTakuchi}},
        ui::Group{"抑止力の選択", ui::Row{ui::Column{m_prForm}, ui::Stretch{}, m_explainPr}},
        ui::Group{"間隙水圧設定", ui::Row{m_poreWater}},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_explainTakuchi.normalColors = {.background = 0xD0FF70, .text = 0x400000};
    m_explainTakuchi.OnClick([this] { CRefTakuchiCalc2Dlg(this).DoModal(); });
    m_explainPr.OnClick([this] { CRefPrDlg(this).DoModal(); });
}

void CCalcFormulaSelectDlg::SetData(const CRepeateKey& conditions) {
    m_given = conditions;
    const auto offered = std::ranges::find(kFormulas, conditions.formula);
    m_formula.SetValue(offered == kFormulas.end() ? ui::kNoChoice : static_cast<int>(offered - kFormulas.begin()));
    m_prForm.SetValue(static_cast<int>(conditions.prForm));
    m_poreWater.SetValue(conditions.poreWater ? 1 : 0);
}

void CCalcFormulaSelectDlg::GetData(CRepeateKey& conditions) const {
    if (m_formula.GetValue() != ui::kNoChoice) {
        conditions.formula = kFormulas.at(static_cast<size_t>(m_formula.GetValue()));
    }
    conditions.prForm = m_prForm.GetValue() == 1 ? PrForm::TakeFromDriving : PrForm::AddToResistance;
    conditions.poreWater = m_poreWater.GetValue() == 1;
}

void CCalcFormulaSelectDlg::OnOK() {
    if (m_formula.GetValue() == ui::kNoChoice) {
        ui::MessageBox("計算式が選択されていません。");
        return;
    }
    CRepeateKey chosen = m_given;
    GetData(chosen);
    EndDialog(chosen == m_given ? IDCANCEL : IDOK);
}
