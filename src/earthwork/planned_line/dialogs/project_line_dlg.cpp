#include "earthwork/planned_line/dialogs/project_line_dlg.h"

#include "common/study_ui/progress_run.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

ReportTable ConditionTable(const CProjectLineData& data) {
    const CProjectLineBase& study = data.study;
    const ProjectLineConditions& conditions = data.conditions;
    const ProjectLineTerms& terms = TermsOf(conditions.mode);
    const auto namesOf = [&](CaseSource source) { return ShapeNamesOf(study.CaseOf(source), *data.Context().list); };
    const auto elevation = [](const CDPoint& end) { return end.IsValidPoint() ? Format("%.3f m", end.y) : ""; };
    return {
        "照査条件",
        {"項目", "設定値"},
        {
            {{terms.beforeHeading}, {conditions.existingCase ? conditions.existingCase->GetCaseName() : ""}},
            {{terms.afterHeading}, {study.CaseOf(CaseSource::Planned).GetCaseName()}},
            {{"すべり面"}, {namesOf(conditions.sources.slipSurface).slipSurface}},
            {{"水位"}, {namesOf(conditions.sources.waterLevel).waterLevel}},
            {{"荷重・計算条件"}, {study.CaseOf(conditions.sources.calculation).GetCaseName()}},
            {{terms.startLabel}, {elevation(conditions.StartEnd())}},
            {{terms.finishLabel}, {elevation(conditions.FinishEnd())}},
            {{"施工時の計画安全率 p.Fs"}, {CUnitFilter::ValidValStr(data.plannedFs.normal, UnitKind::SafetyFactor)}},
        }};
}

}  // namespace

CProjectLineDlg::CProjectLineDlg(CWnd* parent, ProjectLineMode mode)
    : CResizableDlg(parent, TermsOf(mode).title), m_terms(TermsOf(mode)) {
    SetResizableLayout(ui::Group{m_terms.plannedCaseGroup, m_caseSheet}, m_conditions,
                       ui::Row{ui::Stretch{}, OkButton("閉じる"), CancelButton()});
}

void CProjectLineDlg::SetData(const CProjectLineData& data, const CCalcResArray& results) {
    m_data.Copy(data);
    m_conditions.SetResults(results);
}

ReportContent CProjectLineDlg::GetReportContent() const {
    return {
        m_terms.title,
        {m_calculatedWith ? *m_calculatedWith : ConditionTable(m_data), m_conditions.ResultPage().GetResultTable()}};
}

void CProjectLineDlg::TakePlannedFs() {
    m_data.plannedFs.normal = m_data.Context().workingCase->plannedFs.normal = m_conditions.ResultPage().GetPlannedFs();
}

void CProjectLineDlg::RunStages() {
    CProjectLineResultDlg& results = m_conditions.ResultPage();
    const int count = m_data.SetArrayData();
    m_calculatedWith = ConditionTable(m_data);
    results.ShowBlankRows();
    RunUnderProgress(*this, m_terms.progressStatus, count, [&](int index) {
        m_data.Keisan(index);
        results.SetSpreadDataNum(index);
        m_data.SelectStage(index);
        m_data.Context().RedrawView();
    });
    results.SelectFirstStage();
}

void CProjectLineDlg::OnInitDialog() {
    m_confirmed = false;
    m_caseSheet.Show(m_data.Context());
    m_data.study.highlightedHeight = 0;
    m_data.Context().InvalidateView();
}

void CProjectLineDlg::OnOK() {
    if (!m_conditions.CheckShownPage()) {
        return;
    }
    TakePlannedFs();
    ui::NotifyDataChanged();
    m_confirmed = true;
    EndDialog(IDOK);
}

void CProjectLineDlg::OnDestroy() {
    m_data.DeleteTrials();
    m_calculatedWith.reset();
    m_data.Context().InvalidateView();
}

void CProjectLineDlg::OnButtonKeisan() {
    if (const CheckVerdict verdict = m_conditions.IsCheckData(); !verdict) {
        ui::MessageBox(verdict.fault);
        return;
    }
    if (!m_conditions.CheckShownPage()) {
        return;
    }
    if (!isvalids(m_conditions.ResultPage().GetPlannedFs())) {
        ui::MessageBox("施工時の計画安全率が入力されていません。");
        return;
    }
    TakePlannedFs();
    RunStages();
}
