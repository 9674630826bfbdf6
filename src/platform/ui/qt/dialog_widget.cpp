#include "platform/ui/qt/dialog_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/base/scoped.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/layout_builder.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

/// Room for the title bar's buttons beside the title, in pixels.
constexpr int kTitleBarExtra = 90;

std::vector<DialogWidget*> g_openDialogs;

QWidget* IfShown(QWidget* widget) {
    return widget != nullptr && widget->isVisible() ? widget->window() : nullptr;
}

QWidget* ShownMainWindow() {
    return AfxGetMainWnd() == nullptr ? nullptr : IfShown(&AfxGetMainWnd()->Widget());
}

QWidget* FrontModalDialog() {
    const auto front = std::find_if(g_openDialogs.rbegin(), g_openDialogs.rend(), [](const DialogWidget* dialog) {
        return dialog->GetState() == DialogWidget::State::Modal && dialog->isVisible();
    });
    return front == g_openDialogs.rend() ? nullptr : *front;
}

}  // namespace

QWidget* FrontWidget() {
    for (QWidget* candidate : {FrontModalDialog(), IfShown(QApplication::activeWindow())}) {
        if (candidate != nullptr) {
            return candidate;
        }
    }
    return ShownMainWindow();
}

DialogWidget::DialogWidget()
    : PanelWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
}

DialogWidget::~DialogWidget() {
    std::erase(g_openDialogs, this);
}

const std::vector<DialogWidget*>& DialogWidget::OpenOnes() {
    return g_openDialogs;
}

void DialogWidget::SetState(State state) {
    m_state = state;
    std::erase(g_openDialogs, this);
    if (state != State::Closed) {
        g_openDialogs.push_back(this);
        m_result.reset();
        setWindowModality(state == State::Modal ? Qt::ApplicationModal : Qt::NonModal);
    }
}

void DialogWidget::End(DialogResult result) {
    m_result = result;
    if (m_loop != nullptr) {
        m_loop->quit();
    }
}

void DialogWidget::RunLoop() {
    if (!m_result) {
        QEventLoop loop;
        const ScopedValue running(m_loop, &loop);
        loop.exec(QEventLoop::DialogExec);
    }
}

void DialogWidget::SetSizeBounds(QSize minimum, QSize maximum) {
    m_sizeBounds = {minimum, maximum};
    ApplySizeBounds();
}

/// A dialog of fixed size still grows when its content does, so that no text is ever cut off, but never beyond the
/// screen: there a sheet scrolls rather than push the buttons out of reach.
void DialogWidget::ApplySizeBounds() {
    const QSize room = Room().size();
    if (m_sizeBounds) {
        setMinimumSize(m_sizeBounds->minimum.expandedTo(minimumSizeHint()).boundedTo(room));
        setMaximumSize(m_sizeBounds->maximum.expandedTo(minimumSize()).boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}));
    } else if (isVisible()) {
        setFixedSize(size().expandedTo(minimumSizeHint()).boundedTo(room));
    }
    if (isVisible()) {
        KeepOnScreen();
    }
}

QScreen* DialogWidget::TargetScreen() const {
    if (isVisible()) {
        return screen();
    }
    const QWidget* owner = FindShownOwner();
    return (owner != nullptr ? owner : this)->screen();
}

/// The inside of the dialog may take what the screen leaves beside its frame and the task bars.
QRect DialogWidget::Room() const {
    const QRect available = TargetScreen()->availableGeometry();
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
    return {available.topLeft(), available.size() - frame.expandedTo({0, 0})};
}

/// Moves the whole frame inside the available part of its screen, its title bar first.
void DialogWidget::KeepOnScreen() {
    const QRect available = TargetScreen()->availableGeometry();
    QRect place = frameGeometry();
    place.moveRight(std::min(place.right(), available.right()));
    place.moveBottom(std::min(place.bottom(), available.bottom()));
    place.moveLeft(std::max(place.left(), available.left()));
    place.moveTop(std::max(place.top(), available.top()));
    if (place.topLeft() != frameGeometry().topLeft()) {
        move(place.topLeft());
    }
}

void DialogWidget::LayOut() {
    if (layout() == nullptr) {
        return;
    }
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const std::vector<QWidget*> widgets = Descendants(*this);
    // What the controls were given since the last layout, such as the columns of a sheet, counts at once: the
    // layouts forget the sizes that they had kept.
    std::for_each(widgets.rbegin(), widgets.rend(), [](QWidget* widget) {
        widget->updateGeometry();
        if (widget->layout() != nullptr) {
            widget->layout()->invalidate();
            widget->layout()->activate();
        }
    });
    const bool placedByProgram = m_sizeBounds && testAttribute(Qt::WA_Moved);
    if (!placedByProgram) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize title(fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarExtra, 0);
        const QSize room = Room().size() * 0.95;
        resize(sizeHint().expandedTo(title).boundedTo(room).expandedTo(minimumSizeHint()).boundedTo(Room().size()));
    }
    ApplySizeBounds();
    layout()->invalidate();
    layout()->activate();
    for (QWidget* widget : widgets) {
        QResizeEvent resized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resized);
    }
}

/// The front modal dialog comes first, because it blocks every window that does not descend from it.
QWidget* DialogWidget::FindShownOwner() const {
    for (QWidget* candidate : {FrontModalDialog(), IfShown(m_owner)}) {
        if (candidate != nullptr) {
            return candidate;
        }
    }
    return m_state == State::Modal ? FrontWidget() : ShownMainWindow();
}

void DialogWidget::CentreOver(const QWidget* owner) {
    const QRect room = (owner != nullptr ? owner : this)->screen()->availableGeometry();
    QRect place = frameGeometry();
    place.moveCenter((owner != nullptr ? owner->geometry() : room).center());
    move(place.topLeft());
}

void DialogWidget::Appear() {
    if (!isVisible()) {
        const QWidget* owner = FindShownOwner();
        if (owner != nullptr) {
            setScreen(owner->screen());
        }
        if (m_lastPosition) {
            move(*m_lastPosition);
        } else if (!testAttribute(Qt::WA_Moved)) {
            // A progress window takes the place of the dialog that hides for it, and so covers no more than that did.
            const bool ownerHides = std::ranges::count(g_openDialogs, m_owner.data()) > 0 && !m_owner->isVisible();
            CentreOver(ownerHides ? m_owner.data() : owner);
        }
        if (!m_sizeBounds) {
            setFixedSize(size().expandedTo(minimumSizeHint()).boundedTo(Room().size()));
        }
        KeepOnScreen();
        createWinId();
        windowHandle()->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
        show();
        // The frame is known only now.
        KeepOnScreen();
        // Enter presses the focused button, so the focus is marked from the start and not only after the first Tab.
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    raise();
    activateWindow();
}

void DialogWidget::Vanish() {
    if (isVisible()) {
        m_lastPosition = pos();
        const QuietFocus quiet;
        hide();
    }
}

void DialogWidget::HandleEnter(EnterKey rule) {
    CDialog* dialog = OpenDialog();
    if (dialog == nullptr) {
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    auto& ok = As<QPushButton>(dialog->m_ok);
    const bool pressesAny = rule == EnterKey::PressesFocusedButton || rule == EnterKey::Accepts;
    if (focused != nullptr && (pressesAny || (rule == EnterKey::PressesFocusedOk && focused == &ok))) {
        focused->click();
    } else if (rule == EnterKey::Accepts && ok.isVisible() && ok.isEnabled()) {
        ok.setFocus();
        if (focusWidget() == &ok) {
            ok.click();
        }
    } else {
        dialog->NextDlgCtrl();
    }
}

void DialogWidget::HandleEscape(EscapeKey rule) {
    if (CDialog* dialog = OpenDialog(); dialog != nullptr && rule == EscapeKey::Cancels) {
        ReportingErrors([dialog] { dialog->OnCancel(); });
    }
}

bool DialogWidget::event(QEvent* event) {
    const QEvent::Type type = event->type();
    const bool handled = PanelWidget::event(event);
    if ((type == QEvent::LayoutRequest || type == QEvent::Resize) && isVisible()) {
        if (type == QEvent::LayoutRequest) {
            ApplySizeBounds();
        } else if (const QSize least = size().expandedTo(minimumSize()); least != size()) {
            // Without a window manager nothing else holds the window to its least size, and below it the controls
            // would lie on one another.
            resize(least);
            return handled;
        }
        if (CDialog* dialog = OpenDialog()) {
            dialog->OnSize(dialog->GetWindowRect());
        }
    }
    return handled;
}

/// A closed dialog has to agree: the toolkit asks every window, hidden ones too, before the application quits.
void DialogWidget::closeEvent(QCloseEvent* event) {
    if (CDialog* dialog = OpenDialog()) {
        ReportingErrors([dialog] { dialog->OnClose(); });
    }
    event->setAccepted(m_state == State::Closed);
}

bool DialogWidget::focusNextPrevChild(bool next) {
    return FocusNextIn(*this, next);
}

CDialog* DialogWidget::OpenDialog() const {
    return m_state == State::Closed || m_result ? nullptr : Enclosing<CDialog>(this);
}

}  // namespace ui
