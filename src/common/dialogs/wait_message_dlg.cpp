#include "common/dialogs/wait_message_dlg.h"

#include "platform/ui/application.h"

CWaitMessageDlg::CWaitMessageDlg(CWnd* parent, std::string_view title, std::string_view firstLine,
                                 std::string_view secondLine)
    : CDialog(parent, title),
      m_firstLine(firstLine, {.align = ui::HAlign::Center}),
      m_secondLine(secondLine, {.align = ui::HAlign::Center}) {
    SetLayout(ui::Column{m_firstLine, m_secondLine});
}

void CWaitMessageDlg::Show() {
    Create();
    CenterWindow();
    DoEventsVC();
}
