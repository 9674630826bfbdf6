/*
 * Wraps a horizontal QScrollBar and tells the user's moves from the program's. Only
 * actionTriggered leads to the handler, and setting a value or range does not raise it.
 */
#include "platform/ui/controls/scroll_bar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/ui/qt/widgets.h"

namespace ui {

ScrollBar::ScrollBar() : Control(std::make_unique<QScrollBar>(Qt::Horizontal)) {
    auto& bar = As<QScrollBar>(*this);
    bar.setRange(0, 0);
    bar.setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // A move by the program emits `valueChanged` too; only the user's actions are reported.
    QObject::connect(&bar, &QScrollBar::actionTriggered, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction) {
            // The action is reported before the position changes.
            QScrollBar& slider = As<QScrollBar>(*this);
            // Takes over the pending position first, so that GetPos already returns the new one
            // inside the handler.
            slider.setValue(slider.sliderPosition());
            Call(m_onScroll);
        }
    });
}

void ScrollBar::SetRange(int last, int page) {
    auto& bar = As<QScrollBar>(*this);
    const QSignalBlocker blocker(bar);
    // A negative last, as when everything fits on the page, leaves the single position 0. Qt moves
    // a position beyond the new end back to it.
    bar.setRange(0, std::max(last, 0));
    bar.setPageStep(std::max(page, 1));
}

void ScrollBar::SetLineStep(int line) {
    As<QScrollBar>(*this).setSingleStep(std::max(line, 1));
}

void ScrollBar::SetPos(int position) {
    auto& bar = As<QScrollBar>(*this);
    const QSignalBlocker blocker(bar);
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
}

int ScrollBar::GetPos() const {
    return As<QScrollBar>(*this).value();
}

void ScrollBar::OnScroll(Handler handler) {
    m_onScroll = std::move(handler);
}

}  // namespace ui
