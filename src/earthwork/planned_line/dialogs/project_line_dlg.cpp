#include "earthwork/planned_line/dialogs/project_line_dlg.h"

#include <algorithm>

#include "common/study_ui/planned_fs_binding.h"
#include "common/study_ui/soil_tables.h"
#include "common/study_ui/working_copy.h"
#include "platform/input/model/case.h"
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

/// The host prints the soils and strengths of the planned case; those of the existing one are added where they tell
/// more, as of a stratum that a cut removes altogether.
std::vector<ReportTable> InputTables(const CProjectLineData& data) {
    const auto soilsOf = [&](CaseSource source) {
        return CaseSoilTables(*data.Context().list, data.study.CaseOf(source));
    };
    const std::vector<ReportTable> planned = soilsOf(CaseSource::Planned);
    const auto isPrinted = [&](const std::vector<ReportCell>& row) {
        return std::ranges::any_of(planned, [&](const ReportTable& t) { return std::ranges::count(t.rows, row) > 0; });
    };
    std::vector<ReportTable> tables{ConditionTable(data)};
    for (const ReportTable& table : soilsOf(CaseSource::Existing)) {
        if (!std::ranges::all_of(table.rows, isPrinted)) {
            tables.push_back(table);
        }
    }
    return tables;
}

}  // namespace

CProjectLineDlg::CProjectLineDlg(CWnd* parent, ProjectLineMode mode)
    : CResizableDlg(parent, TermsOf(mode).title),
      m_terms(TermsOf(mode)),
      m_run(*this, m_data.Context(), m_conditions.ResultPage().Table(), m_terms.progressStatus) {
    SetResizableLayout(ui::Group{m_terms.plannedCaseGroup, m_caseSheet}, m_conditions,
                       ui::Row{m_run.StaleMark(), ui::Stretch{}, OkButton("閉じる"), CancelButton()});
    AfterUserInput([this] {
        if (IsOpen()) {
            m_run.ShowWhetherCurrent(GetPresentInput());
        }
    });
}

void CProjectLineDlg::SetData(const CProjectLineData& data, const CCalcResArray& results) {
    m_data.Copy(data);
    m_conditions.SetResults(results);
}

ReportContent CProjectLineDlg::GetReportContent() const {
    std::vector<ReportTable> tables = m_run.InputOfLastRunOr(GetPresentInput()).tables;
    tables.push_back(m_conditions.ResultPage().GetResultTable());
    return {m_terms.title, tables, m_data.study.GetActiveNum()};
}

CProjectLineDlg::StagesInput CProjectLineDlg::GetPresentInput() const {
    return {InputTables(m_data), m_conditions.ResultPage().GetPlannedFs()};
}

void CProjectLineDlg::TakePlannedFs() {
    const double entered = m_conditions.ResultPage().GetPlannedFs();
    WritePlannedFs(&ConditionPair::normal, entered, m_data.plannedFs, *m_data.Context().workingCase);
}

void CProjectLineDlg::RunStages() {
    m_run.Run({.makeTrials = [this] { return m_data.SetArrayData(); },
               .calculate = [this](int index) { m_data.Keisan(index); },
               .activate = [this](int index) { m_data.SelectStage(index); },
               .makeTable = [this](int) { return m_conditions.ResultPage().MakeTable(); }},
              [this] { return GetPresentInput(); });
}

void CProjectLineDlg::OnInitDialog() {
    m_confirmed = false;
    m_caseSheet.Show(m_data.Context());
    m_data.study.highlightedHeight = 0;
    m_data.Context().InvalidateView();
}

void CProjectLineDlg::OnOK() {
    m_confirmed = CloseWithWorkingCopy(*this, [this] {
        if (!m_conditions.CheckShownPage()) {
            return false;
        }
        TakePlannedFs();
        return true;
    });
}

void CProjectLineDlg::OnDestroy() {
    m_data.DeleteTrials();
    m_run.Forget();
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
