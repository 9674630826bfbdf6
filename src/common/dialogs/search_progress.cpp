#include "common/dialogs/search_progress.h"

#include "platform/base/text.h"
#include "platform/ui/prompts.h"

namespace {

/// The bar runs in thousandths, since the circles may outnumber an int's steps.
constexpr int kBarSteps = 1000;

}  // namespace

CSearchProgress::CSearchProgress(CWnd* parent) {
    m_dialog.Create(parent);
    m_dialog.SetRange(0, kBarSteps);
}

CSearchProgress::~CSearchProgress() {
    m_dialog.DestroyWindow();
}

void TellIfSearchStopped(bool stopped) {
    if (stopped) {
        ui::MessageBox(kSearchStoppedNotice, {.icon = ui::MessageIcon::Information});
    }
}

SearchControl CSearchProgress::Control() {
    return {.stop = &m_stop, .progress = [this](std::int64_t done, std::int64_t total) { Report(done, total); }};
}

void CSearchProgress::SetPrefix(std::string_view prefix) {
    m_prefix = CString(prefix);
    // The next search starts from nothing, and may not report before it ends: the window names it at once.
    m_dialog.SetStatus(m_prefix);
    m_dialog.SetPos(0);
}

void CSearchProgress::Report(std::int64_t done, std::int64_t total) {
    const CString count = Format("円弧 %lld / %lld", static_cast<long long>(done), static_cast<long long>(total));
    m_dialog.SetStatus(m_prefix.empty() ? count : m_prefix + "　" + count);
    m_dialog.SetPos(total > 0 ? static_cast<int>(done * kBarSteps / total) : 0);
    if (m_dialog.CheckCancelButton()) {
        m_stop = true;
    }
}
