#include "reservoir/dialogs/tansui_auto_calc_dlg.h"

#include "common/planned_fs.h"
#include "common/study_ui/working_copy.h"
#include "platform/cad/grp_save.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/view/section_extent.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/residual_line_step.h"
#include "reservoir/dialogs/tansui_report.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"

namespace {

constexpr int kConditionView = 0;
constexpr int kResultView = 1;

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

StageReportOptions CTansuiAutoCalcDlg::ReportOptions() const {
    return {.title = "湛水斜面計算",
            .slipSurfaceOf =
                [this](const CTansui&, bool falling, int index) {
                    StageSlipSurface prepared;
                    m_data.GetResultCase(index, prepared.stageCase, falling);
                    return std::optional(std::move(prepared));
                },
            .drawGraphs =
                [this](CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, CDC* legendDc,
                       const CRect& legendRect, int style) {
                    m_data.DrawGraph(fsDc, fsRect, prDc, prRect, m_data.methodCode, style);
                    m_data.DrawGraphHanrei(legendDc, legendRect, m_data.methodCode, style);
                }};
}

ReportContent CTansuiAutoCalcDlg::GetReportContent() const {
    return TansuiReportContent(m_data, ReportOptions());
}

std::optional<ReportContent> CTansuiAutoCalcDlg::GetDetailContent() const {
    return TansuiStageDetails(m_data, ReportOptions());
}

const CCase& CTansuiAutoCalcDlg::SectionCase() const {
    m_sectionCase = m_data.ShownCase();
    return m_sectionCase;
}

bool CTansuiAutoCalcDlg::WriteCad(CGrpSave& cad, const SectionExtent& section) const {
    const CTansui* stage = m_data.GetActiveTansui();
    if (!stage) {
        return true;
    }
    cad.SetLayer(cad::Layer::WaterLevel);
    cad.SetLineStyle(cad::LineStyle::Solid);
    bool written = cad.WriteLine({section.left, stage->level}, {section.right, stage->level});
    if (isvalids(stage->levelBefore) && stage->levelBefore != stage->level) {
        cad.SetLineStyle(cad::LineStyle::Dash);
        written &= cad.WriteLine({section.left, stage->levelBefore}, {section.right, stage->levelBefore});
        cad.SetLineStyle(cad::LineStyle::Solid);
    }
    return written;
}

void CTansuiAutoCalcDlg::SetData(const CTansuiData& source) {
    m_data.Copy(source);
    if (const CCase* workingCase = m_data.Context().workingCase) {
        TakePlannedFsOfCase(m_data, *workingCase);
    }
    m_conditions.SetData(m_data, true);
    m_results.SetData(m_data);
    m_results.List().SetCadAddition(*this);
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
        m_conditions.FocusSheetFault();
        return;
    }
    m_data.resultDisplay = true;
    m_data.SetActiveTansui(0, 0);
    ShowView(kResultView);
    m_data.Context().InvalidateView();
}

void CTansuiAutoCalcDlg::OnResidualLine() {
    CTansuiResidualLineDlg editor;
    EditResidualLine(m_conditions, m_data, editor);
    // The view shows the new residual line.
    m_data.Context().InvalidateView();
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
