#include "earthwork/planned_line/dialogs/project_line_base_case_dlg.h"

#include "common/study/case_relation.h"
#include "common/study/study_context.h"
#include "platform/input/model/case.h"

CProjectLineBaseCaseDlg::CProjectLineBaseCaseDlg(CWnd* parent, ProjectLineMode mode, const StudyContext& context,
                                                 const CCalcResArray& results)
    : CDialog(parent, TermsOf(mode).caseChoiceTitle),
      m_cases(FindExistingCases(results, *context.workingCase, *context.list, ChangeOf(mode))) {
    SetKeyRules({ui::EnterKey::Accepts, ui::EscapeKey::Cancels});
    SetLayout(ui::Column{TermsOf(mode).caseChoicePrompt, m_sheet, ui::Row{ui::Stretch{}, OkButton(), CancelButton()}});
    SetCaseList(*context.list);
}

void CProjectLineBaseCaseDlg::SetCaseList(const CConditionList& list) {
    for (const CCase* candidate : m_cases) {
        m_rows.push_back({candidate->GetCaseName(), GroundOf(*candidate, list).GetName()});
    }
    if (m_cases.empty()) {
        m_rows.push_back({.caseName = "(該当するケースはありません)"});
        OkButton().EnableWindow(false);
    }
    m_sheet.Bind(m_rows);
}

const CCase* CProjectLineBaseCaseDlg::GetChosenCase() const {
    const int row = m_sheet.GetActiveRecord();
    return row >= 0 && row < std::ssize(m_cases) ? m_cases[static_cast<size_t>(row)] : nullptr;
}

const CCase* ChooseExistingCase(CWnd* parent, ProjectLineMode mode, const StudyContext& context,
                                const CCalcResArray& results) {
    CProjectLineBaseCaseDlg dialog(parent, mode, context, results);
    return dialog.DoModal() == IDOK ? dialog.GetChosenCase() : nullptr;
}
