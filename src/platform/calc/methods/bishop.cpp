#include "platform/calc/methods/bishop.h"

#include "platform/calc/methods/base_forces.h"

void CCalcBishop::MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const {
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SliceBody& slice = mass.slices[i];
        const SliceLoad& load = slice.LoadUnder(info.quake);
        const double vertical = slice.weight + load.down;
        const double porePressure = info.poreWater ? slice.porePressure : 0.0;
        const double secant = 1 / slice.cosAlpha;
        terms[i] = {
            .strength = StrengthUnder(slice, vertical, porePressure),
            .cosine = slice.cosAlpha,
            .friction = slice.sinAlpha * slice.tanPhi,
            .driving = StaticDriving(slice, load),
            .seismicDriving = SeismicDriving(slice, info.kh),
            .pore = porePressure * slice.length,
            .normal = vertical * secant,
            .normalPerShear = slice.sinAlpha * secant,
        };
    }
}
