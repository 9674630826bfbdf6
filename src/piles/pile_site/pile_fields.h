#pragma once

#include "common/study_ui/study_page.h"

// A pitch may be typed negative, and is refused when the sweep is to run.

inline constexpr FieldStyle kPilePitchField{{.min = -999.999, .max = 999.999}};
inline constexpr FieldStyle kPileAngleField{.format = {.decimals = 2, .min = 0.0, .max = 90.0}, .unit = "(°)"};
inline constexpr FieldStyle kPileAnglePitchField{.format = {.decimals = 2, .min = -90.0, .max = 90.0}, .unit = "(°)"};
