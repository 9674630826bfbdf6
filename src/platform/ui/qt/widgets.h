#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/text_align.h"
#include "platform/ui/wnd.h"

namespace ui {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline COLORREF ToColorRef(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

inline Qt::Alignment ToQtAlignment(HAlign align) {
    switch (align) {
        case HAlign::Right: return Qt::AlignRight;
        case HAlign::Center: return Qt::AlignHCenter;
        case HAlign::Left: break;
    }
    return Qt::AlignLeft;
}

/// The window that stands for exactly this widget; null when none does.
CWnd* WindowOf(const QWidget* widget);

/// The nearest window of a type that stands for this widget or for one around it, within its top-level widget.
template <class Window>
Window* Enclosing(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(WindowOf(widget))) {
            return window;
        }
    }
    return nullptr;
}

/// The widget of a window that knows what it handed over.
template <class Widget>
Widget& As(const CWnd& window) {
    return static_cast<Widget&>(window.Widget());
}

/// The width in pixels of so many digits in the widget's font.
int DigitsWidth(const QWidget& widget, int digits);

/// The widget over which a prompt opens: the front modal dialog, else the active window, else the main window; null
/// when none is shown.
QWidget* FrontWidget();

/// A toolkit widget that is a `CWnd` too:
///
///     class MainWindow : public ui::WidgetWindow<QMainWindow, ui::HostMainWindow> { ... };
///     class SectionView : public ui::WidgetWindow<QWidget, ui::HostView> { ... };
template <class Toolkit, class Window = CWnd>
class WidgetWindow : public Toolkit, public Window {
public:
    explicit WidgetWindow(QWidget* parent = nullptr) : Toolkit(parent) { Window::Attach(*this); }
};

}  // namespace ui
