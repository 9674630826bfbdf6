#include "platform/input/soils/stratum_prop.h"

#include <algorithm>

#include "platform/input/geometry/stored_range.h"

Strength CStratumProp::GetStrengthAt(double elevation) const {
    if (!useStrengthIncrease) {
        return {cohesion, phi};
    }
    if (!AllSet(cohesion, strengthIncrease, referenceElevation, elevation)) {
        return {kNotSet, phi};
    }
    return {cohesion + strengthIncrease * std::max(referenceElevation - elevation, 0.0), phi};
}

void CStratumProp::Serialize(CArchive& ar) {
    ar.Exchange(layerName, soilName, color);
    ExchangeWithin(ar, stored_range::kNotNegative, gammaSat, gammaT);
    ExchangeWithin(ar, stored_range::kAcuteAngle, phi);
    ExchangeWithin(ar, stored_range::kNotNegative, cohesion, strengthIncrease);
    ExchangeWithin(ar, stored_range::kSigned, referenceElevation);
    ar.Exchange(useStrengthIncrease);
    ExchangeWithin(ar, {0.0, 100.0}, residualRatio);
}
