#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/ui/qt/widgets.h"

namespace ui {

/// What the window layer knows of a widget for which a `CWnd` stands.
struct WidgetInfo {
    using Widgets = std::vector<QPointer<QWidget>>;

    CWnd* window = nullptr;
    bool inputBlocked = false;  ///< A disabled top-level window.
    Widgets companions;         ///< The labels that are greyed and hidden with it.
    Widgets captions;           ///< The labels and buttons that name it.
    Widgets earlierCaptions;    ///< Those that name the fields before it in its row.
};

/// Null for a widget without a `CWnd`.
WidgetInfo* InfoOf(const QWidget* widget);

/// All widgets inside one, each before its children, in layout order.
std::vector<QWidget*> Descendants(const QWidget& root);

/// The windows of a type inside a widget, in layout order.
template <class Window>
std::vector<Window*> WindowsIn(const QWidget& root) {
    std::vector<Window*> windows;
    for (const QWidget* widget : Descendants(root)) {
        if (auto* window = dynamic_cast<Window*>(WindowOf(widget))) {
            windows.push_back(window);
        }
    }
    return windows;
}

/// Whether the program has hidden this very widget, whatever the state of those around it.
inline bool IsHiddenOnPurpose(const QWidget& widget) {
    return widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

/// A caption in which "&" stands for itself and not for an access key, and back.
inline QString ToLiteralCaption(std::string_view caption) {
    return ToQString(caption).replace("&", "&&");
}
inline std::string FromLiteralCaption(QString caption) {
    return caption.replace("&&", "&").toStdString();
}

}  // namespace ui
