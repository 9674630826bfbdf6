#pragma once

#include <chrono>
#include <memory>

#include "platform/base/text.h"
#include "platform/base/work_progress.h"

class CProgressDlg;

/// Watches the work of one command of the main window: after a second without an end it shows the progress window,
/// whose Cancel stops the work with WorkCanceled. A quicker command shows nothing.
class WorkProgressWindow : public WorkWatcher {
public:
    explicit WorkProgressWindow(CString status);
    ~WorkProgressWindow() override;

    void OnParts(int done, int total) override;
    void OnPulse(double share) override;

    /// Before this much work the window stays hidden.
    static constexpr std::chrono::milliseconds kQuietSpan{1000};

private:
    /// Shows the messages of the window, and whether Cancel was pressed, at most this often.
    static constexpr std::chrono::milliseconds kPulseSpan{50};

    void Update();

    CString m_status;
    CString m_parts;  ///< which part is under way, once the work has told
    int m_done = 0;   ///< parts
    int m_total = 1;
    double m_partShare = 0.0;  ///< of the part under way
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_lastUpdate = m_start;
    std::unique_ptr<CProgressDlg> m_window;
};
