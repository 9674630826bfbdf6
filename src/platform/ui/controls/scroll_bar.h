#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A horizontal scroll bar over a range of positions, from 0 up, whose thumb covers a page of them.
class ScrollBar : public Control {
public:
    ScrollBar();

    /// Positions run from 0 to `last`; the thumb covers `page` of the whole. The position stays within the range.
    void SetRange(int last, int page);
    /// How far an arrow moves the position; a click beside the thumb moves it by a page.
    void SetLineStep(int line);
    void SetPos(int position);
    int GetPos() const;
    /// Called whenever the user moves the position, while the thumb is dragged too.
    void OnScroll(Handler handler);

private:
    Handler m_onScroll;
};

}  // namespace ui
