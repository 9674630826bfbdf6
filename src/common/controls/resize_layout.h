#pragma once

#include <vector>

#include "platform/base/coordinates.h"

class CWnd;

/// How a control follows a change of its dialog's size.
struct ResizeRule {
    bool shiftX = false;  ///< Its left edge moves by the change of width.
    bool shiftY = false;  ///< Its top edge moves by the change of height.
    bool growX = false;
    bool growY = false;
};

inline constexpr ResizeRule kGrows{.growX = true, .growY = true};
inline constexpr ResizeRule kGrowsWider{.growX = true};
inline constexpr ResizeRule kFollowsBottom{.shiftY = true};
inline constexpr ResizeRule kFollowsCorner{.shiftX = true, .shiftY = true};

/// One control that follows the edges of its dialog. Without a control it does nothing.
class CResizeItem {
public:
    CResizeItem(CWnd* control, ResizeRule rule);

    /// Places the control for a dialog that is larger than at first by `change`.
    void Place(CSize change) const;

private:
    CWnd* m_control;
    ResizeRule m_rule;
    CRect m_initialRect;
};

/// Keeps the controls of a resizable dialog at its edges and holds the bounds of its size. Every layout starts from the
/// initial rectangles, so resizing accumulates no error. Dialogs use it through CResizableDlg.
class CResizeLayout {
public:
    /// Takes the control's present rectangle as its initial one.
    void Add(CWnd* control, ResizeRule rule) { m_items.emplace_back(control, rule); }

    void SetSizes(const CRect& initialWindow, CSize minimum, CSize maximum);
    CSize GetMinTrackSize() const { return m_minTrackSize; }
    CSize GetMaxTrackSize() const { return m_maxTrackSize; }

    /// Places every control for this window rectangle and returns the number of items.
    int Relayout(const CRect& window) const;

private:
    std::vector<CResizeItem> m_items;
    CRect m_initialWindow;
    CSize m_minTrackSize{0, 0};
    CSize m_maxTrackSize{2000, 2000};
};
