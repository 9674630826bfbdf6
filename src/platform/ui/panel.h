#pragma once

#include <functional>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/layout.h"

namespace ui {

/// What Enter does when the focused control does not use it itself. Unless it presses a button, the focus moves on.
enum class EnterKey {
    PressesFocusedButton,  ///< Any push button that has the focus is pressed.
    PressesFocusedOk,      ///< Only the OK button is, and only while it has the focus.
    MovesOn,               ///< No button is ever pressed.
    Accepts,               ///< A focused push button is pressed; from any other control, the OK button.
};

/// What Escape does when the focused control does not use it itself.
enum class EscapeKey { Ignored, Cancels };

/// The keyboard rules of a page or dialog. The innermost one around the focus decides.
struct KeyRules {
    EnterKey enter = EnterKey::PressesFocusedButton;
    EscapeKey escape = EscapeKey::Ignored;
};

/// A laid-out set of controls with the values that they edit: the common base of pages and dialogs.
class Panel : public Control {
public:
    /// Checks the panel's own controls and, when all pass, reads them into the bound variables.
    virtual bool UpdateGetData();
    /// Writes the bound variables into their controls.
    virtual void UpdateSetData();
    /// Runs the check of each enabled control that is not hidden, up to the first that fails. Inner pages are left out.
    bool CheckControls();

    /// Gives the focus to the first control that takes it.
    void SetFocus() override;

    const KeyRules& GetKeyRules() const { return m_keyRules; }

    /// Calls the handler after each change of a field's text, by the user or the program, and after each click on a
    /// button or a choice and each pick of an entry, anywhere in the panel and its pages. It runs after the control's
    /// own handler, so also after a dialog that a button opened has closed. Only the controls laid out by then are
    /// watched.
    void AfterUserInput(Handler handler);

    /// Calls the handler when the user asks for a popup menu on the panel where none of its controls answers it.
    void OnContextMenu(Handler handler) { m_contextMenu = std::move(handler); }

protected:
    explicit Panel(std::unique_ptr<QWidget> widget);

    /// Places the controls; called once, in the constructor. The Tab key visits them in this order.
    void SetLayout(const Item& layout);
    void SetKeyRules(KeyRules rules) { m_keyRules = rules; }

    /// Ties a field, check box, radio group or combo box to a variable (for the last two, an index or an enum whose
    /// values are the indices). The variable must stay where it is for as long as the panel is used.
    template <class ValueControl, class Value>
    void Bind(ValueControl& control, Value& variable) {
        using Shown = decltype(control.GetValue());
        m_bindings.push_back({[&control, &variable] { variable = static_cast<Value>(control.GetValue()); },
                              [&control, &variable] { control.SetValue(static_cast<Shown>(variable)); }});
    }

    /// Called each time the dialog opens, before it is shown: first for its pages, then for the dialog. The bound
    /// variables have just been written into their controls.
    virtual void OnInitDialog() {}
    /// Called once per opening, when the page or dialog has first appeared on the screen. It may show message boxes.
    virtual void OnFirstDisplay() {}
    /// Called when the dialog has closed: first for the dialog, then for its pages. The controls can still be read.
    virtual void OnDestroy() {}

private:
    friend class CDialog;
    friend class PanelWidget;

    struct Binding {
        std::function<void()> read;
        std::function<void()> write;
    };

    void Initialize();

    KeyRules m_keyRules;
    Handler m_contextMenu;
    std::vector<Binding> m_bindings;
    bool m_awaitsFirstDisplay = false;
};

/// A part of a dialog with controls of its own. It goes into a layout, into `Tabs` or into `Stack`.
class Page : public Panel {
public:
    Page();
    /// A page that is no more than a layout, for instance to enable or hide several controls as one. Its controls are
    /// checked with those of the panel around it.
    explicit Page(const Item& layout);

    /// Asked before the user changes to another tab; false keeps this page. By default, `UpdateGetData`.
    virtual bool CanLeave();
};

}  // namespace ui
