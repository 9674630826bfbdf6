#pragma once

#include "common/controls/input_table.h"
#include "common/report_content.h"
#include "common/study_ui/result_sheet.h"
#include "piles/pile_range/kuihani_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/panel.h"

/// A line of the summary: what the checks must reach in one condition, as it is shown.
struct PlannedFsSummary {
    bool applies = false;  ///< The case has the condition.
    CString kickUpFs;
    CString lowerFs;
    CString soilAboveFs;
    CString prBeforePiles;
};

/// The results of the pile range: what each check must reach, and a row for each pile position.
class CKuihaniResultDlg : public ui::Page {
public:
    /// The button that copies the table is the dialog's.
    CKuihaniResultDlg(CKuihaniData& data, ui::Button& copy);

    /// Shows the summary, and returns the table for the trials of the selected study.
    ResultTable BeginRun();
    /// The table of the trials, which a run fills row by row.
    CResultSheet& Table() { return m_results; }
    void SetFocus() override { m_results.SetFocus(); }

    std::vector<ReportTable> GetReportTables() const;

private:
    PlannedFsSummary SummaryOf(double ConditionPair::*condition, bool applies) const;
    void SelectTrial(std::optional<int> index);
    void OnButtonAddSlide();
    void OnDestroy() override { m_results.Show({}); }

    CKuihaniData& m_data;
    std::vector<PlannedFsSummary> m_summaryRows;  ///< Normal, seismic.
    InputTable<PlannedFsSummary> m_summary;
    CResultSheet m_results;
    ui::Button m_addSlide{"すべり面登録", [this] { OnButtonAddSlide(); }};
};
