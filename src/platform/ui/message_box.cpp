#include <QApplication>
#include <QLabel>
#include <QPainter>

#include "platform/ui/controls/message_icon_view.h"
#include "platform/ui/dialog.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/label_widget.h"
#include "platform/ui/qt/runtime.h"
#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

constexpr int kIconPixels = 32;
constexpr int kLongestLineDigits = 76;

/// A white sign on a coloured disc.
class MessageIconWidget : public QWidget {
public:
    explicit MessageIconWidget(MessageIcon icon) : m_icon(icon) { setFixedSize(kIconPixels + 8, kIconPixels + 4); }

private:
    std::pair<QString, QColor> Look() const {
        const QColor blue(42, 117, 200);
        switch (m_icon) {
            case MessageIcon::Question: return {"?", blue};
            case MessageIcon::Exclamation: return {"!", QColor(232, 150, 20)};
            case MessageIcon::Stop: return {"×", QColor(205, 50, 45)};
            default: return {"i", blue};
        }
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        const auto [sign, color] = Look();
        const QRect disc(0, 0, kIconPixels, kIconPixels);
        QFont large = font();
        large.setPixelSize(kIconPixels * 2 / 3);
        large.setBold(true);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(disc);
        painter.setPen(Qt::white);
        painter.setFont(large);
        painter.drawText(disc, Qt::AlignCenter, sign);
    }

    MessageIcon m_icon;
};

/// The text as it stands, broken only where a line is too long to read.
class MessageText : public Control {
public:
    explicit MessageText(std::string_view text) : Control(std::make_unique<QLabel>()) {
        auto& label = As<QLabel>(*this);
        const QString html = ToQString(text).toHtmlEscaped();
        label.setTextFormat(Qt::RichText);
        label.setText(ToParagraph(html, false));
        label.setContentsMargins(0, 4, 8, 8);
        const int widest = DigitsWidth(label, kLongestLineDigits);
        if (label.sizeHint().width() > widest) {
            label.setText(ToParagraph(html, true));
            label.setWordWrap(true);
            label.setFixedSize(widest, label.heightForWidth(widest));
        }
    }
};

/// The window of `MessageBox`.
class MessageDialog : public CDialog {
public:
    MessageDialog(std::string_view text, const MessageOptions& options)
        : CDialog(nullptr, options.caption.empty() ? QApplication::applicationName().toStdString() : options.caption),
          m_icon(options.icon),
          m_text(text) {
        Widget().setObjectName(kMessageBoxName);
        Widget().setAccessibleDescription(ToQString(text));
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
        SetLayout(Column{Row{Column{m_icon}, m_text}, buttons});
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

MessageIconView::MessageIconView(MessageIcon icon) : Control(std::make_unique<MessageIconWidget>(icon)) {
    ShowWindow(icon != MessageIcon::None);
}

DialogResult MessageBox(std::string_view text, const MessageOptions& options) {
    return MessageDialog(text, options).DoModal();
}

}  // namespace ui
