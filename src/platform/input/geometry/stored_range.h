#pragma once

#include "platform/base/archive.h"
#include "platform/input/geometry/point.h"

/// Ranges outside which a stored number can only be damage. They are wider than anything a user can enter.
namespace stored_range {

inline constexpr ValueRange kSigned{-kMaxCoordinate, kMaxCoordinate};
inline constexpr ValueRange kNotNegative{0.0, kMaxCoordinate};
inline constexpr ValueRange kAcuteAngle{0.0, 90.0};

}  // namespace stored_range

/// Stores or loads numbers in order. Loading throws at one that is set and lies outside the range.
template <class... Doubles>
void ExchangeWithin(CArchive& ar, const ValueRange& range, Doubles&... values) {
    ar.Exchange(values...);
    ar.Require(ar.IsStoring() || ((!isvalids(values) || range.Contains(values)) && ...), "数値が範囲外です");
}
