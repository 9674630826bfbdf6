#pragma once

#include "earthwork/planned_line/pages/project_line_base_shape_dlg.h"
#include "earthwork/planned_line/pages/project_line_pitch_dlg.h"
#include "earthwork/planned_line/pages/project_line_result_dlg.h"

/// The three tabs of a check against a planned line. It keeps the view in step with the one that is shown.
class CProjectLineMainDlg : public CProjectLineBaseDlg {
public:
    CProjectLineMainDlg(CProjectLineData& data, ui::Handler onCalculate);

    /// Lends the document's stored results. Call it before the dialog opens.
    void SetResults(const CCalcResArray& results);
    void ControlInitialize() override;

    /// Checks what the user has typed into the page that is shown; the others were checked when they were left.
    bool CheckShownPage();
    /// Whether the stages can be calculated.
    CheckVerdict IsCheckData() const;

    CProjectLineResultDlg& ResultPage() { return m_resultPage; }
    const CProjectLineResultDlg& ResultPage() const { return m_resultPage; }

private:
    enum Tab { kExistingTab, kHeightTab, kResultTab };

    /// What "次へ >>" and "<< 戻る" do.
    ui::Handler GoTo(Tab tab);
    void CommonTabChange(Tab tab);
    CProjectLineBaseDlg& ShownPage();
    void SetHeightAutoLabel() { m_heightPage.SetAutoLabel(); }
    void OnSelchangeTabProjectMain() { CommonTabChange(static_cast<Tab>(m_tabs.GetCurSel())); }

    const CCalcResArray* m_results = nullptr;
    CProjectLineBaseShapeDlg m_existingPage;
    CProjectLinePitchDlg m_heightPage;
    CProjectLineResultDlg m_resultPage;
    ui::Tabs m_tabs;
};
