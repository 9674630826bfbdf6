#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A bar without a text that fills from the lower to the upper bound, at first 0 and 100.
class ProgressBar : public Control {
public:
    ProgressBar();

    void SetRange(int lower, int upper);
    /// A position outside the range stops at its bound.
    void SetPos(int position);
    int GetPos() const;
};

}  // namespace ui
