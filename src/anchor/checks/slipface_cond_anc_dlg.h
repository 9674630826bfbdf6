#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// "すべり面条件": what the top-down check does with a slip surface that a step's cut changes. Over repeated circles,
/// whether circles whose head lies at or below the excavation are left out; on the case's slip surface, which piece a
/// step keeps when its cut divides the surface.
class CSlidefaceCondAncDlg : public ui::CDialog {
public:
    explicit CSlidefaceCondAncDlg(CWnd* parent = nullptr);

    /// `slipChoice`: 0 the piece of the least Fs, 1 the uppermost, 2 the lowest.
    void SetData(bool excludeLowHeads, int slipChoice);
    bool GetExcludeLowHeads() const { return m_excludeLowHeads; }
    int GetSlipChoice() const { return m_slipChoice; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    bool m_excludeLowHeads = false;
    int m_slipChoice = 0;
    ui::CheckBox m_lowHeads{"すべり面頭部のY座標が、掘削標高以下の場合は除外する"};
    ui::RadioGroup m_choice{"最小安全率のすべり面", "最上部のすべり面", "最下部のすべり面"};
};
