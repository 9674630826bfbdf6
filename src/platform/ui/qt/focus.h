#pragma once

#include <Qt>

class QWidget;

namespace ui {

/// Gives the focus to the first control inside a widget that Tab would stop at. False when there is none.
bool FocusFirstIn(QWidget& panel);

/// Moves a window's focus one stop along its layout, round from the last to the first. False when there is none.
bool FocusNextIn(QWidget& window, bool forwards);

/// While one lives, the focus moves without calling focus-lost handlers.
class QuietFocus {
public:
    QuietFocus() { ++m_count; }
    QuietFocus(const QuietFocus&) = delete;
    QuietFocus& operator=(const QuietFocus&) = delete;
    ~QuietFocus() { --m_count; }

    static bool IsActive() { return m_count > 0; }

private:
    static inline int m_count = 0;
};

/// The object name of a dialog's Cancel button. A click on it calls no focus-lost handler, so that a bad entry never
/// keeps the user from giving up.
inline constexpr const char* kCancelButtonName = "cancel";

}  // namespace ui
