#pragma once

#include <string_view>

#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

/// Two lines that ask the user to wait during a long preparation. Only its caller can close it.
class CWaitMessageDlg : public ui::CDialog {
public:
    CWaitMessageDlg(CWnd* parent, std::string_view title, std::string_view firstLine, std::string_view secondLine);

    /// Opens the window in the middle of the screen and has it painted before the work begins.
    void Show();

private:
    void OnCancel() override {}

    ui::Label m_firstLine;
    ui::Label m_secondLine;
};
