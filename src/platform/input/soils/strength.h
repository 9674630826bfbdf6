#pragma once

#include "platform/base/not_set.h"

class CArchive;

/// A Mohr-Coulomb shear strength. Either value may be missing.
struct Strength {
    double cohesion = kNotSet;  ///< c, kN/m2
    double phi = kNotSet;       ///< φ, degrees

    bool IsSet() const { return AllSet(cohesion, phi); }
    void Serialize(CArchive& ar);
    bool operator==(const Strength&) const = default;
};

/// tan φ of a friction angle in degrees; not set when that is not.
double TanPhi(double phi);
