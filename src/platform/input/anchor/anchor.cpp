#include "platform/input/anchor/anchor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/geometry/stored_range.h"

void TendonSettings::Serialize(CArchive& ar) {
    ar.Exchange(tendon);
    ar.ExchangeCode(rank, 0, 2);
    ExchangeWithin(ar, stored_range::kNotNegative, kTus, kTys, allowFactor, tau, taub, pullOutFs);
    ar.Exchange(tysOff, taubOff);
}

namespace {

/// The angles that the tables take, ±9999.99°, and more: what lies beyond is damage.
constexpr ValueRange kAnyAngle{-1e5, 1e5};

/// Tp of a layer is divided by its safety factor against pull-out, which the design conditions take from 0.01.
constexpr ValueRange kPullOutFsRange{0.01, kMaxCoordinate};

double Product(double a, double b) {
    return AllSet(a, b) ? a * b : kNotSet;
}

/// The least of the set values; not set when a needed one is missing, which the caller marks as not set already.
double Least(double a, double b) {
    return AllSet(a, b) ? std::min(a, b) : kNotSet;
}

bool Positive(double value) {
    return isvalids(value) && value > 0.0;
}

}  // namespace

AllowableForces CalcAllowableForces(const TendonSettings& settings, double la) {
    const CAnchorElement& tendon = settings.tendon;
    AllowableForces forces;
    forces.fromTus = Product(settings.kTus, tendon.tus);
    forces.fromTys = settings.tysOff ? kNotSet : Product(settings.kTys, tendon.tys);
    const double tendonLeast = settings.tysOff ? forces.fromTus : Least(forces.fromTus, forces.fromTys);
    forces.ta1 = Product(settings.allowFactor, tendonLeast);

    // La in m times U or dA in mm times a stress in N/mm2 gives kN.
    forces.tab = settings.taubOff ? kNotSet : Product(Product(la, tendon.u), settings.taub);
    if (AllSet(la, tendon.dA, settings.tau) && Positive(settings.pullOutFs)) {
        forces.tag = std::numbers::pi * tendon.dA * la * settings.tau / settings.pullOutFs;
    }
    forces.ta2 = settings.taubOff ? forces.tag : Least(forces.tab, forces.tag);
    forces.td = Least(forces.ta1, forces.ta2);
    return forces;
}

void SimplifiedResult::Serialize(CArchive& ar) {
    ar.Exchange(fsNone, s, t, sumDS, sumDT, fsBefore, fsAfter, count, totalTd, cutVolume, remark);
}

double CAnchor::GetL() const {
    return AllSet(lengthFree, lengthBody) ? lengthFree + lengthBody : kNotSet;
}

double CAnchor::GetTd() const {
    switch (forceMode) {
        case 0: return tDirect;
        case 1: return GetTa();
        default: return kNotSet;
    }
}

void CAnchor::RemakeAnchor(double free, double body, bool entered) {
    lengthFree = free;
    lengthBody = body;
    freeLengthEntered = entered ? 1 : 0;
}

void CAnchor::ClearResults() {
    resultNormal = resultSeismic = {};
    crossing.ResetPoint();
    tanPhiSlip = kNotSet;
    state = static_cast<int>(AnchorState::Outside);
}

void CAnchor::Serialize(CArchive& ar) {
    ar.Exchange(head, tip, crossing, cutPoint, use, inactive, id, rangeIndex);
    ar.ExchangeCode(referencePoint, 0, 1);
    // The lengths, spacings, forces and factors that every dialog refuses below 0, and the angles, are refused on
    // loading as well: a calculation would take them as they are.
    // A geotextile layer may lie below its reference point: its offset and spacing are signed.
    ExchangeWithin(ar, stored_range::kSigned, offset, spacing);
    ar.Exchange(name);
    ExchangeWithin(ar, stored_range::kNotNegative, reactionThickness, lengthFree, lengthBody);
    ar.Exchange(freeLengthEntered);
    ExchangeWithin(ar, stored_range::kSigned, elevation);
    ar.ExchangeCode(forceMode, -1, 1);
    ExchangeWithin(ar, stored_range::kNotNegative, tDirect);
    ar.Exchange(order);
    ExchangeWithin(ar, stored_range::kNotNegative, a);
    ExchangeWithin(ar, kAnyAngle, theta);
    ar.Exchange(alphaHOn);
    ExchangeWithin(ar, kAnyAngle, alphaH, phi);
    ExchangeWithin(ar, stored_range::kSigned, tanPhi);
    ar.Exchange(tendonSettings, geotext);
    ExchangeWithin(ar, stored_range::kNotNegative, alpha1, alpha2);
    ExchangeWithin(ar, kPullOutFsRange, pullOutFsNormal, pullOutFsSeismic);
    ar.Exchange(correctionOn);
    ExchangeWithin(ar, stored_range::kNotNegative, fillC);
    ExchangeWithin(ar, kAnyAngle, fillPhi);
    ExchangeWithin(ar, stored_range::kNotNegative, taNormal, taSeismic);
    ar.Exchange(resultNormal, resultSeismic, simplified, tanPhiSlip);
    ar.ExchangeCode(state, 0, 3);
    ar.Exchange(calculated, listIndex);
}

int CAnchorArray::SearchAnchorIndexID(const CAnchor& anchor) const {
    for (std::size_t i = 0; i < size(); ++i) {
        const CAnchor* other = (*this)[i];
        if (other && other->id == anchor.id && other->head == anchor.head) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CAnchorArray::IsExistTdCalc() const {
    return std::any_of(begin(), end(), [](const CAnchor* anchor) { return anchor && anchor->forceMode == 1; });
}

int CAnchorArray::GetAnchorRange(int range) const {
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] && (*this)[i]->rangeIndex == range) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
