#pragma once

#include <atomic>

#include "common/dialogs/progress_dlg.h"
#include "platform/calc/search/search_control.h"

class CWnd;

/// The progress window of a circle search: circles done of circles to do, and Cancel, after which the search keeps
/// what it found. The window is up while the object lives.
class CSearchProgress {
public:
    explicit CSearchProgress(CWnd* parent = nullptr);
    ~CSearchProgress();
    CSearchProgress(const CSearchProgress&) = delete;
    CSearchProgress& operator=(const CSearchProgress&) = delete;

    /// The control that reports to this window; it borrows the window.
    SearchControl Control();
    bool WasCanceled() const { return m_stop; }

private:
    void Report(std::int64_t done, std::int64_t total);

    CProgressDlg m_dialog{"円弧の探索"};
    std::atomic<bool> m_stop = false;
};
