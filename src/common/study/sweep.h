#pragma once

#include <vector>

#include "platform/base/not_set.h"

class CArchive;

/// The values through which a study varies one quantity.
struct Sweep {
    static constexpr int kMaxTrials = 100'000;

    double start = kNotSet;
    double end = kNotSet;
    double pitch = kNotSet;

    /// start, start + pitch, ... while below the end, and always the end itself. A pitch of 0 gives start and end.
    /// The pitch is added up and compared exactly, so the last value but one can lie a rounding error below the end.
    ///
    /// Empty for a sweep that cannot end: a value that is not set or not finite, a pitch that is negative or too small
    /// to change the value, or more than kMaxTrials values.
    std::vector<double> Values() const;
    bool IsUsable() const { return !Values().empty(); }

    /// Start, end and pitch, in this order.
    void Serialize(CArchive& ar);

    bool operator==(const Sweep&) const = default;
};
