#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/dialog.h"

/// Shows how far a long calculation has come and offers Cancel. Its owner is disabled while it is up, and every step
/// handles the pending messages, so callers must tolerate re-entry from other windows.
///
///     CProgressDlg progress;
///     progress.Create(this);
///     progress.SetRange(0, count);
///     for (int i = 0; i < count && !progress.CheckCancelButton(); ++i) { progress.StepIt(); ... }
class CProgressDlg : public ui::CDialog {
public:
    explicit CProgressDlg(std::string_view caption = "進捗状況");
    ~CProgressDlg() override;

    /// Shows the window and disables the top-level window of `parent`, or the main window for null.
    void Create(CWnd* parent = nullptr);
    void DestroyWindow() override;

    void SetStatus(std::string_view status);
    void SetRange(int lower, int upper);
    /// Returns the previous step.
    int SetStep(int step);

    // Each of these returns the previous position.
    int SetPos(int position);
    int OffsetPos(int delta);
    int StepIt() { return OffsetPos(m_step); }

    /// Whether Cancel was pressed since the last call. Cancel does not close the window.
    bool CheckCancelButton();

    // The host's own progress window, of which there is one at a time.

    /// Opens it for `total` steps, unless it is open.
    static void Show(int total);
    /// Advances it and returns `Canceled`.
    static bool AddPos(int steps);
    static bool Canceled();
    static void Close();

private:
    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { m_canceled = true; }
    void ReEnableParent();
    void UpdatePercent(int position);

    ui::Label m_status{"", {.width = 52}};
    ui::ProgressBar m_bar;
    ui::Label m_percent{" 0 %", {.width = 6, .align = ui::HAlign::Right}};

    int m_lower = 0;
    int m_upper = 100;
    int m_step = 1;
    bool m_canceled = false;
    /// The owner, while it is this window that keeps it disabled.
    CWnd* m_disabledOwner = nullptr;

    static inline std::unique_ptr<CProgressDlg> m_ptr_static;
    static inline int m_range_static = 0;
    static inline int m_pos_static = 0;
};
