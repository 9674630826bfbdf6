#pragma once

#include "common/report_content.h"
#include "common/study_ui/case_sheets.h"
#include "platform/input/model/case.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "reservoir/dialogs/tansui_condition_page.h"
#include "reservoir/dialogs/tansui_report.h"
#include "reservoir/dialogs/tansui_result_page.h"
#include "reservoir/model/tansui.h"

/// The reservoir study of the current case: the conditions, the calculation of every rising and falling stage under
/// the progress window, and their results.
class CTansuiAutoCalcDlg : public ui::CDialog, public ReportSource, public CadAddition {
public:
    explicit CTansuiAutoCalcDlg(CWnd* parent);

    /// The report items that are ticked: the summary, the conditions, the stages printed in detail, and the results
    /// with the correlation graphs.
    ReportContent GetReportContent() const override;
    /// The level, method, Fs, Pr and slices of the stage that the view shows.
    std::optional<ReportContent> GetDetailContent() const override;
    /// The case at the stage that the view shows.
    const CCase& SectionCase() const override;
    /// The water line of the stage that the view shows.
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

    /// Makes the working copy a copy of `source`; planned safety factors that are not set come from the case.
    void SetData(const CTansuiData& source);
    CTansuiData& WorkingCopy() { return m_data; }

private:
    StageReportOptions ReportOptions() const;
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowView(int view);
    void OnConditions();
    void OnCalculate();
    void OnResidualLine();
    void ResetDisplay();

    CTansuiData m_data;
    mutable CCase m_sectionCase;
    int m_shownView = 0;

    CCaseSheet m_caseSheet;
    CTansuiConditionPage m_conditions;
    CTansuiResultPage m_results;
    ui::Stack m_views;
    ui::Button m_residualLine{"残留水位の設定へ", [this] { OnResidualLine(); }};
    ui::Button m_conditionButton{"条件設定", [this] { OnConditions(); }};
    ui::Button m_calculate{"計算開始", [this] { OnCalculate(); }};
};
