#pragma once

#include "common/controls/round_color_button.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Chooses the formula, the form of Pr and the pore pressure of a circle search. OK without a change ends with
/// IDCANCEL, so that the caller searches again only when it must.
class CCalcFormulaSelectDlg : public ui::CDialog {
public:
    explicit CCalcFormulaSelectDlg(CWnd* parent = nullptr);

    /// A formula that the dialog does not offer leaves none chosen.
    void SetData(const CRepeateKey& conditions);
    /// Writes the three choices into the conditions.
    void GetData(CRepeateKey& conditions) const;

private:
    void OnOK() override;

    ui::RadioGroup m_formula{"Fellenius法", "Fellenius法（土地改良基準）", "修正Fellenius法",
                             "修正Fellenius法（道路土工）"};
    ui::RadioGroup m_prForm{"p .Fs = (ΣS + Pr) / ΣT", "p .Fs = ΣS / (ΣT - Pr)"};
    ui::RadioGroup m_poreWater{"間隙水圧無視", "間隙水圧考慮"};
    ui::Button m_explainPr{"解説"};
    CRoundColorButton m_explainTakuchi{"宅地基準に\nついて"};

    CRepeateKey m_given;
};
