#include "common/study_ui/output_buttons.h"

#include "common/study/study_context.h"
#include "platform/ui/clipboard.h"

ui::Handler ReportRequest(CWnd& owner, const StudyContext& context, ui::ReportOutput output) {
    return [&owner, &context, output] {
        if (context.view) {
            ui::RequestReport(owner, *context.view, *context.workingCase, output);
        }
    };
}

OutputButtons::OutputButtons(CWnd& owner, const StudyContext& context, std::function<CString()> clipboardText,
                             std::string_view wordCaption)
    : copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { OnBtnClip(); }),
      print("印刷", ReportRequest(owner, context, ui::ReportOutput::Print)),
      word(wordCaption, ReportRequest(owner, context, ui::ReportOutput::Word)),
      m_clipboardText(std::move(clipboardText)) {}

void OutputButtons::OnBtnClip() const {
    SetClipboardText(m_clipboardText());
}
