#include "platform/ui/wnd.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

#include "platform/ui/application.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

constexpr const char* kInfoProperty = "quillonInfo";

void AppendDescendants(const QWidget& parent, std::vector<QWidget*>& found) {
    QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&parent)) {
        children.move(children.indexOf(tabs->tabBar()), 0);
    }
    for (QWidget* child : children) {
        if (!child->isWindow()) {
            found.push_back(child);
            AppendDescendants(*child, found);
        }
    }
}

}  // namespace

WidgetInfo* InfoOf(const QWidget* widget) {
    return widget == nullptr ? nullptr : static_cast<WidgetInfo*>(widget->property(kInfoProperty).value<void*>());
}

CWnd* WindowOf(const QWidget* widget) {
    const WidgetInfo* info = InfoOf(widget);
    return info == nullptr ? nullptr : info->window;
}

std::vector<QWidget*> Descendants(const QWidget& root) {
    std::vector<QWidget*> found;
    AppendDescendants(root, found);
    return found;
}

int DigitsWidth(const QWidget& widget, int digits) {
    return widget.fontMetrics().horizontalAdvance(QString(digits, '0'));
}

}  // namespace ui

/// The widget of a window, and what the window layer knows of it.
struct CWnd::Native {
    ui::WidgetInfo info;
    QPointer<QWidget> widget;  ///< Null until first needed, and again once a parent widget has taken it along.
    bool owned = false;

    void Hold(QWidget& held, bool own) {
        widget = &held;
        owned = own;
        held.setProperty(ui::kInfoProperty, QVariant::fromValue<void*>(&info));
    }
};

CWnd::CWnd() : m_native(std::make_unique<Native>()) {
    m_native->info.window = this;
}

CWnd::~CWnd() {
    if (AfxGetMainWnd() == this) {
        ui::SetMainWindow(nullptr);
    }
    if (QWidget* widget = m_native->widget) {
        widget->setProperty(ui::kInfoProperty, {});
        if (m_native->owned) {
            delete widget;
        }
    }
}

void CWnd::Attach(QWidget& widget) {
    m_native->Hold(widget, false);
}

void CWnd::Adopt(std::unique_ptr<QWidget> widget) {
    m_native->Hold(*widget.release(), true);
}

QWidget& CWnd::Widget() const {
    if (m_native->widget == nullptr) {
        m_native->Hold(*new QWidget, true);
    }
    return *m_native->widget;
}

void CWnd::Invalidate() {
    Widget().update();
}

void CWnd::UpdateWindow() {
    QCoreApplication::sendPostedEvents(Widget().window(), QEvent::UpdateRequest);
}

void CWnd::RedrawWindow() {
    Invalidate();
    UpdateWindow();
}

void CWnd::EnableWindow(bool enable) {
    if (Widget().isWindow()) {
        m_native->info.inputBlocked = !enable;
    } else {
        Widget().setEnabled(enable);
    }
}

bool CWnd::IsWindowEnabled() const {
    return !m_native->info.inputBlocked && Widget().isEnabled();
}

void CWnd::ShowWindow(bool show) {
    Widget().setVisible(show);
}

bool CWnd::IsWindowVisible() const {
    return Widget().isVisible();
}

void CWnd::BringWindowToTop() {
    QWidget& top = *Widget().window();
    if (top.isVisible()) {
        top.raise();
        top.activateWindow();
    }
}

void CWnd::SetFocus() {
    Widget().setFocus();
}

bool CWnd::HasFocus() const {
    const QWidget* focus = Widget().window()->focusWidget();
    return focus == &Widget() || Widget().isAncestorOf(focus);
}

void CWnd::SetWindowText(std::string_view text) {
    Widget().setWindowTitle(ui::ToQString(text));
}

std::string CWnd::GetWindowText() const {
    return Widget().windowTitle().toStdString();
}

CRect CWnd::GetWindowRect() const {
    const QWidget& widget = Widget();
    const QPoint corner = widget.isWindow() ? widget.geometry().topLeft() : widget.mapTo(widget.window(), QPoint());
    return GetClientRect() + CSize{corner.x(), corner.y()};
}

void CWnd::MoveWindow(const CRect& rect) {
    QWidget& widget = Widget();
    QRect place = QRectF(rect.left, rect.top, rect.Width(), rect.Height()).toRect();
    if (!widget.isWindow()) {
        place.moveTopLeft(widget.parentWidget()->mapFrom(widget.window(), place.topLeft()));
    }
    widget.setGeometry(place);
}

CRect CWnd::GetClientRect() const {
    return {0, 0, Widget().width(), Widget().height()};
}

CWnd* CWnd::GetSafeOwner(CWnd* window) {
    CWnd* top = window == nullptr ? nullptr : ui::WindowOf(window->Widget().window());
    return top == nullptr ? AfxGetMainWnd() : top;
}

LRESULT CWnd::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(unsigned /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}
