#include "reservoir/dialogs/tansui_keisan_jouken_dlg.h"

#include "platform/ui/prompts.h"

CTansuiKeisanJoukenDlg::CTansuiKeisanJoukenDlg() : CDialog(nullptr, "湛水斜面計算の計算条件") {
    SetLayout(ui::Column{
        "湛水斜面計算の計算方法を以下から選択してください。",
        ui::Indent{m_choice},
        ui::Row{ui::Stretch{}, OkButton("決定"), CancelButton()},
    });
}

void CTansuiKeisanJoukenDlg::OnInitDialog() {
    m_choice.SetValue(m_value);
}

void CTansuiKeisanJoukenDlg::OnOK() {
    const int choice = m_choice.GetValue();
    if (choice < 0) {
        ui::MessageBox("計算手法が選択されていません。", {.icon = ui::MessageIcon::Exclamation, .caption = "湛水計算"});
        return;
    }
    m_value = choice;
    EndDialog(IDOK);
}
