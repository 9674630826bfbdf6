#include "common/study_ui/study_dlg.h"

#include <stdexcept>
#include <utility>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/slip_face_choice_dlg.h"
#include "common/planned_fs.h"
#include "common/study_ui/progress_run.h"
#include "platform/input/model/case.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

CStudyDlg::CStudyDlg(CWnd* parent, CStudyData& workingCopy, const StudyDlgOptions& options)
    : CResizableDlg(parent, options.title),
      m_data(workingCopy),
      m_options(options),
      m_output(
          *this, workingCopy.Context(), [this] { return MakeTable().GetClipboardText(); }, options.wordCaption) {
    m_tabs.OnChange([this] { OnSelchangeTab1(); });
    m_plannedFsSheet.OnValueChange([this](double ConditionPair::*condition) { OnEditModeSpreadPfs(condition); });
    m_results.OnSelectRow([this](std::optional<int> row) { OnLeaveRowSpreadResult(row); });
}

// A tab stands at the place of the study that its page shows, so that tab and study cannot part.
void CStudyDlg::SetStudyLayout(std::initializer_list<Tab> tabs, std::initializer_list<ui::Item> buttons) {
    std::vector<const Tab*> byStudy(static_cast<size_t>(m_data.GetStudyCount()), nullptr);
    for (const Tab& tab : tabs) {
        const std::optional<int> index = m_data.IndexOf(tab.page.GetStudy());
        if (!index || std::exchange(byStudy[static_cast<size_t>(*index)], &tab)) {
            throw std::logic_error("a tab shows no study of the dialog, or the study of another tab");
        }
    }
    for (const Tab* tab : byStudy) {
        if (!tab) {
            throw std::logic_error("a study of the dialog has no tab");
        }
        m_tabs.AddPage(tab->caption, tab->page);
        m_pages.push_back(*tab);
        tab->page.OnColumnsChange([this] { SetSpreadData(); });
    }
    ui::Row commands{m_calculate};
    for (const ui::Item& button : buttons) {
        commands.Add(button);
    }
    commands.Add(m_register).Add(ui::Stretch{}).Add(m_output.print).Add(m_output.word);
    commands.Add(OkButton("閉じる")).Add(CancelButton());

    const ui::Column input{
        ui::Row{m_caseSheet, m_plannedFsSheet},
        m_tabs,
        ui::Row{"－計算結果－", ui::Stretch{}, m_output.copy},
    };
    SetResizableLayout(input, m_results, commands);
}

void CStudyDlg::SetData(const CStudyData& data) {
    m_data.Copy(data);
    CompletePlannedFs(m_data.plannedFs, m_data.Context().workingCase->plannedFs);
}

ReportContent CStudyDlg::GetReportContent() const {
    const auto lastRun = m_inputOfLastRun.find(m_data.selectedKind);
    const RunInput input = lastRun != m_inputOfLastRun.end() ? lastRun->second : GetPresentInput();
    std::vector<ReportTable> tables = input.tables;
    // The host prints the planned Fs of the working case, which a run on another tab may have changed since.
    if (input.plannedFs != m_data.Context().workingCase->plannedFs) {
        tables.push_back(input.plannedFsTable);
    }
    tables.push_back(MakeReportTable("計算結果", m_results));
    return {m_options.title, tables, m_data.GetSelected().GetActiveNum()};
}

std::vector<ReportTable> CStudyDlg::MakeInputTables() const {
    ReportTable conditions = CurrentTab().page.GetConditionTable();
    conditions.caption = "計算条件（" + TrimString(CurrentTab().caption) + "）";
    return {conditions};
}

CStudyDlg::RunInput CStudyDlg::GetPresentInput() const {
    return {MakeInputTables(), m_data.Context().workingCase->plannedFs,
            MakeReportTable("この計算結果の計画安全率", m_plannedFsSheet)};
}

CString CStudyDlg::FindInputFault() const {
    return m_data.GetSelected().CheckInputData() ? "" : kMissingConditions;
}

void CStudyDlg::OnInitDialog() {
    const CCase& workingCase = *m_data.Context().workingCase;
    m_caseSheet.Show(m_data.Context());
    m_plannedFsSheet.Show(m_options.opensWithStoredPlannedFs ? m_data.plannedFs : workingCase.plannedFs, workingCase);
    m_tabs.SetCurSel(m_data.selectedKind);
    ShowPage();
}

void CStudyDlg::OnOK() {
    if (!TakeInput()) {
        return;
    }
    ui::NotifyDataChanged();
    EndDialog(IDOK);
}

void CStudyDlg::OnDestroy() {
    m_results.Show({});
    m_inputOfLastRun.clear();
    m_data.DeleteTrials();
    m_data.Context().InvalidateView();
}

ResultTable CStudyDlg::MakeTable() const {
    ResultTable table{.rowCount = m_data.GetSelected().GetSize()};
    AddColumns(table);
    return table;
}

void CStudyDlg::SetSpreadData() {
    m_results.Show(MakeTable());
    if (const std::optional<int> active = m_data.GetSelected().GetActiveNum()) {
        m_results.SelectRow(*active);
    }
    m_data.Context().InvalidateView();
}

void CStudyDlg::ShowPage() {
    CurrentTab().page.SetFocus();
    SetSpreadData();
}

bool CStudyDlg::TakeInput() {
    // The other pages were checked and read when the user left them.
    if (!CurrentTab().page.UpdateGetData() || !UpdateGetData()) {
        return false;
    }
    TakePlannedFs();
    return true;
}

void CStudyDlg::TakePlannedFs() {
    CCase& workingCase = *m_data.Context().workingCase;
    const ConditionPair shown = m_plannedFsSheet.GetValues();
    m_data.plannedFs.normal = workingCase.plannedFs.normal = shown.normal;
    if (workingCase.HasSeismicCondition() || !m_options.keepsUnusedSeismicFs) {
        m_data.plannedFs.seismic = workingCase.plannedFs.seismic = shown.seismic;
    }
}

void CStudyDlg::RunTrials() {
    CPlanBase& study = m_data.GetSelected();
    const int count = study.SetDataArray();
    m_inputOfLastRun[m_data.selectedKind] = GetPresentInput();
    m_results.ShowBlank(MakeTable());
    if (count == 0) {
        return;
    }
    RunUnderProgress(*this, m_options.progressStatus, count, [&](int index) {
        m_data.Keisan(index);
        SetSpreadDataNum(index);
        study.SetActiveNum(index);
        m_data.Context().RedrawView();
    });
    m_results.SelectFirstRow();
    m_results.SetFocus();
}

void CStudyDlg::OnSelchangeTab1() {
    m_data.selectedKind = m_tabs.GetCurSel();
    ShowPage();
}

void CStudyDlg::OnLeaveRowSpreadResult(std::optional<int> index) {
    m_data.GetSelected().SetActiveNum(index);
    m_data.Context().InvalidateView();
}

void CStudyDlg::OnEditModeSpreadPfs(double ConditionPair::*condition) {
    if (m_options.takesEditedPlannedFsAtOnce) {
        const double value = m_plannedFsSheet.GetValues().*condition;
        m_data.plannedFs.*condition = SetOr(value, 0.0);
    }
}

void CStudyDlg::OnButtonKeisan() {
    if (!TakeInput()) {
        return;
    }
    if (const CString fault = FindInputFault(); !fault.empty()) {
        ui::MessageBox(fault);
        return;
    }
    RunTrials();
}

void CStudyDlg::OnButtonSFC() {
    EditSlipFaceChoice(this, m_data.slipFaceChoice);
}

void CStudyDlg::OnButtonCase() {
    m_data.AddCase(AddCasePrompt{});
}
