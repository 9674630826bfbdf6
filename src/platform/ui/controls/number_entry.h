#pragma once

#include <string>
#include <string_view>

// What number fields and number cells share.

namespace ui {

/// An entry without the blanks at its ends, and with the full-width digits and signs that a Japanese input method gives
/// in their ASCII forms.
std::string ToHalfWidth(std::string_view entry);

/// Asks the user for a number within these bounds.
std::string DescribeRange(double min, double max, int decimals);

}  // namespace ui
