#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// Asks, before the reservoir study opens, how the water that stays in the slope during a drawdown is described.
class CTansuiKeisanJoukenDlg : public ui::CDialog {
public:
    CTansuiKeisanJoukenDlg();

    /// 0 residual ratios of the pore pressure, 1 a residual water-level line.
    void SetValue(int choice) { m_value = choice; }
    /// The choice after "決定"; the given one after Cancel.
    int GetValue() const { return m_value; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    int m_value = 0;
    ui::RadioGroup m_choice{"残留間隙水圧の残留率を設定して検討する。", "残留水位ラインを設定して検討する。"};
};
