#pragma once

#include <string_view>

#include "platform/ui/controls/button.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/panel.h"

namespace ui {

/// A modal or modeless dialog. It can be opened again after it has closed.
///
/// Unless `SetKeyRules` says otherwise, Escape does nothing and Enter moves to the next control or presses the focused
/// button, so `OnOK` runs only for the OK button itself and need not test the focus.
class CDialog : public Panel {
public:
    /// A null parent stands for the main window.
    explicit CDialog(CWnd* parent, std::string_view title = {});
    /// Takes an open dialog off the screen without `OnDestroy`; call `DestroyWindow` first when that matters.
    ~CDialog() override;

    /// Opens the dialog and returns when it has ended. All other windows are disabled meanwhile, also while the dialog
    /// hides itself with `ShowWindow(false)`, which does not end it.
    DialogResult DoModal();
    /// Opens and shows the dialog without waiting, over `parent` when one is given.
    void Create(CWnd* parent = nullptr);
    /// Ends a modal dialog with this result once the running handler returns. Closes a modeless one.
    void EndDialog(DialogResult result);
    /// Closes the dialog if it is open; a modal one ends with `IDCANCEL`. See `DeleteLater` for deleting the object.
    virtual void DestroyWindow();
    /// From the start of `OnInitDialog` until the dialog has closed, shown or not.
    bool IsOpen() const;

    void EnableWindow(bool enable = true) override;
    /// A dialog that is shown again comes back in its place and in front.
    void ShowWindow(bool show = true) override;
    /// Activates the dialog; the focus goes to the control that had it last.
    void SetFocus() override;
    /// Moves the focus to the next control, as Tab does.
    void NextDlgCtrl();
    /// Puts an open dialog in the middle of its screen's work area, whatever window it belongs to.
    void CenterWindow();

    /// Lets the user resize the dialog within these bounds in pixels, but never below what its layout needs.
    void SetTrackSizes(CSize minimum, CSize maximum);
    /// Lets the user enlarge the dialog freely. Sheets and growing canvases take the room.
    void SetResizable();

protected:
    /// The buttons that call `OnOK` and `OnCancel`. A caption that is given replaces "OK" or "ｷｬﾝｾﾙ".
    Button& OkButton(std::string_view caption = {});
    Button& CancelButton(std::string_view caption = {});

    /// By default, ends with `IDOK` when `UpdateGetData` succeeds.
    virtual void OnOK();
    /// By default, ends with `IDCANCEL`.
    virtual void OnCancel();
    /// The close box of the title bar. By default, `OnCancel`.
    virtual void OnClose();
    /// Called after the layout has placed the controls for a new size; the argument is `GetWindowRect`.
    virtual void OnSize(const CRect& /*window*/) {}

private:
    friend class DialogWidget;

    void Open(bool modal);
    void Close();

    Button m_ok{"OK"};
    Button m_cancel{"ｷｬﾝｾﾙ"};
};

}  // namespace ui
