#pragma once

#include <functional>
#include <string_view>

#include "platform/base/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/host_messages.h"

struct StudyContext;

/// The handler of a print or Word button of `owner`. The context is read at each click, so it must stay where it is.
ui::Handler ReportRequest(CWnd& owner, const StudyContext& context, ui::ReportOutput output);

/// The buttons that take results out of a dialog. The host asks the dialog's ReportSource for what it prints.
class OutputButtons {
public:
    /// `owner` is the dialog or page that shows them. The context is borrowed as by ReportRequest.
    OutputButtons(CWnd& owner, const StudyContext& context, std::function<CString()> clipboardText,
                  std::string_view wordCaption = "Word出力");

    ui::IconButton copy;
    ui::Button print;
    ui::Button word;

private:
    void OnBtnClip() const;

    std::function<CString()> m_clipboardText;
};
