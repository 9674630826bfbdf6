/*
 * Keeps one working copy in step with the dialog: tab, row and field changes are written into it,
 * and the result table, buttons and host view are then refreshed from it. A calculation goes
 * through TakeInput, FindInputFault and RunTrials in that order. The run keeps the input it was
 * made with, which later decides the stale mark, the printed conditions and the planned Fs of a
 * registered case. SetStudyLayout has to fill the pages before anything asks for the current tab.
 */
#include "common/study_ui/study_dlg.h"

#include <stdexcept>
#include <utility>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/slip_face_choice_dlg.h"
#include "common/study_ui/working_copy.h"
#include "platform/base/scoped.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"

// The clipboard text is handed over as a function, so the table is built when asked for; MakeTable
// calls the pure virtual AddColumns, which this constructor could not do.
CStudyDlg::CStudyDlg(CWnd* parent, CStudyData& workingCopy, const StudyDlgOptions& options)
    : CResizableDlg(parent, options.title),
      m_data(workingCopy),
      m_options(options),
      m_plannedFs(options.plannedFs),
      m_run(*this, workingCopy.Context(), m_results, options.progressStatus),
      m_output(
          *this, workingCopy.Context(), [this] { return MakeTable().GetClipboardText(); }, options.wordCaption) {
    m_tabs.OnChange([this] { OnSelchangeTab1(); });
    m_plannedFs.TakeEditsInto(m_data.plannedFs, [this] { OnEditModeSpreadPfs(); });
    m_results.OnSelectRow([this](std::optional<int> row) { OnLeaveRowSpreadResult(row); });
}

// A tab stands at the place of the study that its page shows, so that tab and study cannot part.
void CStudyDlg::SetStudyLayout(std::initializer_list<Tab> tabs, std::initializer_list<ui::Item> buttons) {
    // One slot for each study: a page listed first whose study has index 1 goes into slot 1. A
    // second tab for that study finds the slot filled, and throws.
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
        // Tabs and m_pages grow together in study order, so selectedKind is a valid index into
        // both.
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
        ui::Row{m_caseSheet, m_plannedFs.sheet},
        m_tabs,
        ui::Row{"－計算結果－", m_run.StaleMark(), ui::Stretch{}, m_output.copy},
    };
    SetResizableLayout(input, m_results, commands);
    // Any input may depart from the last run's conditions or return to them, so the mark is worked
    // out afresh each time.
    AfterUserInput([this] { ShowWhetherCurrent(); });
}

void CStudyDlg::SetData(const CStudyData& data) {
    m_data.Copy(data);
    PlannedFsBinding::Complete(m_data.plannedFs, *m_data.Context().workingCase);
}

ReportContent CStudyDlg::GetReportContent() const {
    // Conditions come from the run that made the rows, even if the fields have been edited since;
    // the present input stands in when there was no run.
    const RunInput input = m_run.InputOfLastRunOr(GetPresentInput(), m_data.selectedKind);
    std::vector<ReportTable> tables = input.tables;
    // The host prints the planned Fs of the working case, which a run on another tab may have changed since.
    if (input.plannedFs != m_data.Context().workingCase->plannedFs) {
        tables.push_back(input.plannedFsTable);
    }
    tables.push_back(MakeReportTable("計算結果", m_results));
    return {m_options.title, tables, m_data.Selected().GetActiveNum()};
}

std::vector<ReportTable> CStudyDlg::MakeInputTables() const {
    ReportTable conditions = CurrentTab().page.GetConditionTable();
    conditions.caption = "計算条件（" + TrimString(CurrentTab().caption) + "）";
    return {conditions};
}

CStudyDlg::RunInput CStudyDlg::GetPresentInput() const {
    // The case's planned Fs is carried along for registering and printing only; RunInput's
    // comparison uses the sheet's table instead.
    return {MakeInputTables(), m_data.Context().workingCase->plannedFs,
            MakeReportTable("この計算結果の計画安全率", m_plannedFs.sheet), m_data.slipFaceChoice};
}

CString CStudyDlg::FindInputFault() const {
    return m_data.Selected().CheckInputData() ? "" : kMissingConditions;
}

void CStudyDlg::OnInitDialog() {
    m_caseSheet.Show(m_data.Context());
    m_plannedFs.Show(m_data.plannedFs, *m_data.Context().workingCase);
    m_tabs.SetCurSel(m_data.selectedKind);
    ShowPage();
}

void CStudyDlg::OnOK() {
    CloseWithWorkingCopy(*this, [this] { return TakeInput(); });
}

void CStudyDlg::OnDestroy() {
    // The sheet is emptied before the trials are deleted, because its columns read the trials by
    // row.
    m_results.Show({});
    m_run.Forget();
    m_data.DeleteTrials();
    m_data.Context().InvalidateView();
}

ResultTable CStudyDlg::MakeTable() const {
    // A row for each trial, so that a row number also serves as the index for SetActiveNum.
    ResultTable table{.rowCount = m_data.Selected().GetSize()};
    AddColumns(table);
    return table;
}

void CStudyDlg::SetSpreadData() {
    m_results.Show(MakeTable());
    if (const std::optional<int> active = m_data.Selected().GetActiveNum()) {
        m_results.SelectRow(*active);
    }
    ShowWhetherCurrent();
    m_data.Context().InvalidateView();
}

void CStudyDlg::ShowWhetherCurrent() {
    if (!IsOpen()) {
        return;
    }
    m_run.ShowWhetherCurrent(GetPresentInput(), m_data.selectedKind);
    m_register.EnableWindow(m_data.Selected().CanAddCase());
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
    // Reached only when the page and then the dialog have accepted their entries.
    m_plannedFs.Take(m_data.plannedFs, *m_data.Context().workingCase);
    return true;
}

void CStudyDlg::RunTrials() {
    // Captured by the callbacks below. The run files its input under selectedKind, the key by
    // which InputOfLastRun finds it again.
    CPlanBase& study = m_data.Selected();
    m_run.Run(
        {.makeTrials = [&] { return study.SetDataArray(); },
         .calculate = [this](int index) { m_data.Keisan(index); },
         .activate = [&](int index) { study.SetActiveNum(index); },
         .makeTable = [this](int) { return MakeTable(); }},
        [this] { return GetPresentInput(); }, m_data.selectedKind);
}

void CStudyDlg::OnSelchangeTab1() {
    // Set first, since ShowPage finds both the page and the study through it.
    m_data.selectedKind = m_tabs.GetCurSel();
    ShowPage();
}

void CStudyDlg::OnLeaveRowSpreadResult(std::optional<int> index) {
    m_data.Selected().SetActiveNum(index);
    // A row choice changes no condition, so only the button is updated and not the stale mark.
    m_register.EnableWindow(m_data.Selected().CanAddCase());
    m_data.Context().InvalidateView();
}

void CStudyDlg::OnEditModeSpreadPfs() {
    ShowWhetherCurrent();
}

void CStudyDlg::OnButtonKeisan() {
    if (!TakeInput()) {
        return;
    }
    // Checked after TakeInput, because the check reads the working copy and not the fields.
    if (const CString fault = FindInputFault(); !fault.empty()) {
        ui::MessageBox(fault);
        return;
    }
    RunTrials();
}

void CStudyDlg::OnButtonSFC() {
    // The choice is part of RunInput, so rows calculated with another one count as stale.
    EditSlipFaceChoice(this, m_data.slipFaceChoice);
}

void CStudyDlg::OnButtonCase() {
    // The rows were calculated against the planned Fs of their run, which the user may have changed since.
    CCase& workingCase = *m_data.Context().workingCase;
    // Copies the entered value before it is replaced below, and puts it back on every way out,
    // exceptions included. With a run at 1.20 and a later edit to 1.10, AddCase sees 1.20 and the
    // case then returns to 1.10.
    const ScopeExit restore([&workingCase, entered = workingCase.plannedFs] { workingCase.plannedFs = entered; });
    if (const RunInput* ran = m_run.InputOfLastRun(m_data.selectedKind)) {
        workingCase.plannedFs = ran->plannedFs;
    }
    m_data.AddCase(AddCasePrompt{});
}
