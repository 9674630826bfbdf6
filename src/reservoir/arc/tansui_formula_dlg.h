#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "reservoir/dialogs/tansui_condition_page.h"
#include "reservoir/model/tansui.h"

/// The formula and the conditions of the reservoir stages with a circle search, and how Pr enters the safety factor.
/// The source takes the conditions only at "計算画面へ".
class CTansuiFormulaDlg : public ui::CDialog {
public:
    explicit CTansuiFormulaDlg(CWnd* parent);

    /// Works on a copy of `source`; planned safety factors that are not set come from the case.
    void SetData(CTansuiData* source);
    /// Whether the source has stage results, which the new conditions erase after a question.
    void SetResultsExist(int exist) { m_resultsExist = exist; }
    /// 0 "p .Fs = （ΣS + Pr) / ΣT", 1 "p .Fs = ΣS / （ΣT - Pr)".
    int GetPrChoice() const { return m_prChoice; }
    CTansuiData& WorkingCopy() { return m_data; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnResidualLine();

    int m_prChoice = -1;
    CTansuiData m_data;
    CTansuiData* m_source = nullptr;
    int m_resultsExist = 0;

    ui::Button m_residualLine{"残留水位の設定へ", [this] { OnResidualLine(); }};
    ui::RadioGroup m_prForm{"p .Fs = （ΣS + Pr) / ΣT", "p .Fs = ΣS / （ΣT - Pr)"};
    CTansuiConditionPage m_conditions;
    ui::Button m_explain{"解説"};
};
