#pragma once

#include <vector>

#include "platform/base/not_set.h"
#include "platform/base/text.h"

class CArchive;

/// A registered soil: typical values that the user can take for a new stratum. Units as in CStratumProp.
struct CGeology {
    CString soilName;
    double gammaT = kNotSet;
    double gammaSat = kNotSet;
    double phi = kNotSet;
    double cohesion = kNotSet;
    double strengthIncrease = kNotSet;

    void Serialize(CArchive& ar);
    bool operator==(const CGeology&) const = default;
};

/// The document's registered soils.
struct CGeologyArray {
    std::vector<CGeology> soils;

    void Serialize(CArchive& ar);
    bool operator==(const CGeologyArray&) const = default;
};
