/*
 * Turns each slice into resisting and driving moments about one centre, with the driving part due
 * to kh kept apart. Both MakeTerms overrides hand over to MakeMomentTerms and differ only in the
 * length over which the pore pressure acts. The centre comes from `info` when it is set there,
 * otherwise from the main circle of the mass.
 */
#include "platform/calc/methods/takuchi.h"

#include <algorithm>
#include <optional>

#include "platform/calc/slices/sliding_mass.h"

void CCalcTakuchi::MakeMomentTerms(const SlidingMass& mass, const CCalcInfo& info, bool buoyancy,
                                   std::span<SliceTerms> terms) {
    std::optional<Point2D> centre = info.momentCentre;
    if (!centre && mass.mainCircle) {
        centre = mass.mainCircle->centre;
    }
    if (!centre) {
        std::fill(terms.begin(), terms.end(), SliceTerms{});  // nothing drives, so Fs is not set
        return;
    }
    // Makes `a` positive towards the head whichever way the mass rises, so that one set of
    // formulas serves both directions.
    const double toHead = mass.risesToRight ? 1.0 : -1.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SliceBody& slice = mass.slices[i];
        const SliceLoad& load = slice.LoadUnder(info.quake);
        const double a = (slice.baseMiddle.x - centre->x) * toHead;
        const double d = centre->y - slice.baseMiddle.y;
        // On a circle about the centre the normal force has no arm: with radius 10 and α = 30°, a
        // = 5 and d = 8.66, so Rt = 10 and Rr = 0.
        const double shearArm = d * slice.cosAlpha + a * slice.sinAlpha;   // Rt
        const double normalArm = a * slice.cosAlpha - d * slice.sinAlpha;  // Rr
        const double wetted = buoyancy ? slice.Width() * slice.cosAlpha : slice.length;
        const double pore = info.poreWater ? slice.porePressure * wetted : 0.0;
        const double normal = (slice.weight + load.down) * slice.cosAlpha - load.horizontal * slice.sinAlpha;
        const double seismicNormal = info.kh * slice.InertialWeight() * slice.sinAlpha;
        // Friction stops at zero when the net normal force turns negative, while cohesion still
        // counts; `.normal` keeps the unclamped value.
        const double strength =
            slice.cohesion * slice.length + std::max(normal - seismicNormal - pore, 0.0) * slice.tanPhi;
        // Kh·W at the centre of gravity, yg = y of the base middle + InertialMoment / InertialWeight.
        const double inertiaMoment = info.kh * (slice.InertialWeight() * d - slice.InertialMoment());
        // The base carries normal − seismicNormal, so the moment of seismicNormal enters
        // seismicDriving with a plus sign.
        terms[i] = {
            .strength = strength * shearArm,
            .driving = (slice.weight + load.down) * a + load.horizontal * d - load.moment - normal * normalArm,
            .seismicDriving = inertiaMoment + seismicNormal * normalArm,
            .pore = pore,
            .normal = normal,
            .seismicNormal = seismicNormal,
        };
    }
}

void CCalcTakuchi::MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const {
    MakeMomentTerms(mass, info, false, terms);
}

void CCalcTakuchiReviseUB::MakeTerms(const SlidingMass& mass, const CCalcInfo& info,
                                     std::span<SliceTerms> terms) const {
    MakeMomentTerms(mass, info, true, terms);
}
