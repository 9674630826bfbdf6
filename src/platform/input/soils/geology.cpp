#include "platform/input/soils/geology.h"

#include "platform/input/geometry/stored_range.h"

void CGeology::Serialize(CArchive& ar) {
    ar.Exchange(soilName);
    ExchangeWithin(ar, stored_range::kNotNegative, gammaT, gammaSat);
    ExchangeWithin(ar, stored_range::kAcuteAngle, phi);
    ExchangeWithin(ar, stored_range::kNotNegative, cohesion, strengthIncrease);
}

void CGeologyArray::Serialize(CArchive& ar) {
    ar.Exchange(soils);
}
