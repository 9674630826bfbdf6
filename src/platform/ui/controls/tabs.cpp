#include "platform/ui/controls/tabs.h"

#include <QEvent>
#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>

#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/layout_builder.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

/// Tabs that do not change by themselves: a click, key or wheel turn only raises `request`.
class AskingTabBar : public QTabBar {
public:
    explicit AskingTabBar(std::function<void(int)> request) : m_request(std::move(request)) {}

private:
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress &&
            type != QEvent::Wheel) {
            return QTabBar::event(event);
        }
        // The toolkit works out which tab is meant; its change is undone before anybody hears of it.
        const int present = currentIndex();
        QSignalBlocker silence(this);
        const bool handled = QTabBar::event(event);
        const int wanted = currentIndex();
        setCurrentIndex(present);
        silence.unblock();
        if (wanted != present) {
            m_request(wanted);
        }
        return handled;
    }

    std::function<void(int)> m_request;
};

/// Pages behind an `AskingTabBar`.
class TabsWidget : public QTabWidget {
public:
    TabsWidget() { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); }

    void OnRequest(std::function<void(int)> request) {
        setTabBar(new AskingTabBar(std::move(request)));
        setUsesScrollButtons(false);
    }

private:
    /// Without this, Ctrl+Tab would change the page unasked.
    void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }
};

/// Leaves it to the size policy of its widget to ask for spare room.
class StackLayout : public QStackedLayout {
public:
    using QStackedLayout::QStackedLayout;

    Qt::Orientations expandingDirections() const override { return {}; }
};

QStackedLayout& LayoutOf(const Stack& stack) {
    return static_cast<QStackedLayout&>(*stack.Widget().layout());
}

}  // namespace

Tabs::Tabs() : Control(std::make_unique<TabsWidget>()) {
    As<TabsWidget>(*this).OnRequest([this](int index) { ChangeByUser(index); });
}

void Tabs::AddPage(std::string_view caption, Page& page) {
    page.Widget().setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    As<QTabWidget>(*this).addTab(&page.Widget(), ToLiteralCaption(caption));
    LetGrow(Widget(), page.Widget().sizePolicy().expandingDirections());
}

void Tabs::SetCaption(int index, std::string_view caption) {
    As<QTabWidget>(*this).setTabText(index, ToLiteralCaption(caption));
}

void Tabs::SetPageShown(int index, bool shown) {
    As<QTabWidget>(*this).setTabVisible(index, shown);
}

bool Tabs::IsPageShown(int index) const {
    return As<QTabWidget>(*this).isTabVisible(index);
}

int Tabs::GetCurSel() const {
    return As<QTabWidget>(*this).currentIndex();
}

void Tabs::SetCurSel(int index) {
    As<QTabWidget>(*this).setCurrentIndex(index);
}

void Tabs::OnChange(Handler handler) {
    m_onChange = std::move(handler);
}

void Tabs::ChangeByUser(int index) {
    auto& tabs = As<QTabWidget>(*this);
    Page* page = Enclosing<Page>(tabs.currentWidget());
    // A field's focus-lost handler has its say first. When it takes the focus back, it has told the user why.
    tabs.tabBar()->setFocus(Qt::MouseFocusReason);
    m_requested = index;
    const bool leaves = tabs.window()->focusWidget() == tabs.tabBar() && page->CanLeave();
    m_requested = -1;
    if (leaves) {
        SetCurSel(index);
        Call(m_onChange);
    } else {
        const QuietFocus quiet;
        tabs.tabBar()->setFocus();
    }
}

Stack::Stack() : Control(std::make_unique<QWidget>()) {
    new StackLayout(&Widget());
}

void Stack::AddPage(Page& page) {
    LayoutOf(*this).addWidget(&page.Widget());
    LetGrow(Widget(), page.Widget().sizePolicy().expandingDirections());
}

void Stack::SetCurSel(int index) {
    LayoutOf(*this).setCurrentIndex(index);
}

}  // namespace ui
