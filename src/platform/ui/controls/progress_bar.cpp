/*
 * Wraps a QProgressBar so that its position survives a change of range.
 */
#include "platform/ui/controls/progress_bar.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

constexpr int kLeastWidthDigits = 36;

}  // namespace

ProgressBar::ProgressBar() : Control(std::make_unique<QProgressBar>()) {
    auto& bar = As<QProgressBar>(*this);
    bar.setTextVisible(false);
    bar.setMinimumWidth(DigitsWidth(bar, kLeastWidthDigits));
    // A new bar has no valid position yet; this starts it at 0.
    bar.setValue(0);
}

// Qt resets a bar whose value falls outside the new range, so the position is set again: 80
// becomes 50 in 0 to 50.
void ProgressBar::SetRange(int lower, int upper) {
    const int position = GetPos();
    As<QProgressBar>(*this).setRange(lower, upper);
    SetPos(position);
}

void ProgressBar::SetPos(int position) {
    auto& bar = As<QProgressBar>(*this);
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
}

int ProgressBar::GetPos() const {
    return As<QProgressBar>(*this).value();
}

}  // namespace ui
