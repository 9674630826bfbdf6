#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "earthwork/planned_line/pages/project_line_base_dlg.h"
#include "platform/ui/controls/button.h"

/// A line of the comparison of the two cases: what each names, and which of them is used.
struct CaseComparisonLine {
    CString existingMark;
    CString existingName;
    CString plannedMark;
    CString plannedName;
    bool choosable = false;  ///< The user chooses the case whose shape of this line is used.
};

/// The page on which the user chooses the case before the works, and says what is taken from it and what from the
/// planned case. The dialog of a cut with anchors has it too.
class CProjectLineBaseShapeDlg : public CProjectLineBaseDlg {
public:
    struct Handlers {
        ui::Handler next;
        ui::Handler endsChanged = {};
    };

    CProjectLineBaseShapeDlg(CProjectLineData& data, Handlers handlers);
    /// Lends the document's stored results, among which the case is chosen. Call it before the dialog opens.
    void SetResults(const CCalcResArray& results) { m_results = &results; }

    void ControlInitialize() override { SetCrossPointInfo(); }

private:
    void SetCrossPointInfo();
    void ShowCase(CString CaseComparisonLine::*column, const CCase& analysisCase);
    /// Clears a stored choice that the document no longer bears out, and otherwise finds the ends anew.
    void CheckBaseCase();
    void AfterCaseChange();

    void OnFirstDisplay() override { CheckBaseCase(); }
    void OnButtonShapeGentikei();
    void OnButtonShapeInfo();
    void OnClickSheetCase(int line, int field);

    Handlers m_handlers;
    const CCalcResArray* m_results = nullptr;

    ui::Button m_chooseCase{"", [this] { OnButtonShapeGentikei(); }};
    ui::Button m_about{"", [this] { OnButtonShapeInfo(); }};
    std::vector<CaseComparisonLine> m_lines;
    InputTable<CaseComparisonLine> m_comparison;
    ui::Button m_next{"次へ >>", m_handlers.next};
};
