#include "support/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "platform/base/not_set.h"
#include "platform/base/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/keys.h"
#include "platform/ui/qt/label_widget.h"
#include "platform/ui/qt/widget_info.h"
#include "support/scripted_user.h"

namespace test {
namespace {

using Widgets = std::vector<QWidget*>;
using Filter = bool (*)(const QWidget*);

/// How far from its left edge a check box or radio button is clicked, in pixels.
constexpr int kMarkOffset = 8;

template <class Type>
bool IsWidget(const QWidget* widget) {
    return dynamic_cast<const Type*>(widget) != nullptr;
}

template <class Type>
bool IsControl(const QWidget* widget) {
    return dynamic_cast<Type*>(ui::WindowOf(widget)) != nullptr;
}

bool IsField(const QWidget* widget) {
    return IsControl<ui::Field>(widget) || IsControl<ui::ComboBox>(widget) || IsControl<ui::TextBox>(widget);
}

bool IsAnything(const QWidget* /*widget*/) {
    return true;
}

/// What is written on a button, label or group box itself.
std::string OwnText(const QWidget* widget) {
    if (const auto* label = dynamic_cast<const ui::LabelWidget*>(widget)) {
        return label->Source();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ui::FromLiteralCaption(button->text().isEmpty() ? button->toolTip() : button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return ui::FromLiteralCaption(group->title());
    }
    return {};
}

std::string TabCaption(const QTabBar& tabs, int index) {
    return TrimString(ui::FromLiteralCaption(tabs.tabText(index)));
}

bool Matches(const std::string& text, const std::string& wanted, bool whole) {
    return whole ? TrimString(text) == TrimString(wanted) : text.find(wanted) != std::string::npos;
}

/// How closely a text names a widget, the closest first.
enum class Naming { Button, Caption, Label, EarlierCaption, None };

Naming NamingOf(const QWidget* widget, const std::string& wanted, bool whole) {
    const auto names = [&](const QWidget* label) { return label != nullptr && Matches(OwnText(label), wanted, whole); };
    const ui::WidgetInfo* info = ui::InfoOf(widget);
    if (!OwnText(widget).empty()) {
        return !names(widget) ? Naming::None : IsWidget<QAbstractButton>(widget) ? Naming::Button : Naming::Label;
    }
    if (info != nullptr && std::ranges::any_of(info->captions, names)) {
        return Naming::Caption;
    }
    return info != nullptr && std::ranges::any_of(info->earlierCaptions, names) ? Naming::EarlierCaption : Naming::None;
}

/// Whether a widget would be seen if its dialog were: a dialog that hides itself can still be read.
bool IsOnDisplay(const QWidget* widget) {
    return widget->isVisibleTo(widget->window());
}

Widgets FindAll(const QWidget& root, const std::string& wanted, Filter filter) {
    for (const bool whole : {true, false}) {
        Widgets found = ui::Descendants(root);
        std::erase_if(found, [&](QWidget* w) { return !filter(w) || NamingOf(w, wanted, whole) == Naming::None; });
        std::ranges::stable_sort(found, {},
                                 [&](QWidget* w) { return std::pair(!IsOnDisplay(w), NamingOf(w, wanted, whole)); });
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

template <class Type>
std::vector<Type*> OnDisplay(const QWidget& root) {
    std::vector<Type*> found;
    for (QWidget* widget : ui::Descendants(root)) {
        if (IsWidget<Type>(widget) && IsOnDisplay(widget)) {
            found.push_back(static_cast<Type*>(widget));
        }
    }
    return found;
}

/// Focus events reach only the active window, and no window manager is there to choose it.
void Activate(QWidget& widget) {
    widget.activateWindow();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(widget.window());
}

bool GiveFocus(QWidget& widget) {
    const QPointer<QWidget> alive(&widget);
    Activate(widget);
    widget.setFocus(Qt::MouseFocusReason);
    if (alive == nullptr) {
        return false;
    }
    const QWidget* focus = widget.window()->focusWidget();
    return focus == &widget || widget.isAncestorOf(focus);
}

void SendClick(const QPointer<QWidget>& widget, QPoint at) {
    for (const auto& [type, held] :
         {std::pair(QEvent::MouseButtonPress, Qt::LeftButton), std::pair(QEvent::MouseButtonRelease, Qt::NoButton)}) {
        if (widget != nullptr) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &event);
        }
    }
    Settle();
}

void SendKey(const QPointer<QWidget>& widget, int key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (widget != nullptr) {
            QKeyEvent event(type, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, text);
            QCoreApplication::sendEvent(widget, &event);
        }
    }
    Settle();
}

}  // namespace

/// The widget within which a `Window` looks for controls.
struct Window::Scope {
    QPointer<QWidget> root;

    QWidget& Root() const {
        if (root == nullptr) {
            Abort("The window has been deleted.");
        }
        return *root;
    }

    QWidget& Top() const { return *Root().window(); }

    [[noreturn]] void Fail(const std::string& reason) const {
        Abort("In \"" + Top().windowTitle().toStdString() + "\": " + reason);
    }

    QWidget* TryFind(const Caption& caption, Filter filter) const {
        const Widgets found = FindAll(Root(), caption.text, filter);
        return std::cmp_less(caption.index, found.size()) ? found[static_cast<size_t>(caption.index)] : nullptr;
    }

    template <class Type = QWidget>
    Type& Find(const Caption& caption, Filter filter = IsWidget<Type>) const {
        QWidget* widget = TryFind(caption, filter);
        if (widget == nullptr) {
            Fail(Format("no such control has the caption \"%s\" (number %d).", caption.text.c_str(), caption.index));
        }
        if (!IsOnDisplay(widget)) {
            Fail("\"" + caption.text + "\" is hidden.");
        }
        return static_cast<Type&>(*widget);
    }

    /// The top-level widget, which must be taking input.
    QWidget& UsableTop() const {
        if (!Top().isVisible() || !ui::WindowOf(&Top())->IsWindowEnabled()) {
            Fail("the window is hidden or disabled.");
        }
        return Top();
    }

    template <class Type = QWidget>
    Type& FindUsable(const Caption& caption, Filter filter = IsWidget<Type>) const {
        UsableTop();
        Type& widget = Find<Type>(caption, filter);
        if (!widget.isEnabled()) {
            Fail("\"" + caption.text + "\" is disabled.");
        }
        return widget;
    }

    template <class Type = QWidget>
    Type& Enter(const Caption& caption, Filter filter = IsWidget<Type>) const {
        Type& widget = FindUsable<Type>(caption, filter);
        if (!GiveFocus(widget)) {
            Fail("\"" + caption.text + "\" did not get the focus.");
        }
        return widget;
    }
};

Window::Window(CWnd& window) : Window(std::make_shared<Scope>(Scope{&window.Widget()})) {}

Window::Window(std::shared_ptr<Scope> scope) : m_scope(std::move(scope)) {}

Window Window::In(const Caption& group) const {
    return Window(std::make_shared<Scope>(Scope{&m_scope->Find<QGroupBox>(group)}));
}

void Window::Click(const Caption& button) {
    auto& widget = m_scope->FindUsable<QAbstractButton>(button);
    const QPointer<QWidget> alive(&widget);
    const QPoint at = widget.isCheckable() ? QPoint(kMarkOffset, widget.height() / 2) : widget.rect().center();
    GiveFocus(widget);
    SendClick(alive, at);
}

void Window::SetChecked(const Caption& checkBox, bool checked) {
    if (IsChecked(checkBox) != checked) {
        Click(checkBox);
    }
}

void Window::Type(const Caption& field, std::string_view text) {
    auto& edit = m_scope->Enter<QLineEdit>(field, IsControl<ui::Field>);
    if (edit.isReadOnly()) {
        m_scope->Fail("\"" + field.text + "\" is read-only.");
    }
    edit.selectAll();
    SendKey(&edit, text.empty() ? Qt::Key_Delete : Qt::Key_unknown, ui::ToQString(text));
}

void Window::Type(const Caption& field, double value) {
    Type(field, isvalids(value) ? QString::number(value, 'f', QLocale::FloatingPointShortest).toStdString() : "");
}

void Window::Choose(const Caption& comboBox, std::string_view entry) {
    auto& combo = m_scope->Enter<QComboBox>(comboBox);
    const int index = combo.findText(ui::ToQString(entry));
    if (index < 0) {
        m_scope->Fail("\"" + comboBox.text + "\" has no entry \"" + std::string(entry) + "\".");
    }
    combo.setCurrentIndex(index);
    Q_EMIT combo.activated(index);
    Settle();
}

void Window::SelectTab(std::string_view caption) {
    m_scope->UsableTop();
    for (const bool whole : {true, false}) {
        for (QTabBar* tabs : OnDisplay<QTabBar>(m_scope->Root())) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i) && Matches(TabCaption(*tabs, i), std::string(caption), whole)) {
                    Activate(*tabs);
                    SendClick(tabs, tabs->tabRect(i).center());
                    SavePicture(caption);
                    return;
                }
            }
        }
    }
    m_scope->Fail("there is no tab \"" + std::string(caption) + "\".");
}

void Window::Focus(const Caption& control) {
    GiveFocus(m_scope->FindUsable(control, IsControl<ui::Control>));
    Settle();
}

void Window::Press(Key key) {
    QWidget& top = m_scope->UsableTop();
    Activate(top);
    SendKey(top.focusWidget() != nullptr ? top.focusWidget() : &top, ToQtKey(key), key == Key::Space ? " " : "");
}

void Window::Close() {
    m_scope->UsableTop().close();
    Settle();
}

void Window::Drag(CWnd& control, CPoint from, CPoint to) {
    const QPointer<QWidget> widget(&control.Widget());
    const auto send = [&](QEvent::Type type, CPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        if (widget != nullptr) {
            const QPointF point(at.x, at.y);
            QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &event);
        }
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    Settle();
}

void Window::Scroll(int steps, int nth) {
    m_scope->UsableTop();
    const std::vector<QScrollBar*> bars = OnDisplay<QScrollBar>(m_scope->Root());
    if (nth >= static_cast<int>(bars.size())) {
        m_scope->Fail("There is no scroll bar " + std::to_string(nth) + " on display.");
    }
    for (int step = 0; step < std::abs(steps); ++step) {
        bars[static_cast<std::size_t>(nth)]->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                                     : QAbstractSlider::SliderSingleStepSub);
    }
    Settle();
}

void Window::ResizeBy(int dx, int dy) {
    QWidget& top = m_scope->UsableTop();
    top.resize(top.size() + QSize(dx, dy));
    Settle();
}

std::string Window::Title() const {
    return m_scope->Top().windowTitle().toStdString();
}

bool Window::IsOpen() const {
    if (m_scope->root == nullptr) {
        return false;
    }
    const auto* dialog = dynamic_cast<const ui::DialogWidget*>(&m_scope->Top());
    if (dialog == nullptr) {
        return m_scope->Top().isVisible();
    }
    return dialog->GetState() != ui::DialogWidget::State::Closed && !dialog->Result();
}

bool Window::IsShown() const {
    return IsOpen() && m_scope->Top().isVisible();
}

std::string Window::Text(const Caption& field) const {
    return Field(field).GetWindowText();
}

double Window::Number(const Caption& field) const {
    return ui::Enclosing<ui::NumberField>(&m_scope->Find(field, IsControl<ui::NumberField>))->GetValue();
}

bool Window::IsChecked(const Caption& button) const {
    return m_scope->Find<QAbstractButton>(button).isChecked();
}

bool Window::IsEnabled(const Caption& control) const {
    return m_scope->Find(control).isEnabled();
}

bool Window::HasFocus(const Caption& control) const {
    return ui::WindowOf(&m_scope->Find(control, IsControl<ui::Control>))->HasFocus();
}

bool Window::IsShown(const Caption& control) const {
    const QWidget* widget = m_scope->TryFind(control, IsAnything);
    return widget != nullptr && IsOnDisplay(widget);
}

bool Window::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

std::vector<std::string> Window::Texts() const {
    std::vector<std::string> texts;
    for (const QWidget* widget : OnDisplay<QWidget>(m_scope->Root())) {
        texts.push_back(IsField(widget) ? ui::WindowOf(widget)->GetWindowText() : OwnText(widget));
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts.push_back(TabCaption(*tabs, i));
            }
        }
    }
    std::erase(texts, "");
    return texts;
}

COLORREF Window::TextColor(const Caption& label) const {
    const QPalette& palette = m_scope->Find<ui::LabelWidget>(label).palette();
    return ui::ToColorRef(palette.color(QPalette::Active, QPalette::WindowText));
}

COLORREF Window::FieldTextColor(const Caption& field) const {
    return ui::ToColorRef(Field(field).Widget().palette().color(QPalette::Active, QPalette::Text));
}

std::string Window::CurrentTab(int nth) const {
    const QTabBar& tabs = *ui::As<QTabWidget>(Find<ui::Tabs>(nth)).tabBar();
    return TabCaption(tabs, tabs.currentIndex());
}

std::vector<std::string> Window::TabCaptions(int nth) const {
    const QTabBar& tabs = *ui::As<QTabWidget>(Find<ui::Tabs>(nth)).tabBar();
    std::vector<std::string> captions;
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.isTabVisible(i)) {
            captions.push_back(TabCaption(tabs, i));
        }
    }
    return captions;
}

int Window::Progress() const {
    return Find<ui::ProgressBar>().GetPos();
}

CWnd& Window::Field(const Caption& field) const {
    return *ui::WindowOf(&m_scope->Find(field, IsField));
}

std::vector<CWnd*> Window::Controls() const {
    std::vector<CWnd*> controls = ui::WindowsIn<CWnd>(m_scope->Root());
    std::erase_if(controls, [](const CWnd* control) { return !IsOnDisplay(&control->Widget()); });
    return controls;
}

CWnd& Window::FindControl(const std::function<bool(CWnd&)>& matches, int nth) const {
    int seen = 0;
    for (CWnd* control : Controls()) {
        if (matches(*control) && seen++ == nth) {
            return *control;
        }
    }
    m_scope->Fail(Format("control number %d of a type was asked for, and %d are shown.", nth, seen));
}

CWnd& Window::Wnd() const {
    return *ui::WindowOf(&m_scope->Top());
}

void Window::SavePicture(std::string_view name) const {
    SaveWidgetPicture(m_scope->Top(), name);
}

bool MoveFocusTo(CWnd& control) {
    return GiveFocus(control.Widget());
}

CSize ClipboardPictureSize() {
    const QImage picture = QGuiApplication::clipboard()->image();
    return picture.isNull() ? CSize{} : CSize{picture.width(), picture.height()};
}

}  // namespace test
