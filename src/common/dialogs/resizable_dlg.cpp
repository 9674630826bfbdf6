#include "common/dialogs/resizable_dlg.h"

#include <utility>

namespace {

constexpr double kLargestExtent = 9999;

}  // namespace

void CResizableDlg::SetResizableLayout(const ui::Item& above, ui::Control& middle, const ui::Item& below,
                                       Resizing resizing) {
    SetLayout(ui::Column{m_above.emplace(above), middle, m_below.emplace(below)});
    FollowEdges(resizing, {{*m_above, kGrowsWider}, {middle, kGrows}, {*m_below, {.shiftY = true, .growX = true}}});
}

void CResizableDlg::FollowEdges(Resizing resizing, std::vector<Follower> followers) {
    m_resizing = resizing;
    m_followers = std::move(followers);
    SetResizable();
}

void CResizableDlg::OnSize(const CRect& window) {
    if (m_layout) {
        m_layout->Relayout(window);
    } else if (!m_followers.empty()) {
        TakeInitialLayout(window);
    }
}

void CResizableDlg::TakeInitialLayout(const CRect& window) {
    CResizeLayout& layout = m_layout.emplace();
    const double maxWidth = m_resizing == Resizing::HeightOnly ? window.Width() : kLargestExtent;
    layout.SetSizes(window, window.Size(), {maxWidth, kLargestExtent});
    for (const Follower& follower : m_followers) {
        layout.Add(&follower.control, follower.rule);
    }
    SetTrackSizes(layout.GetMinTrackSize(), layout.GetMaxTrackSize());
}
