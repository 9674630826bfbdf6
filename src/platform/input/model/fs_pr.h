#pragma once

#include "platform/base/not_set.h"

/// One quantity under the normal and under the seismic condition.
struct ConditionPair {
    double normal = kNotSet;
    double seismic = kNotSet;

    bool operator==(const ConditionPair&) const = default;
};

/// The safety factor and the required restraining force (kN/m) of both conditions. What cannot be calculated is not
/// set: the seismic values while the seismic switch is off, Pr without a planned Fs, and everything on a failure.
struct FsPr {
    double fs = kNotSet;
    double fsSeismic = kNotSet;
    double pr = kNotSet;
    double prSeismic = kNotSet;

    bool operator==(const FsPr&) const = default;
};
