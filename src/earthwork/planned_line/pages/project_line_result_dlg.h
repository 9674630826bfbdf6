#pragma once

#include "common/dialogs/add_case_dlg.h"
#include "common/report_content.h"
#include "common/study_ui/output_buttons.h"
#include "common/study_ui/result_sheet.h"
#include "earthwork/planned_line/pages/project_line_base_dlg.h"
#include "platform/ui/controls/field.h"

/// The page on which the stages are calculated, read, chosen for the view, registered and put out.
class CProjectLineResultDlg : public CProjectLineBaseDlg {
public:
    struct Handlers {
        ui::Handler back;
        ui::Handler calculate;
    };

    CProjectLineResultDlg(CProjectLineData& data, const Handlers& handlers);

    void ControlInitialize() override;

    /// The safety factor planned during construction, as it stands in the field.
    double GetPlannedFs() const { return m_plannedFs.GetValue(); }

    /// The table of the stages, which a run fills row by row.
    CResultSheet& Table() { return m_results; }
    /// A row for each stage, its columns as the conditions now are.
    ResultTable MakeTable() const;
    /// Has the view show the stage of the row that the user is on, if there is one.
    void SelectActiveRow();

    ReportTable GetResultTable() const { return MakeReportTable("計算結果", m_results); }

private:
    void SelectStage(std::optional<int> stage);
    void OnDestroy() override { m_results.Show({}); }
    void OnButtonSFC();
    void OnButtonCase() { Data().AddCase(AddCasePrompt{}); }

    ui::NumberField m_plannedFs;
    ui::Button m_calculate;
    ui::Button m_slipCondition{"すべり面条件", [this] { OnButtonSFC(); }};
    CResultSheet m_results{8};
    ui::Button m_register{"ケース登録", [this] { OnButtonCase(); }};
    OutputButtons m_output;
    ui::Button m_back;
};
