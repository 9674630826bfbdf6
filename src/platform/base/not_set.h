#pragma once

/// What a double holds until it has a value: a level, an elevation, a force, a result.
inline constexpr double kNotSet = -9e32;

/// Whether the value is set. The comparison is exact, so the not-set value must never enter arithmetic.
constexpr bool isvalids(double value) {
    return value != kNotSet;
}

/// Whether every one of the values is set.
template <class... Doubles>
constexpr bool AllSet(Doubles... values) {
    return (isvalids(values) && ...);
}

/// The value, or `fallback` when it is not set.
constexpr double SetOr(double value, double fallback) {
    return isvalids(value) ? value : fallback;
}
