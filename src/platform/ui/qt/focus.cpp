#include "platform/ui/qt/focus.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

/// The widgets that can hold the focus, in layout order and without their inner parts.
std::vector<QWidget*> Focusable(const QWidget& root) {
    std::vector<QWidget*> widgets;
    for (QWidget* widget : Descendants(root)) {
        const bool isInnerPart = !widgets.empty() && widgets.back()->isAncestorOf(widget);
        if (!isInnerPart && widget->focusPolicy() != Qt::NoFocus && widget->focusProxy() == nullptr) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

bool IsUsable(const QWidget& widget) {
    return widget.isEnabled() && widget.isVisibleTo(widget.window());
}

/// A radio group is one stop: its chosen button.
bool IsTabStop(const QWidget& widget) {
    if (!IsUsable(widget)) {
        return false;
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget); radio != nullptr && radio->group() != nullptr) {
        const QAbstractButton* chosen = radio->group()->checkedButton();
        return chosen == nullptr || chosen == radio || !IsUsable(*chosen);
    }
    return (widget.focusPolicy() & Qt::TabFocus) != 0;
}

bool FocusFirstOf(const std::vector<QWidget*>& widgets, Qt::FocusReason reason) {
    const auto stop = std::ranges::find_if(widgets, [](const QWidget* widget) { return IsTabStop(*widget); });
    if (stop == widgets.end()) {
        return false;
    }
    // The toolkit selects a field's text only in the active window, which a dialog that is opening is not yet.
    if (auto* field = qobject_cast<QLineEdit*>(*stop); field != nullptr && !field->isActiveWindow()) {
        field->selectAll();
    }
    (*stop)->setFocus(reason);
    return true;
}

}  // namespace

bool FocusFirstIn(QWidget& panel) {
    return FocusFirstOf(Focusable(panel), Qt::TabFocusReason);
}

bool FocusNextIn(QWidget& window, bool forwards) {
    std::vector<QWidget*> widgets = Focusable(window);
    if (!forwards) {
        std::ranges::reverse(widgets);
    }
    const QWidget* focus = window.focusWidget();
    const auto present =
        std::ranges::find_if(widgets, [&](const QWidget* w) { return w == focus || w->isAncestorOf(focus); });
    if (present != widgets.end()) {
        std::ranges::rotate(widgets, present + 1);
    }
    return FocusFirstOf(widgets, forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace ui
