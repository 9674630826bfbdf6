#include "platform/calc/methods/fellenius.h"

#include <algorithm>

#include "platform/calc/methods/base_forces.h"

void CCalcFellenius::MakeFelleniusTerms(const SlidingMass& mass, const CCalcInfo& info, PoreForce poreForce,
                                        std::span<SliceTerms> terms) {
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SliceBody& slice = mass.slices[i];
        const SliceLoad& load = slice.LoadUnder(info.quake);
        const double wetted = poreForce == PoreForce::OnBase ? slice.length : slice.Width() * slice.cosAlpha;
        const double pore = info.poreWater ? slice.porePressure * wetted : 0.0;
        const double normal = (slice.weight + load.down) * slice.cosAlpha - load.horizontal * slice.sinAlpha;
        const double seismicNormal = info.kh * slice.InertialWeight() * slice.sinAlpha;
        terms[i] = {
            .strength = slice.cohesion * slice.length + std::max(normal - seismicNormal - pore, 0.0) * slice.tanPhi,
            .driving = StaticDriving(slice, load),
            .seismicDriving = SeismicDriving(slice, info.kh),
            .pore = pore,
            .normal = normal,
            .seismicNormal = seismicNormal,
        };
    }
}

void CCalcFellenius::MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const {
    MakeFelleniusTerms(mass, info, PoreForce::OnBase, terms);
}

void CCalcFelleniusRevise::MakeTerms(const SlidingMass& mass, const CCalcInfo& info,
                                     std::span<SliceTerms> terms) const {
    MakeFelleniusTerms(mass, info, PoreForce::Buoyancy, terms);
}

void CCalcFelleniusRa::MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const {
    MakeFelleniusTerms(mass, info, PoreForce::OnBase, terms);
    if (!mass.mainCircle) {
        return;  // The centre is infinitely far, and all lever arms are alike.
    }

    // Moments are divided by the radius, so that S, T and Pr remain forces along the arc.
    const auto& [centre, radius] = *mass.mainCircle;
    const double toHead = mass.risesToRight ? 1.0 : -1.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SliceBody& slice = mass.slices[i];
        const SliceLoad& load = slice.LoadUnder(info.quake);
        const double arm = (centre.y - slice.baseMiddle.y) * slice.cosAlpha +
                           (slice.baseMiddle.x - centre.x) * toHead * slice.sinAlpha;
        const double alongBase = (slice.weight + load.down) * slice.sinAlpha + load.horizontal * slice.cosAlpha;
        terms[i].strength *= arm / radius;
        terms[i].driving = (alongBase * arm - load.moment) / radius;
        terms[i].seismicDriving =
            info.kh * (slice.InertialWeight() * slice.cosAlpha * arm - slice.InertialMoment()) / radius;
    }
}

void CCalcFelleniusNorin::MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const {
    MakeFelleniusTerms(mass, info, PoreForce::OnBase, terms);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i].seismicDriving = info.kh * mass.slices[i].InertialWeight() * mass.slices[i].cosAlpha;
    }
}
