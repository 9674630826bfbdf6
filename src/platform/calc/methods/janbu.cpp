#include "platform/calc/methods/janbu.h"

#include <algorithm>
#include <cmath>

#include "platform/calc/methods/base_forces.h"

namespace {

/// The slices whose bases shear: all but those over the wall of the crack, which lie at the head.
std::span<const SliceBody> Sheared(const SlidingMass& mass) {
    const auto onCrack = [](const SliceBody& slice) { return slice.onCrack; };
    const auto first = std::find_if_not(mass.slices.begin(), mass.slices.end(), onCrack);
    return {first, std::find_if(first, mass.slices.end(), onCrack)};
}

/// f0 = 1 + b1·(d/L - 1.4·(d/L)²), with L the chord of the sheared surface and d its greatest depth below the chord.
double CorrectionFactor(std::span<const SliceBody> slices) {
    const Point2D start{slices.front().leftX, slices.front().leftBaseY};
    const double width = slices.back().rightX - start.x;
    const double rise = slices.back().rightBaseY - start.y;
    const auto depthTimesChord = [&](double x, double y) { return (x - start.x) * rise - (y - start.y) * width; };

    double deepest = 0.0;
    bool cohesive = false;
    bool frictional = false;
    for (const SliceBody& slice : slices) {
        deepest = std::max({deepest, depthTimesChord(slice.leftX, slice.leftBaseY),
                            depthTimesChord(slice.baseMiddle.x, slice.baseMiddle.y)});
        cohesive = cohesive || slice.cohesion > 0.0;
        frictional = frictional || slice.tanPhi > 0.0;
    }
    const double ratio = deepest / (width * width + rise * rise);
    const double b1 = !frictional ? 0.69 : (cohesive ? 0.5 : 0.31);
    return std::max(1 + b1 * (ratio - 1.4 * ratio * ratio), 1.0);
}

/// Whether Janbu's sum has no limit on this base: without friction it is ∫ c·dl / cos α, and an arc takes cos α to 0 at
/// the height of its centre.
bool HasUnboundedStrength(const SliceBody& slice) {
    constexpr double kLeastCosine = 1e-5;
    return slice.IsOnArc() && slice.tanPhi == 0.0 && slice.cohesion > 0.0 &&
           slice.cosAlpha - slice.length / (2 * slice.arcRadius) < kLeastCosine;
}

/// What hangs over an inclined crack, less the lift of the water in it. The open crack bears none of it.
double Overhang(const SlidingMass& mass, bool quake) {
    double overhang = -mass.crackUplift;
    for (const SliceBody& slice : mass.slices) {
        overhang += slice.onCrack ? slice.weight + slice.LoadUnder(quake).down : 0.0;
    }
    return overhang;
}

}  // namespace

double JanbuCorrectionFactor(const SlidingMass& mass) {
    const std::span<const SliceBody> sheared = Sheared(mass);
    return sheared.empty() ? 1.0 : CorrectionFactor(sheared);
}

void CCalcJanbu::MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const {
    const std::span<const SliceBody> sheared = Sheared(mass);
    const double f0 = JanbuCorrectionFactor(mass);
    const SliceBody* head = sheared.empty() ? nullptr : (mass.risesToRight ? &sheared.back() : &sheared.front());

    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SliceBody& slice = mass.slices[i];
        const SliceLoad& load = slice.LoadUnder(info.quake);
        if (slice.onCrack) {
            terms[i] = {.driving = load.horizontal, .seismicDriving = info.kh * slice.InertialWeight()};
            continue;
        }
        const bool atCrack = &slice == head;
        const double vertical = slice.weight + load.down + (atCrack ? Overhang(mass, info.quake) : 0.0);
        const double porePressure = info.poreWater ? slice.porePressure : 0.0;
        const double secant = 1 / slice.cosAlpha;
        terms[i] = {
            .strength =
                HasUnboundedStrength(slice) ? HUGE_VAL : f0 * StrengthUnder(slice, vertical, porePressure) * secant,
            .cosine = slice.cosAlpha,
            .friction = f0 * slice.sinAlpha * slice.tanPhi,  // m-alpha goes by the uncorrected Fs, which is Fs / f0.
            .driving = vertical * slice.sinAlpha * secant + load.horizontal + (atCrack ? mass.crackThrust : 0.0),
            .seismicDriving = info.kh * slice.InertialWeight(),
            .pore = porePressure * slice.length,
            .normal = vertical * secant,
            .normalPerShear = slice.sinAlpha,
        };
    }
}

std::unique_ptr<CCalcBase> MakeJanbu(JanbuVariant variant) {
    if (variant == JanbuVariant::FreeGroundwater) {
        return std::make_unique<CCalcJanbuFreeGW>();
    }
    return std::make_unique<CCalcJanbu>();
}

std::unique_ptr<CCalcBase> MakeShinJanbu(ShinJanbuVariant variant) {
    switch (variant) {
        case ShinJanbuVariant::Beginning: return std::make_unique<CCalcSHINJanbuBeginning>();
        case ShinJanbuVariant::Irregular: return std::make_unique<CCalcSHINJanbuIrregular>();
        case ShinJanbuVariant::Single: return std::make_unique<CCalcSHINJanbuSingle>();
        case ShinJanbuVariant::Together: return std::make_unique<CCalcSHINJanbuTogether>();
    }
    return nullptr;
}
