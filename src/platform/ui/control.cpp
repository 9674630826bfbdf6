#include "platform/ui/control.h"

#include <QGroupBox>
#include <new>

#include "platform/base/errors.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/layout_builder.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {

void ReportingErrors(const Handler& action) {
    try {
        action();
    } catch (const DataError& error) {
        MessageBox(error.what(), {.icon = MessageIcon::Stop});
    } catch (const std::bad_alloc&) {
        MessageBox(kOutOfMemoryText, {.icon = MessageIcon::Stop});
    }
}

Control::Control(std::unique_ptr<QWidget> widget) {
    Adopt(std::move(widget));
}

void Control::EnableWindow(bool enable) {
    Widget().setEnabled(enable);
    for (QWidget* label : InfoOf(&Widget())->companions) {
        if (label != nullptr) {
            label->setEnabled(enable);
        }
    }
}

void Control::ShowWindow(bool show) {
    QWidget& widget = Widget();
    if (show && widget.isWindow()) {
        // Not placed yet: it will appear with its panel, and must not do so as a window of its own.
        widget.setAttribute(Qt::WA_WState_ExplicitShowHide, false);
        return;
    }
    widget.setVisible(show);
    for (QWidget* label : InfoOf(&widget)->companions) {
        if (label != nullptr) {
            label->setVisible(show);
        }
    }
    for (QWidget* outer = widget.parentWidget(); auto* group = qobject_cast<QGroupBox*>(outer);) {
        HideIfEmpty(*group);
        outer = group->parentWidget();
    }
}

void Control::SetToolTip(std::string_view text) {
    Widget().setToolTip(ToQString(text));
}

bool Control::Check() {
    return true;
}

}  // namespace ui
