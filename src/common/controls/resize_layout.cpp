#include "common/controls/resize_layout.h"

#include "platform/ui/wnd.h"

CResizeItem::CResizeItem(CWnd* control, ResizeRule rule)
    : m_control(control), m_rule(rule), m_initialRect(control ? control->GetWindowRect() : CRect{}) {}

void CResizeItem::Place(CSize change) const {
    if (!m_control) {
        return;
    }
    CRect rect = m_initialRect + CSize{m_rule.shiftX ? change.cx : 0.0, m_rule.shiftY ? change.cy : 0.0};
    rect.right += m_rule.growX ? change.cx : 0.0;
    rect.bottom += m_rule.growY ? change.cy : 0.0;
    m_control->MoveWindow(rect);
    m_control->Invalidate();
}

void CResizeLayout::SetSizes(const CRect& initialWindow, CSize minimum, CSize maximum) {
    m_initialWindow = initialWindow;
    m_minTrackSize = minimum;
    m_maxTrackSize = maximum;
}

int CResizeLayout::Relayout(const CRect& window) const {
    const CSize change{window.Width() - m_initialWindow.Width(), window.Height() - m_initialWindow.Height()};
    for (const CResizeItem& item : m_items) {
        item.Place(change);
    }
    return static_cast<int>(m_items.size());
}
