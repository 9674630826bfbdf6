#pragma once

#include "common/report_content.h"
#include "common/study_ui/result_sheet.h"
#include "piles/pile_range/kuihani_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/panel.h"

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
    void ShowSummaryRow(int row, double ConditionPair::*condition, bool applies);
    void SelectTrial(std::optional<int> index);
    void OnButtonAddSlide();
    void OnDestroy() override { m_results.Show({}); }

    CKuihaniData& m_data;
    CSpreadSheet7 m_summary;
    CResultSheet m_results;
    ui::Button m_addSlide{"すべり面登録", [this] { OnButtonAddSlide(); }};
};
