#include "common/dialogs/resizable_dlg.h"

#include <utility>

namespace {

constexpr double kLargestExtent = 9999;

}  // namespace

void CResizableDlg::SetResizableLayout(const ui::Item& above, ui::Control& middle, const ui::Item& below,
                                       Resizing resizing) {
    // The declared layout itself keeps `above` at the top and `below` at the bottom, and gives the room to what grows.
    // It also places again what changes its size later, a tab page or a group that appears, where rectangles taken at
    // the first size would let the controls overlap.
    SetLayout(ui::Column{m_above.emplace(above), middle, m_below.emplace(below)});
    m_resizing = resizing;
    SetResizable();
}

void CResizableDlg::FollowEdges(Resizing resizing, std::vector<Follower> followers) {
    m_resizing = resizing;
    m_followers = std::move(followers);
    SetResizable();
}

void CResizableDlg::OnSize(const CRect& window) {
    if (m_layout) {
        m_layout->Relayout(window);
    } else if (!m_followers.empty() || m_resizing == Resizing::HeightOnly) {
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
