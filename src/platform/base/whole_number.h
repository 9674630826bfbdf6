#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

// A number read from a file or a cell becomes a count, a code or a version only through these: a double outside the
// range of the integer it is cast to is undefined behaviour, and a wrapped value would pass for a sound one.

/// Whether the whole number `whole` lies in the range of T. The upper bound 2^digits is exact as a double, also where
/// T's largest value is not.
template <std::integral T>
constexpr bool FitsIn(double whole) {
    constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double kBeyond = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    return whole >= kLowest && whole < kBeyond;
}

/// `value` without its fraction, as a T; none when it is not finite or does not fit T.
template <std::integral T>
std::optional<T> TruncatedTo(double value) {
    const double whole = std::trunc(value);
    return FitsIn<T>(whole) ? std::optional<T>(static_cast<T>(whole)) : std::nullopt;
}

/// The whole number nearest to `value` (halves away from zero), as a T; none when it is not finite or does not fit T.
template <std::integral T>
std::optional<T> RoundedTo(double value) {
    const double whole = std::round(value);
    return FitsIn<T>(whole) ? std::optional<T>(static_cast<T>(whole)) : std::nullopt;
}
