#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/coordinates.h"

class QWidget;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

/// The first number of the messages that the program defines for itself.
inline constexpr unsigned WM_USER = 0x0400;

/// Anything on the screen: a window, a page or a control. Made directly, it is a blank window that stays hidden.
class CWnd {
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// Asks for a repaint when messages are next handled.
    virtual void Invalidate();
    /// Does the outstanding repaint now.
    virtual void UpdateWindow();
    /// Repaints at once: `Invalidate`, then `UpdateWindow`.
    void RedrawWindow();

    /// A disabled control is grey. A disabled top-level window keeps its look and takes no input.
    virtual void EnableWindow(bool enable = true);
    /// False also for a control on a disabled page.
    bool IsWindowEnabled() const;
    virtual void ShowWindow(bool show = true);
    /// Whether the user can see it now; false also on a hidden page and in a dialog that is not open.
    bool IsWindowVisible() const;
    /// Raises and activates the top-level window that holds this one.
    void BringWindowToTop();

    virtual void SetFocus();
    /// Whether this, or something inside it, is where its top-level window sends the keys.
    bool HasFocus() const;

    /// The title of a window, the caption of a button or label, the text of a field.
    virtual void SetWindowText(std::string_view text);
    virtual std::string GetWindowText() const;

    /// In pixels: a top-level window's place on the screen, a control's place in its top-level window.
    CRect GetWindowRect() const;
    /// Takes what `GetWindowRect` gives. The layout moves a control back at the next resize, before `OnSize`.
    void MoveWindow(const CRect& rect);
    /// The size, with the top left corner at (0, 0).
    CRect GetClientRect() const;

    /// The top-level window that holds `window`, the main window for null; null when there is no main window either.
    static CWnd* GetSafeOwner(CWnd* window = nullptr);

    /// Has the window handle a message now and gives its answer. See `host_messages.h` for the typed requests.
    LRESULT SendMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

    /// The toolkit's side of the window, for the window layer, the host and the test driver.
    QWidget& Widget() const;

protected:
    /// Handles `SendMessage`. An unknown message is answered with 0.
    virtual LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam);

    /// Makes this window stand for a widget that somebody else owns. Call it once, in the constructor.
    void Attach(QWidget& widget);
    /// The same for a widget that lives as long as this window.
    void Adopt(std::unique_ptr<QWidget> widget);

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};
