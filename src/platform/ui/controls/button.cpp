#include "platform/ui/controls/button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

constexpr QSize kSmallestButton(84, 26);
constexpr int kCaptionPadding = 24;
constexpr double kIconSide = 16.0;

/// A push button of a uniform least size.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget() { setFocusPolicy(Qt::StrongFocus); }

    QSize sizeHint() const override {
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        return (caption + QSize(kCaptionPadding, kCaptionPadding / 2)).expandedTo(kSmallestButton);
    }

protected:
    /// A field that refuses its entry has taken the focus back by now, and the click is void.
    void mousePressEvent(QMouseEvent* event) override {
        if (window()->focusWidget() == this) {
            QPushButton::mousePressEvent(event);
        }
    }
};

/// Draws in a square of `kIconSide` pixels.
void DrawClipboard(QPainter& painter) {
    const QPen outline(QColor(70, 70, 70), 1.0);
    painter.setPen(outline);
    painter.setBrush(QColor(214, 170, 104));
    painter.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1.0, 1.0);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(QRectF(4.5, 0.5, 4, 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 6.5, 8, 9));
    painter.setPen(QPen(QColor(60, 110, 190), 1.0));
    for (const double y : {9.5, 11.5, 13.5}) {
        painter.drawLine(QLineF(8.5, y, 12.5, y));
    }
}

/// The widget of an `IconButton`.
class IconButtonWidget : public ButtonWidget {
public:
    explicit IconButtonWidget(Icon icon) : m_icon(icon) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    QSize sizeHint() const override { return {kSmallestButton.height() + 4, kSmallestButton.height()}; }

private:
    void paintEvent(QPaintEvent* event) override {
        ButtonWidget::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.35);
        painter.translate((width() - kIconSide) / 2, (height() - kIconSide) / 2);
        switch (m_icon) {
            case Icon::Clipboard: DrawClipboard(painter); break;
        }
    }

    Icon m_icon;
};

/// Leaves its face to `OwnerDrawnButton::DrawItem`.
class OwnerDrawnWidget : public ButtonWidget {
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setOpacity(!isEnabled() ? 0.4 : isDown() ? 0.7 : 1.0);
        if (auto* button = Enclosing<OwnerDrawnButton>(this)) {
            CDC dc = MakeDC(painter, rect());
            button->DrawItem(dc, button->GetClientRect());
        }
        if (hasFocus()) {
            painter.setPen(QPen(palette().windowText(), 0, Qt::DotLine));
            painter.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    }
};

}  // namespace

Button::Button(std::unique_ptr<QWidget> widget) : Control(std::move(widget)) {
    QObject::connect(&As<QPushButton>(*this), &QPushButton::clicked, [this] { Call(m_onClick); });
}

Button::Button(std::string_view caption, Handler onClick) : Button(std::make_unique<ButtonWidget>()) {
    Button::SetWindowText(caption);
    OnClick(std::move(onClick));
}

void Button::OnClick(Handler handler) {
    m_onClick = std::move(handler);
}

void Button::SetWindowText(std::string_view caption) {
    As<QPushButton>(*this).setText(ToLiteralCaption(caption));
}

std::string Button::GetWindowText() const {
    return FromLiteralCaption(As<QPushButton>(*this).text());
}

IconButton::IconButton(Icon icon, std::string_view toolTip, Handler onClick)
    : Button(std::make_unique<IconButtonWidget>(icon)) {
    SetToolTip(toolTip);
    OnClick(std::move(onClick));
}

OwnerDrawnButton::OwnerDrawnButton(std::string_view caption) : Button(std::make_unique<OwnerDrawnWidget>()) {
    Button::SetWindowText(caption);
}

}  // namespace ui
