#pragma once

#include <memory>
#include <string>

class CWnd;

/// Handles all pending messages, so that windows repaint and enabled buttons work during a long task.
void DoEventsVC();

/// The window registered with `ui::SetMainWindow`; null when there is none.
CWnd* AfxGetMainWnd();

/// Shows the wait cursor while it lives, except over a modal dialog or message box opened meanwhile.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};

namespace ui {

class CDialog;

/// The window system, with the program's style and font. One exists before any window is made, and outlives them all.
class Application {
public:
    /// `name` is the caption of message boxes. The arguments must outlive the application.
    Application(int& argc, char** argv, const std::string& name);
    ~Application();

    /// Handles messages until the main window closes, and gives the exit status.
    int Run();

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

/// Names the window that receives the host messages and owns the dialogs. Its destruction withdraws it.
void SetMainWindow(CWnd* window);

/// Closes a dialog now and deletes it once no handler, message pump or modal dialog is running. Null is ignored.
void DeleteLater(std::unique_ptr<CDialog> dialog);

}  // namespace ui
