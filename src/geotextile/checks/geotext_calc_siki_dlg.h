#pragma once

#include "common/controls/round_color_button.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/dialog.h"

/// "計算式の選択" of the repeated-circle check: the seismic mode, the Fellenius formula, the form of the restraining
/// force, the pore water and Kh of the search key. OK without a change ends as cancelled, so that nothing is written.
class CGeotextCalcSikiDlg : public ui::CDialog {
public:
    explicit CGeotextCalcSikiDlg(CWnd* parent = nullptr);
    void SetData(const CRepeateKey& key);
    void GetData(CRepeateKey& key) const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateKh();
    bool IsChanged() const;

    CRepeateKey m_key;
    int m_quake = -1, m_formulaIndex = -1, m_prForm = -1, m_poreWater = -1;
    double m_kh = kNotSet;
    ui::RadioGroup m_quakeRadio{"常時", "常時 + 地震時", "地震時"};
    ui::RadioGroup m_formulaRadio{"Fellenius法", "Fellenius法（土地改良基準）", "修正Fellenius法",
                                  "修正Fellenius法（道路土工）"};
    ui::RadioGroup m_prRadio{"p .Fs = (ΣS + Pr) / ΣT", "p .Fs = ΣS / (ΣT - Pr)"};
    ui::RadioGroup m_poreRadio{"間隙水圧無視", "間隙水圧考慮"};
    ui::NumberField m_khField{{.decimals = 3, .min = 0.0, .max = 9.999}};
    ui::Button m_explainPr{"解説"};
    CRoundColorButton m_explainTakuchi{"宅地基準に\nついて"};
};
