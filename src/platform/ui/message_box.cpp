#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "platform/ui/dialog.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

constexpr int kIconPixels = 32;
constexpr int kLongestLineDigits = 76;

QStyle::StandardPixmap ToStandardIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
        case MessageIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
        case MessageIcon::Stop: return QStyle::SP_MessageBoxCritical;
        default: return QStyle::SP_MessageBoxInformation;
    }
}

class MessageIconView : public Control {
public:
    explicit MessageIconView(MessageIcon icon) : Control(std::make_unique<QLabel>()) {
        auto& label = As<QLabel>(*this);
        label.setPixmap(label.style()->standardIcon(ToStandardIcon(icon)).pixmap(kIconPixels));
        label.setAlignment(Qt::AlignTop);
        label.setContentsMargins(2, 2, 8, 2);
        ShowWindow(icon != MessageIcon::None);
    }
};

/// The text as it stands, broken only where a line is too long to read.
class MessageText : public Control {
public:
    explicit MessageText(std::string_view text) : Control(std::make_unique<QLabel>()) {
        auto& label = As<QLabel>(*this);
        label.setObjectName(kMessageTextName);
        label.setTextFormat(Qt::PlainText);
        label.setText(ToQString(text));
        label.setContentsMargins(0, 4, 8, 8);
        const int widest = DigitsWidth(label, kLongestLineDigits);
        if (label.sizeHint().width() > widest) {
            label.setWordWrap(true);
            label.setFixedSize(widest, label.heightForWidth(widest));
        }
    }
};

class MessageDialog : public CDialog {
public:
    MessageDialog(std::string_view text, const MessageOptions& options)
        : CDialog(nullptr, options.caption.empty() ? QApplication::applicationName().toStdString() : options.caption),
          m_icon(options.icon),
          m_text(text) {
        Widget().setObjectName(kMessageBoxName);
        SetKeyRules({.escape = EscapeKey::Cancels});
        Row buttons{Stretch{}};
        if (options.buttons == Buttons::Ok || options.buttons == Buttons::OkCancel) {
            buttons.Add(OkButton());
            m_refusal = IDOK;
        } else {
            buttons.Add(m_yes).Add(m_no);
            m_refusal = IDNO;
        }
        if (options.buttons == Buttons::OkCancel || options.buttons == Buttons::YesNoCancel) {
            buttons.Add(CancelButton("キャンセル"));
            m_refusal = IDCANCEL;
        }
        SetLayout(Column{Row{m_icon, m_text}, buttons});
    }

private:
    void OnCancel() override { EndDialog(m_refusal); }

    MessageIconView m_icon;
    MessageText m_text;
    Button m_yes{"はい", [this] { EndDialog(IDYES); }};
    Button m_no{"いいえ", [this] { EndDialog(IDNO); }};
    DialogResult m_refusal = IDCANCEL;
};

}  // namespace

DialogResult MessageBox(std::string_view text, const MessageOptions& options) {
    return MessageDialog(text, options).DoModal();
}

}  // namespace ui
