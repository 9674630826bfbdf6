#include "anchor/checks/slipface_cond_anc_dlg.h"

#include <algorithm>

CSlidefaceCondAncDlg::CSlidefaceCondAncDlg(CWnd* parent) : CDialog(parent, "すべり面条件") {
    SetLayout(ui::Column{
        ui::Group{"繰り返し円弧", m_lowHeads},
        ui::Group{"指定すべり面が掘削で分かれるとき", m_choice},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
}

void CSlidefaceCondAncDlg::SetData(bool excludeLowHeads, int slipChoice) {
    m_excludeLowHeads = excludeLowHeads;
    m_slipChoice = std::clamp(slipChoice, 0, 2);
}

void CSlidefaceCondAncDlg::OnInitDialog() {
    m_lowHeads.SetValue(m_excludeLowHeads);
    m_choice.SetValue(m_slipChoice);
}

void CSlidefaceCondAncDlg::OnOK() {
    m_excludeLowHeads = m_lowHeads.GetValue();
    m_slipChoice = m_choice.GetValue();
    EndDialog(IDOK);
}
