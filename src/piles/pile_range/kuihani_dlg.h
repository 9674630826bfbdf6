#pragma once

#include "common/dialogs/resizable_dlg.h"
#include "common/study_ui/calculation_run.h"
#include "common/study_ui/case_sheets.h"
#include "common/study_ui/output_buttons.h"
#include "piles/pile_range/kuihani_pages.h"
#include "piles/pile_range/kuihani_result_dlg.h"

/// The dialog in which the user finds the stretch of a slide where piles can stand.
///
/// It shows the conditions or the results. Only a calculation leads to the results, so they always belong to the
/// conditions of the working copy.
class CKuihaniDlg : public CResizableDlg, public ReportSource {
public:
    explicit CKuihaniDlg(CWnd* parent);

    /// Makes the working copy a copy of `data`, with the case's planned Fs wherever it has none. Call it before
    /// DoModal.
    void SetData(const CKuihaniData& data);
    /// The hub draws this while the dialog is open, and copies it back after "閉じる".
    CKuihaniData& WorkingCopy() { return m_data; }

    ReportContent GetReportContent() const override;

private:
    enum class Shown { Conditions = 0, Results = 1 };

    void ShowPage(Shown page);
    void NoteLowerStrength();
    void RunTrials();

    void OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void OnButtonKeisan();

    CKuihaniData m_data;

    CCaseSheet m_caseSheet;
    ui::Button m_editConditions{"条件設定", [this] { ShowPage(Shown::Conditions); }};
    ui::Button m_calculate{"計算", [this] { OnButtonKeisan(); }};
    OutputButtons m_output;
    ui::Stack m_pages;
    CKuihaniCondDlg m_conditions{m_data};
    CKuihaniResultDlg m_results{m_data, m_output.copy};
    CalculationRun<> m_run{*this, m_data.Context(), m_results.Table(),
                           "杭はね上げ、杭下方すべり計算により図形を作成中..."};
};
