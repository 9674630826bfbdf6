#include "host/windows/work_progress_window.h"

#include <algorithm>

#include "common/dialogs/progress_dlg.h"

namespace {

/// The bar runs in thousandths of the work.
constexpr int kRange = 1000;

}  // namespace

WorkProgressWindow::WorkProgressWindow(CString status) : m_status(std::move(status)) {}

WorkProgressWindow::~WorkProgressWindow() {
    if (m_window) {
        m_window->DestroyWindow();
    }
}

void WorkProgressWindow::OnParts(int done, int total) {
    m_done = done;
    m_total = std::max(total, 1);
    m_partShare = 0.0;
    m_parts = Format(" (%d / %d)", done + 1, total);
    Update();
}

void WorkProgressWindow::OnPulse(double share) {
    if (share >= 0.0) {
        m_partShare = std::min(share, 1.0);
    }
    if (std::chrono::steady_clock::now() - m_lastUpdate >= kPulseSpan) {
        Update();
    }
}

void WorkProgressWindow::Update() {
    const auto now = std::chrono::steady_clock::now();
    m_lastUpdate = now;
    if (!m_window && now - m_start < kQuietSpan) {
        return;
    }
    if (!m_window) {
        m_window = std::make_unique<CProgressDlg>();
        m_window->SetRange(0, kRange);
        m_window->Create(nullptr);
    }
    m_window->SetStatus(m_status + m_parts);
    m_window->SetPos(static_cast<int>((m_done + m_partShare) / m_total * kRange));
    if (m_window->CheckCancelButton()) {
        throw WorkCanceled();
    }
}
