#include "platform/ui/panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <typeinfo>

#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/layout_builder.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

/// The innermost panel around a widget, or the widget's own, that has values and key rules. A page that is only a
/// layout has neither.
const Panel* GoverningPanel(const QWidget* widget) {
    const Panel* panel = Enclosing<Panel>(widget);
    return panel != nullptr && typeid(*panel) == typeid(Page) ? GoverningPanel(panel->Widget().parentWidget()) : panel;
}

}  // namespace

void PanelWidget::keyPressEvent(QKeyEvent* event) {
    const Panel* panel = GoverningPanel(this);
    auto* dialog = dynamic_cast<DialogWidget*>(window());
    if (panel == nullptr || dialog == nullptr) {
        event->ignore();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: dialog->HandleEnter(panel->GetKeyRules().enter); break;
        case Qt::Key_Escape: dialog->HandleEscape(panel->GetKeyRules().escape); break;
        default: event->ignore();
    }
}

void PanelWidget::contextMenuEvent(QContextMenuEvent* event) {
    Panel* panel = Enclosing<Panel>(this);
    if (panel == nullptr || !panel->m_contextMenu) {
        event->ignore();
        return;
    }
    ReportingErrors([panel] { panel->m_contextMenu(); });
}

void PanelWidget::showEvent(QShowEvent* /*event*/) {
    QTimer::singleShot(0, this, [this] { AnnounceFirstDisplay(); });
}

void PanelWidget::AnnounceFirstDisplay() {
    Panel* panel = Enclosing<Panel>(this);
    if (panel != nullptr && isVisible() && std::exchange(panel->m_awaitsFirstDisplay, false)) {
        ReportingErrors([panel] { panel->OnFirstDisplay(); });
    }
}

Panel::Panel(std::unique_ptr<QWidget> widget) : Control(std::move(widget)) {}

void Panel::SetLayout(const Item& layout) {
    BuildLayout(Widget(), layout);
}

void Panel::Initialize() {
    m_awaitsFirstDisplay = true;
    Panel::UpdateSetData();
    OnInitDialog();
}

bool Panel::UpdateGetData() {
    if (!CheckControls()) {
        return false;
    }
    for (const Binding& binding : m_bindings) {
        binding.read();
    }
    return true;
}

void Panel::UpdateSetData() {
    for (const Binding& binding : m_bindings) {
        binding.write();
    }
}

bool Panel::CheckControls() {
    const Panel* owner = GoverningPanel(&Widget());
    return std::ranges::all_of(WindowsIn<Control>(Widget()), [&](Control* control) {
        const QWidget& widget = control->Widget();
        const bool editable = widget.isEnabled() && widget.isVisibleTo(&Widget());
        return !editable || GoverningPanel(widget.parentWidget()) != owner || control->Check();
    });
}

void Panel::AfterUserInput(Handler handler) {
    const auto shared = std::make_shared<Handler>(std::move(handler));
    const auto call = [shared] { Call(*shared); };
    for (QLineEdit* line : Widget().findChildren<QLineEdit*>()) {
        QObject::connect(line, &QLineEdit::textChanged, call);
    }
    for (QAbstractButton* button : Widget().findChildren<QAbstractButton*>()) {
        QObject::connect(button, &QAbstractButton::clicked, call);
    }
    for (QComboBox* combo : Widget().findChildren<QComboBox*>()) {
        QObject::connect(combo, &QComboBox::activated, call);
    }
}

void Panel::SetFocus() {
    FocusFirstIn(Widget());
}

Page::Page() : Panel(std::make_unique<PanelWidget>()) {}

Page::Page(const Item& layout) : Page() {
    SetLayout(layout);
}

bool Page::CanLeave() {
    return UpdateGetData();
}

}  // namespace ui
