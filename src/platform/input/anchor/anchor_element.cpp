#include "platform/input/anchor/anchor_element.h"

#include "platform/input/geometry/stored_range.h"

bool CAnchorElement::IsValid() const {
    return !TrimString(standardName).empty() && dA > 0.0 && isvalids(dA) && tus > 0.0 && isvalids(tus);
}

void CAnchorElement::Serialize(CArchive& ar) {
    ar.Exchange(name, kind, standardName);
    ExchangeWithin(ar, stored_range::kNotNegative, u, dA, tus, tys);
}

void CGeotextElement::CalcT() {
    const double factors = AllSet(fCr, fD, fC, fB) ? fCr * fD * fC * fB : kNotSet;
    ta = isvalids(tMax) && isvalids(factors) && factors > 0.0 ? tMax / factors : kNotSet;
    taE = AllSet(ta, lambda) ? lambda * ta : kNotSet;
}

void CGeotextElement::Serialize(CArchive& ar) {
    ar.Exchange(productName, secondName, specificationName);
    ExchangeWithin(ar, stored_range::kNotNegative, tMax, fCr, fD, fC, fB, ta, taE, lambda);
}

void sRESULTANCHOR::Serialize(CArchive& ar) {
    ar.Exchange(po, beta, alpha, nAlpha, ph, ps, lei, sigmaV, tp, tAvail, tr);
}
