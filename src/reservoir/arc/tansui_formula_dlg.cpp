#include "reservoir/arc/tansui_formula_dlg.h"

#include "common/dialogs/explanation_dlgs.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"

namespace {

void TakePlannedFsOfCase(CTansuiBase& method, const CCase& analysisCase) {
    if (!isvalids(method.plannedFs)) {
        method.plannedFs = analysisCase.plannedFs.normal;
    }
    if (!isvalids(method.plannedFsSeismic)) {
        method.plannedFsSeismic = analysisCase.plannedFs.seismic;
    }
}

}  // namespace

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
        TakePlannedFsOfCase(m_data.standardWater, *workingCase);
        TakePlannedFsOfCase(m_data.filldam, *workingCase);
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
    const double highest = m_conditions.LevelOfRow(0);
    const double row3 = m_conditions.LevelOfRow(2);
    const double row5 = m_conditions.LevelOfRow(4);
    if (!isvalids(highest) || !(isvalids(row3) || isvalids(row5))) {
        ui::MessageBox("残留水位線設定では、最高水位を含む２本の湛水線が必要です。",
                       {.icon = ui::MessageIcon::Exclamation, .caption = "湛水計算"});
        return;
    }
    m_conditions.ReadSheet();
    m_conditions.GetData(m_data);
    CTansuiResidualLineArcDlg editor;
    editor.highestLevel = highest;
    editor.level3 = row3;
    editor.level5 = row5;
    editor.Model().Copy(m_data);
    if (editor.DoModal() == IDOK) {
        m_data.Copy(editor.Model());
    }
}
