#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "earthwork/planned_line/study/project_line_mode.h"
#include "platform/ui/dialog.h"

class CCalcResArray;
class CCase;
class CConditionList;
struct StudyContext;

/// A line of the list of cases before the works.
struct BaseCaseRow {
    CString caseName;
    CString groundName;
};

/// Asks for the case before the works, among those stored results that can be it.
class CProjectLineBaseCaseDlg : public ui::CDialog {
public:
    /// The working case of the context is the planned one.
    CProjectLineBaseCaseDlg(CWnd* parent, ProjectLineMode mode, const StudyContext& context,
                            const CCalcResArray& results);

    /// The stored result of the row that the user is on; null when there is none.
    const CCase* GetChosenCase() const;

private:
    void SetCaseList(const CConditionList& list);

    std::vector<const CCase*> m_cases;
    std::vector<BaseCaseRow> m_rows;
    InputTable<BaseCaseRow> m_sheet{
        {ShownColumn("ケース名", &BaseCaseRow::caseName, {.align = ui::HAlign::Left, .minChars = 28}),
         ShownColumn("地形名", &BaseCaseRow::groundName, {.align = ui::HAlign::Left, .minChars = 22})},
        {.visibleRows = 8, .leastRows = 1, .readOnly = true, .highlightRow = true}};
};

/// Runs that dialog. Null when the user has chosen none.
const CCase* ChooseExistingCase(CWnd* parent, ProjectLineMode mode, const StudyContext& context,
                                const CCalcResArray& results);
