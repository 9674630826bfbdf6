#pragma once

#include "anchor/workflow/anc_option_step_dlg.h"
#include "anchor/workflow/repeat_cond_util.h"
#include "platform/ui/controls.h"

/// The step "計算条件": how the inclination of the slip surface at the anchors is found, which formula with anchors
/// gives Fs and which effect of the anchors counts. It edits the check after installation; the panel hands the
/// conditions to the other checks.
class CAncOptionCalcCondDlg : public CAncOptionStepDlg {
public:
    CAncOptionCalcCondDlg(CWnd* parent, CAnchorDriver& driver);

    void Fill() override { SetDataToDialog(); }
    void SetDataToDialog();
    void GetDataFromDialog();

    /// Hands the shared conditions to another check.
    void CopyCondTo(CAnchorDriver& other) const;
    /// Whether the shared conditions differ from the backup's; tells the host so when they do.
    bool IsChangedFrom(const CAnchorDriver& backup) const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnable();

    CCheckCaseSheet m_caseSheet;
    CCheckFormulaSheet m_formulaSheet;
    ui::RadioGroup m_tiers{"全段一律", "各段で算出"};
    ui::ComboBox m_inclination{"作図平均", "単純平均", "角度指定"};
    ui::Label m_alphaName{"α ="};
    ui::NumberField m_alpha{{.decimals = 2, .min = -90.0, .max = 90.0}};
    ui::Label m_alphaUnit{"(°)"};
    ui::RadioGroup m_formula{" Fs =", " Fs ="};
    ui::Label m_numerator1{"ΣS + ΣPs"};
    ui::Label m_denominator1{"ΣT - ΣPh"};
    ui::Label m_numerator2{"ΣS + ΣPh + ΣPs"};
    ui::Label m_denominator2{"ΣT"};
    ui::Button m_explain{"解説"};
    ui::RadioGroup m_effect{"引き止め", "締め付け", "引き止め＋締め付け"};
};
