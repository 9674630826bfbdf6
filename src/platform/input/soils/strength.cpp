#include "platform/input/soils/strength.h"

#include <cmath>

#include "platform/base/angle.h"
#include "platform/input/geometry/stored_range.h"

void Strength::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kNotNegative, cohesion);
    ExchangeWithin(ar, stored_range::kAcuteAngle, phi);
}

double TanPhi(double phi) {
    return isvalids(phi) ? std::tan(ToRadians(phi)) : kNotSet;
}
