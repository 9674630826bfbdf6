#include "platform/input/soils/stratum_prop.h"

#include <algorithm>

#include "platform/base/document_version.h"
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

CStratumProp CStratumProp::Residual() const {
    CStratumProp residual = *this;
    residual.cohesion = residualCohesion;
    residual.phi = residualPhi;
    residual.useStrengthIncrease = false;
    return residual;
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

void CStratumProp::SerializeResidual(CArchive& ar) {
    if (ar.IsStoring() || QuillonGetDocVer() >= kFirstVersionWithResidualStrength) {
        ExchangeWithin(ar, stored_range::kNotNegative, residualCohesion);
        ExchangeWithin(ar, stored_range::kAcuteAngle, residualPhi);
    } else {
        residualCohesion = residualPhi = kNotSet;
    }
}

bool CSeepageProp::IsComplete() const {
    if (!AllSet(kx, ky, ss) || (curveKind != 0 && curveKind != 1))
        return false;
    return !FirstCurve().empty() && !SecondCurve().empty();
}

void CSeepageProp::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kNotNegative, kx, ky, ss);
    ar.Exchange(curveName, curveFile);
    ar.Exchange(curveKind);
    ar.Require(curveKind == 0 || curveKind == 1, "不飽和浸透特性の種類が範囲外です");
    for (std::vector<CDPoint>& curve : curves)
        ar.Exchange(curve);
    ExchangeWithin(ar, stored_range::kNotNegative, meshSize1, meshSize2);
}

void CStratumProp::SerializeSeepage(CArchive& ar) {
    if (QuillonGetDocVer() >= kFirstVersionWithSeepageSoils)
        seepage.Serialize(ar);
    else
        seepage = {};
}
