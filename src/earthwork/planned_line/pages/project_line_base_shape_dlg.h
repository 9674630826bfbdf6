#pragma once

#include "earthwork/planned_line/pages/project_line_base_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/sheet/spread_sheet.h"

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
    void ShowCase(int column, const CCase& analysisCase);
    /// Clears a stored choice that the document no longer bears out, and otherwise finds the ends anew.
    void CheckBaseCase();
    void AfterCaseChange();

    void OnFirstDisplay() override { CheckBaseCase(); }
    void OnButtonShapeGentikei();
    void OnButtonShapeInfo();
    void OnClickSheetCase(int column, int row);

    Handlers m_handlers;
    const CCalcResArray* m_results = nullptr;

    ui::Button m_chooseCase{"", [this] { OnButtonShapeGentikei(); }};
    ui::Button m_about{"", [this] { OnButtonShapeInfo(); }};
    CSpreadSheet7 m_comparison;
    ui::Button m_next{"次へ >>", m_handlers.next};
};
