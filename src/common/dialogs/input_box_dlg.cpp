#include "common/dialogs/input_box_dlg.h"

#include "platform/ui/layout.h"

CInputBoxDlg::CInputBoxDlg(CWnd* parent, std::string_view caption, std::string_view prompt)
    : CDialog(parent, caption), m_prompt(prompt) {
    SetLayout(ui::Column{m_prompt, m_field, ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")}});
}

void CInputBoxDlg::OnOK() {
    m_text = TrimString(m_field.GetValue());
    EndDialog(m_text.empty() ? IDCANCEL : IDOK);
}
