#include "reservoir/dialogs/tansui_auto_calc_dlg.h"

#include "common/study_ui/working_copy.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"

namespace {

constexpr int kConditionView = 0;
constexpr int kResultView = 1;

void TakePlannedFsOfCase(CTansuiBase& method, const CCase& analysisCase) {
    if (!isvalids(method.plannedFs)) {
        method.plannedFs = analysisCase.plannedFs.normal;
    }
    if (!isvalids(method.plannedFsSeismic)) {
        method.plannedFsSeismic = analysisCase.plannedFs.seismic;
    }
}

}  // namespace

CTansuiAutoCalcDlg::CTansuiAutoCalcDlg(CWnd* parent) : CDialog(parent, "自動計算－湛水斜面計算") {
    m_views.AddPage(m_conditions);
    m_views.AddPage(m_results);
    SetLayout(ui::Column{
        m_caseSheet,
        m_views,
        ui::Row{m_residualLine, m_conditionButton, m_calculate, ui::Stretch{}, OkButton("閉じる"), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
}

void CTansuiAutoCalcDlg::SetData(const CTansuiData& source) {
    m_data.Copy(source);
    if (const CCase* workingCase = m_data.Context().workingCase) {
        TakePlannedFsOfCase(m_data.standardWater, *workingCase);
        TakePlannedFsOfCase(m_data.filldam, *workingCase);
    }
    m_conditions.SetData(m_data, true);
    m_results.SetData(m_data);
}

void CTansuiAutoCalcDlg::OnInitDialog() {
    m_residualLine.ShowWindow(m_data.residualMode == 1);
    m_caseSheet.Show(m_data.Context());
    // Here the formula is the case's.
    m_conditions.EnableFormula(false);
    ShowView(kConditionView);
}

void CTansuiAutoCalcDlg::ShowView(int view) {
    m_shownView = view;
    if (view == kResultView) {
        const CTansuiBase* method = m_data.GetTansuiBase();
        m_results.SetCalcMethod(method ? method->situation : 0, m_data.methodCode);
        m_results.UpdateResult();
    }
    m_views.SetCurSel(view);
    m_conditionButton.EnableWindow(view == kResultView);
    m_calculate.EnableWindow(view == kConditionView);
    m_residualLine.EnableWindow(view == kConditionView);
}

void CTansuiAutoCalcDlg::OnConditions() {
    m_data.resultDisplay = false;
    ShowView(kConditionView);
    m_data.Context().InvalidateView();
}

void CTansuiAutoCalcDlg::OnCalculate() {
    if (!m_conditions.CheckStrataRatios()) {
        ui::MessageBox("条件が不足しています。(地層別の残留率)");
        return;
    }
    if (!m_conditions.Calculate(*this)) {
        ui::MessageBox("条件が不足しています。");
        return;
    }
    m_data.resultDisplay = true;
    m_data.SetActiveTansui(0, 0);
    ShowView(kResultView);
    m_data.Context().InvalidateView();
}

void CTansuiAutoCalcDlg::OnResidualLine() {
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
    CTansuiResidualLineDlg editor;
    editor.highestLevel = highest;
    editor.level3 = row3;
    editor.level5 = row5;
    editor.Model().Copy(m_data);
    if (editor.DoModal() == IDOK) {
        m_data.Copy(editor.Model());
    }
}

void CTansuiAutoCalcDlg::ResetDisplay() {
    m_data.resultDisplay = false;
    m_data.activeDirection = 0;
    m_data.activeIndex = -1;
}

void CTansuiAutoCalcDlg::OnOK() {
    if (!m_conditions.CheckMethodPages()) {
        return;
    }
    ResetDisplay();
    m_conditions.ReadSheet();
    m_results.Finish();
    m_conditions.GetData(m_data);
    CloseWithWorkingCopy(*this);
}

void CTansuiAutoCalcDlg::OnCancel() {
    ResetDisplay();
    EndDialog(IDCANCEL);
}
