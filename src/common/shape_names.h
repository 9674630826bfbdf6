#pragma once

// What the user reads in place of the name of a shape that a case lacks.

inline constexpr char kNoSlipSurfaceName[] = "(すべり面なし)";
inline constexpr char kNoWaterName[] = "(水位なし)";
