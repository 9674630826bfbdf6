#include "common/dialogs/progress_dlg.h"

#include <cstdint>
#include <utility>

#include "platform/base/text.h"
#include "platform/ui/application.h"

namespace {

/// The bar of the host's window runs in thousandths of the total.
constexpr int kHostRange = 1000;

/// The share of the range in whole percent. Beyond the range it starts again: 150 % shows as 50 %.
int Percent(std::int64_t position, std::int64_t lower, std::int64_t upper) {
    if (upper <= lower) {
        return 0;
    }
    const std::int64_t percent = (position - lower) * 100 / (upper - lower);
    return static_cast<int>(percent == 100 ? percent : percent % 100);
}

}  // namespace

CProgressDlg::CProgressDlg(std::string_view caption) : CDialog(nullptr, caption) {
    SetKeyRules({ui::EnterKey::MovesOn, ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        ui::Row{m_status, m_percent},
        m_bar,
        ui::Row{ui::Stretch{}, CancelButton(), ui::Stretch{}},
    });
}

CProgressDlg::~CProgressDlg() {
    CProgressDlg::DestroyWindow();
}

void CProgressDlg::Create(CWnd* parent) {
    if (CWnd* owner = GetSafeOwner(parent); owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        m_disabledOwner = owner;
    }
    CDialog::Create(parent);
}

void CProgressDlg::DestroyWindow() {
    ReEnableParent();
    CDialog::DestroyWindow();
}

void CProgressDlg::ReEnableParent() {
    if (CWnd* owner = std::exchange(m_disabledOwner, nullptr)) {
        owner->EnableWindow(true);
    }
}

void CProgressDlg::OnInitDialog() {
    m_bar.SetRange(m_lower, m_upper);
    m_bar.SetPos(m_lower);
}

void CProgressDlg::SetStatus(std::string_view status) {
    m_status.SetWindowText(status);
}

void CProgressDlg::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    m_bar.SetRange(lower, upper);
}

int CProgressDlg::SetStep(int step) {
    return std::exchange(m_step, step);
}

int CProgressDlg::SetPos(int position) {
    DoEventsVC();
    const int previous = m_bar.GetPos();
    m_bar.SetPos(position);
    UpdatePercent(position);
    return previous;
}

int CProgressDlg::OffsetPos(int delta) {
    return SetPos(m_bar.GetPos() + delta);
}

void CProgressDlg::UpdatePercent(int position) {
    const CString text = Format("%d%%", Percent(position, m_lower, m_upper));
    if (m_percent.GetWindowText() != text) {
        m_percent.SetWindowText(text);
    }
}

bool CProgressDlg::CheckCancelButton() {
    DoEventsVC();
    return std::exchange(m_canceled, false);
}

void CProgressDlg::Show(int total) {
    if (m_ptr_static) {
        return;
    }
    m_range_static = total;
    m_pos_static = 0;
    m_ptr_static = std::make_unique<CProgressDlg>();
    m_ptr_static->SetRange(0, kHostRange);
    m_ptr_static->Create(nullptr);
}

bool CProgressDlg::AddPos(int steps) {
    if (!m_ptr_static) {
        return false;
    }
    m_pos_static += steps;
    const double share = m_range_static > 0 ? static_cast<double>(m_pos_static) / m_range_static : 0.0;
    m_ptr_static->SetPos(static_cast<int>(share * kHostRange));
    return Canceled();
}

bool CProgressDlg::Canceled() {
    return m_ptr_static && m_ptr_static->CheckCancelButton();
}

void CProgressDlg::Close() {
    ui::DeleteLater(std::move(m_ptr_static));
}
