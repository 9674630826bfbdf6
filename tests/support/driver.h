#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/key.h"
#include "platform/ui/wnd.h"

// Works the real dialogs as a user does. Say first what will come up, then do what brings it up:
//
//     test::ExpectDialog("自動計算－排土工計算", [](test::Window& dialog) {
//         dialog.Type("法高", "");
//         test::ExpectMessage("条件が不足しています。");
//         dialog.Click("計算");
//         dialog.Click("閉じる");
//     });
//     hub.ShowDlg(...);
//
// The test fails on a modal dialog, box, chooser or menu that was not expected, on one that was expected and did not
// come, and on a control that is missing, hidden or disabled (which also ends the script or the test). It also fails on
// a dialog that opens too large for a screen of 1366 x 768. Each test has an empty application folder of its own.

namespace test {

using ui::Key;

/// Names a control. A button goes by its text or tooltip, a label by its text, a field or combo box by any label or
/// button before it in its row, and any control by a label right above it. Blanks at the ends do not count, markup is
/// written as in the source, and when nothing has the whole text, a part of it will do. Shown controls come first.
struct Caption {
    Caption(const char* caption, int nth = 0) : text(caption), index(nth) {}
    Caption(std::string caption, int nth = 0) : text(std::move(caption)), index(nth) {}

    std::string text;
    int index;  ///< Which of several with that caption, from 0 in layout order: `{"X =", 1}`.
};

/// An open dialog, or a part of one, as its user sees it.
class Window {
public:
    explicit Window(CWnd& window);

    /// Only what is inside the group box with this title.
    Window In(const Caption& group) const;

    /// Clicks a push button, check box or radio button.
    void Click(const Caption& button);
    /// Clicks a check box unless it is in that state already.
    void SetChecked(const Caption& checkBox, bool checked = true);
    /// Replaces a field's text by typing. The focus stays in the field.
    void Type(const Caption& field, std::string_view text);
    void Type(const Caption& field, double value);
    /// Picks an entry of a combo box.
    void Choose(const Caption& comboBox, std::string_view entry);
    /// Clicks a tab, which the present page may refuse.
    void SelectTab(std::string_view caption);
    void Focus(const Caption& control);
    /// Presses a key on the focused control.
    void Press(Key key);
    /// Clicks the close box of the title bar.
    void Close();
    /// Presses the left button at one point of a control, moves the mouse to another holding it and lets it go.
    void Drag(CWnd& control, CPoint from, CPoint to);
    /// Clicks an arrow of the nth shown scroll bar so many times: the right one for a positive count.
    void Scroll(int steps, int nth = 0);
    /// Drags the frame by so many pixels, as far as the dialog allows.
    void ResizeBy(int dx, int dy);

    std::string Title() const;
    /// False from the moment the dialog has been ended or destroyed.
    bool IsOpen() const;
    /// False also while an open dialog hides itself.
    bool IsShown() const;

    /// The text of a field or the entry of a combo box.
    std::string Text(const Caption& field) const;
    /// The value of a numeric field.
    double Number(const Caption& field) const;
    bool IsChecked(const Caption& button) const;
    /// These prefer a button with the caption to a field, and a field to a label. Use `Field` for a field that has a
    /// radio button as its caption.
    bool IsEnabled(const Caption& control) const;
    bool HasFocus(const Caption& control) const;
    /// Whether a control with this caption is on the screen; false when there is none at all.
    bool IsShown(const Caption& control) const;
    /// Whether this text is part of any that the user can read: labels, buttons, fields, group titles, tabs.
    bool Shows(std::string_view text) const;
    /// All those texts, in layout order.
    std::vector<std::string> Texts() const;
    COLORREF TextColor(const Caption& label) const;
    COLORREF FieldTextColor(const Caption& field) const;
    /// The caption, without blanks at its ends, of the chosen tab of the nth shown set of tabs.
    std::string CurrentTab(int nth = 0) const;
    /// The captions of the tabs that are shown, in their order.
    std::vector<std::string> TabCaptions(int nth = 0) const;
    /// The position of the progress bar.
    int Progress() const;

    /// The field or combo box with this caption, for `IsWindowEnabled`, `HasFocus` and the like.
    CWnd& Field(const Caption& field) const;
    /// The nth shown control of a type, in layout order: `dialog.Find<CSpreadSheet7>(2)`, `dialog.Find<ui::Canvas>()`.
    template <class Control>
    Control& Find(int nth = 0) const {
        return dynamic_cast<Control&>(FindControl([](CWnd& c) { return dynamic_cast<Control*>(&c) != nullptr; }, nth));
    }
    /// Every shown control and page, in layout order.
    std::vector<CWnd*> Controls() const;
    /// The dialog itself.
    CWnd& Wnd() const;

    /// Saves a picture of the dialog as it is now, when QUILLON_PICTURES names a folder. Without being asked, the
    /// driver saves each window when it opens, each tab that is selected and each dialog as it closes.
    void SavePicture(std::string_view name) const;

private:
    struct Scope;
    explicit Window(std::shared_ptr<Scope> scope);
    CWnd& FindControl(const std::function<bool(CWnd&)>& matches, int nth) const;

    std::shared_ptr<Scope> m_scope;
};

using Script = std::function<void(Window&)>;

// Each expectation serves once. A title or text matches when it is part of the real one; of several that match, the
// earliest is used.

/// The script runs when that modal dialog is on the screen, and must close it.
void ExpectDialog(std::string title, Script script);
void ExpectMessage(std::string text, DialogResult answer = IDOK);
/// Answers the next open, save or folder dialog; `std::nullopt` cancels it.
void ExpectFileDialog(std::optional<std::string> path);
void ExpectColorDialog(std::optional<COLORREF> color);
/// Picks the entry of the next popup menu that contains this text, and fails if it is disabled; "" picks none.
void ExpectMenu(std::string entry);
/// Until the end of the test, works every modal dialog and box that was not expected, in place of a failure.
void AnswerUnexpected(Script script);
/// Fails now, and not only at the end of the test, if something expected has not come up.
void VerifyExpectations();

/// The size in pixels of the picture on the clipboard; empty when it holds none.
CSize ClipboardPictureSize();

/// Runs the script at each `DoEventsVC` while that modeless window is open, until the end of the test:
///
///     test::WhileOpen("進捗状況", [](test::Window& w) { if (w.Progress() == 3) w.Click("ｷｬﾝｾﾙ"); });
void WhileOpen(std::string title, Script script);

/// The open dialog with this title, for modeless ones.
Window FindWindow(std::string_view title);
bool IsWindowOpen(std::string_view title);

/// A message box that has been shown.
struct Message {
    std::string text;
    std::string caption;
};
/// All the boxes of this test so far.
const std::vector<Message>& Messages();

/// An entry of a popup menu that has been shown.
struct MenuEntry {
    std::string text;
    bool enabled = true;
};
const std::vector<MenuEntry>& LastMenu();

/// Handles pending messages, repaints and deferred deletions. Every action of `Window` ends with it.
void Settle();
/// Lets timers run for so long.
void Wait(int milliseconds);

/// Makes a control's window the active one and gives the control the focus, as a click on it would. False when the
/// control that had the focus took it back.
bool MoveFocusTo(CWnd& control);
/// Saves a picture of any window, when QUILLON_PICTURES names a folder.
void SavePicture(CWnd& window, std::string_view name);

}  // namespace test
