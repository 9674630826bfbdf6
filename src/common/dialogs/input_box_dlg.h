#pragma once

#include <string_view>

#include "platform/base/text.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

/// Asks for one line of text under a prompt. OK with nothing but blanks entered counts as cancelled.
class CInputBoxDlg : public ui::CDialog {
public:
    CInputBoxDlg(CWnd* parent, std::string_view caption, std::string_view prompt);

    /// Proposes a text, selected so that typing replaces it.
    void SetText(std::string_view text) { m_field.SetValue(text); }
    /// The entered text, without leading and trailing blanks.
    CString GetText() const { return m_text; }

private:
    void OnOK() override;

    ui::Label m_prompt;
    ui::TextField m_field{{.width = 30}};
    CString m_text;
};
