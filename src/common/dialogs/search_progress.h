#pragma once

#include <atomic>
#include <string_view>

#include "common/dialogs/progress_dlg.h"
#include "platform/base/text.h"
#include "platform/calc/search/search_control.h"

class CWnd;

/// What a check tells the user after a search that Cancel cut short.
inline constexpr const char* kSearchStoppedNotice =
    "円弧の探索を中断しました。表示している安全率は探索済みの円弧によるものです。";

/// What the main window tells the user after Cancel stopped the search of a case, whose last result stands.
inline constexpr const char* kCaseSearchStoppedNotice =
    "円弧の探索を中断しました。ケースの計算結果は前回の計算のままです。";

/// Tells the user, after a calculation, that Cancel cut its search short; nothing when `stopped` is false.
void TellIfSearchStopped(bool stopped);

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
    /// Put before the count of circles, for a calculation that runs one search after another, e.g. "施工Step 2 / 5".
    /// Empty for none.
    void SetPrefix(std::string_view prefix);

private:
    void Report(std::int64_t done, std::int64_t total);

    CProgressDlg m_dialog{"円弧の探索"};
    CString m_prefix;
    std::atomic<bool> m_stop = false;
};
