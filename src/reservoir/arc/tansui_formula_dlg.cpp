#include "reservoir/arc/tansui_formula_dlg.h"

#include "common/dialogs/explanation_dlgs.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/residual_line_step.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"

CTansuiFormulaDlg::CTansuiFormulaDlg(CWnd* parent) : CDialog(parent, "計算式の選択と計算条件") {
    m_explain.OnClick([this] { CRefPrDlg(this).DoModal(); });
    SetLayout(ui::Column{
        m_conditions,
        ui::Row{"抑止力の選択:", m_prForm, m_explain, ui::Stretch{}, m_residualLine, OkButton("計算画面へ"),
                CancelButton()},
    });
}

void CTansuiFormulaDlg::SetData(CTansuiData* source) {
    m_source = source;
    if (!source) {
        return;
    }
    m_data.Copy(*source);
    m_prChoice = m_data.prFormula != 0 ? 1 : 0;
    if (const CCase* workingCase = m_data.Context().workingCase) {
        TakePlannedFsOfCase(m_data, *workingCase);
    }
    m_conditions.SetData(m_data, false);
}

void CTansuiFormulaDlg::OnInitDialog() {
    m_residualLine.ShowWindow(m_data.residualMode != 0);
    m_conditions.EnableFormula(true);
    m_prForm.SetValue(m_prChoice);
}

void CTansuiFormulaDlg::OnOK() {
    if (!m_conditions.CheckStrataRatios()) {
        ui::MessageBox("条件が不足しています。(地層別の残留率)");
        return;
    }
    if (!m_conditions.CheckSheet()) {
        ui::MessageBox("条件が不足しています。");
        m_conditions.FocusSheetFault();
        return;
    }
    if (m_resultsExist && ui::MessageBox("設定を有効にすると、古い計算結果を消去します。\nよろしいですか？",
                                         {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) != IDYES) {
        return;
    }
    m_prChoice = m_prForm.GetValue();
    if (!m_conditions.CheckCurrentPage()) {
        return;
    }
    m_conditions.ReadSheet();
    m_conditions.GetData(m_data);
    m_data.prFormula = m_prChoice == 1 ? 1 : 0;
    if (m_source) {
        m_source->Copy(m_data);
    }
    EndDialog(IDOK);
}

void CTansuiFormulaDlg::OnResidualLine() {
    CTansuiResidualLineArcDlg editor;
    EditResidualLine(m_conditions, m_data, editor);
}
