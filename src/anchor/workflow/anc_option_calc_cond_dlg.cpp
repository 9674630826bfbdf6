#include "anchor/workflow/anc_option_calc_cond_dlg.h"

#include <algorithm>

#include "anchor/workflow/workflow_input.h"
#include "common/dialogs/explanation_dlgs.h"
#include "platform/input/model/case.h"
#include "platform/ui/host_messages.h"

namespace {

constexpr int kPerTier = 3;
constexpr int kGivenAngle = 2;

}  // namespace

CAncOptionCalcCondDlg::CAncOptionCalcCondDlg(CWnd* parent, CAnchorDriver& driver)
    : CAncOptionStepDlg(parent, "計算条件", driver) {
    SetLayout(ui::Column{
        m_caseSheet,
        m_formulaSheet,
        ui::Group{"すべり面勾配",
                  ui::Column{ui::Row{m_tiers[0], m_inclination, m_alphaName, m_alpha, m_alphaUnit, ui::Stretch{}},
                             ui::Row{m_tiers[1], ui::Stretch{}}}},
        ui::Group{
            "安定計算式",
            ui::Column{ui::Row{m_formula[0], ui::Column{m_numerator1, ui::Separator{}, m_denominator1}, ui::Stretch{}},
                       ui::Row{m_formula[1], ui::Column{m_numerator2, ui::Separator{}, m_denominator2}, ui::Stretch{}},
                       ui::Row{ui::Column{"ΣS：地すべり抵抗力", "ΣT：地すべり力", "ΣPh：アンカー引き止め効果",
                                          "ΣPs：アンカー締め付け効果"},
                               ui::Stretch{}, m_explain}}},
        ui::Group{"抑止効果", ui::Row{m_effect[0], m_effect[1], m_effect[2], ui::Stretch{}}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_tiers.OnChange([this] { UpdateEnable(); });
    m_inclination.OnChange([this] { UpdateEnable(); });
    m_explain.OnClick([] { CRefAncCalcDlg().DoModal(); });
}

void CAncOptionCalcCondDlg::OnInitDialog() {
    m_caseSheet.Show(Driver());
    const CCase* analysisCase = Driver().GetCase();
    if (analysisCase && analysisCase->IsRepeatCaseSetting()) {
        m_formulaSheet.ShowWindow(false);
    } else {
        m_formulaSheet.Show(Driver());
    }
    CAncOptionStepDlg::OnInitDialog();
}

void CAncOptionCalcCondDlg::SetDataToDialog() {
    const CAnchorData& data = Driver().data;
    m_numerator1.SetWindowText("ΣS + ΣPs");
    m_denominator1.SetWindowText("ΣT - ΣPh");
    m_numerator2.SetWindowText("ΣS + ΣPh + ΣPs");
    m_denominator2.SetWindowText("ΣT");
    if (data.inclinationMode == kPerTier) {
        m_tiers.SetValue(1);
        m_inclination.SetValue(std::clamp(data.listChoice, 0, 2));
    } else {
        m_tiers.SetValue(0);
        m_inclination.SetValue(std::clamp(data.inclinationMode, 0, 2));
    }
    m_alpha.SetValue(data.inclinationAngle);
    m_formula.SetValue(std::clamp(data.fsFormula, 0, 1));
    m_effect.SetValue(std::clamp(data.effect, 0, 2));
    UpdateEnable();
}

void CAncOptionCalcCondDlg::UpdateEnable() {
    const bool perTier = m_tiers.GetValue() == 1;
    const int effective = perTier ? kPerTier : std::max(m_inclination.GetValue(), 0);
    m_inclination.EnableWindow(!perTier);
    const bool angle = effective == kGivenAngle;
    m_alphaName.EnableWindow(angle);
    m_alpha.EnableWindow(angle);
    m_alphaUnit.EnableWindow(angle);
}

void CAncOptionCalcCondDlg::GetDataFromDialog() {
    CAnchorData& data = Driver().data;
    const int choice = std::max(m_inclination.GetValue(), 0);
    data.listChoice = choice;
    if (m_tiers.GetValue() == 1) {
        data.perTier = 1;
        data.inclinationMode = kPerTier;
    } else {
        data.perTier = 0;
        data.inclinationMode = choice;
    }
    data.inclinationAngle = m_alpha.GetValue();
    data.fsFormula = std::max(m_formula.GetValue(), 0);
    data.effect = std::max(m_effect.GetValue(), 0);
}

void CAncOptionCalcCondDlg::OnOK() {
    GetDataFromDialog();
    End(true);
}

void CAncOptionCalcCondDlg::CopyCondTo(CAnchorDriver& other) const {
    anchor_workflow::CopyCalcConditions(Driver().data, other.data);
}

bool CAncOptionCalcCondDlg::IsChangedFrom(const CAnchorDriver& backup) const {
    const bool changed = anchor_workflow::IsCalcConditionChanged(Driver().data, backup.data);
    if (changed) {
        ui::NotifyDataChanged();
    }
    return changed;
}
