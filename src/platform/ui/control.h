#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/wnd.h"

namespace ui {

/// What a control calls when the user does something. Changes made by the program call no handler.
using Handler = std::function<void()>;

/// Something that a layout can place. It is a member of its dialog or page and usable from its construction on.
///
/// To add a kind of control, derive from this and hand over its widget. The layout follows the widget's size hint and
/// size policy. An Enter or Escape key event that the widget ignores goes to the key rules of the page or dialog.
class Control : public CWnd {
public:
    /// These two take along the labels that the layout gave the control.
    void EnableWindow(bool enable = true) override;
    void ShowWindow(bool show = true) override;
    void SetToolTip(std::string_view text);

    /// The control's own validity check. On a bad entry it tells the user why, takes the focus and returns false.
    virtual bool Check();

protected:
    explicit Control(std::unique_ptr<QWidget> widget);
};

/// Runs an action and shows a `DataError` or a want of memory that it lets escape in a message box: no exception may
/// cross the toolkit.
void ReportingErrors(const Handler& action);

/// Calls a handler, if there is one, in that way. It may replace itself meanwhile.
template <class... Arguments>
void Call(std::function<void(Arguments...)> handler, Arguments... arguments) {
    if (handler) {
        ReportingErrors([&] { handler(arguments...); });
    }
}

}  // namespace ui
