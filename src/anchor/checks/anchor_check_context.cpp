#include "anchor/checks/anchor_check_context.h"

#include "platform/ui/wnd.h"

void AnchorCheckContext::InvalidateView() const {
    if (view) {
        view->Invalidate();
    }
}

HiddenWhileCalculating::HiddenWhileCalculating(std::initializer_list<CWnd*> windows) {
    for (CWnd* window : windows) {
        if (window && window->IsWindowVisible()) {
            window->ShowWindow(false);
            m_windows.push_back(window);
        }
    }
}

HiddenWhileCalculating::~HiddenWhileCalculating() {
    for (CWnd* window : m_windows) {
        window->ShowWindow(true);
    }
}
