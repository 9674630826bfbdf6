#include "platform/calc/methods/calc_base.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/calc/methods/bishop.h"
#include "platform/calc/methods/fellenius.h"
#include "platform/calc/methods/janbu.h"
#include "platform/calc/methods/takuchi.h"
#include "platform/calc/slices/sliding_mass.h"

namespace {

/// Below this m-alpha the normal force of a base that rises against the slide is doubtful (Whitman and Bailey 1967).
constexpr double kSoundMAlpha = 0.2;

/// An Fs that owes more than this share of the resistance to m-alpha being under the sound value is not given.
constexpr double kMaxDoubtfulShare = 0.1;

/// Where cos α is at least this, the Fs above which m-alpha of a base stays sound is found once, with a margin that
/// rounding cannot cross: (cos α - 0.2)·Fs exceeds −tanφ·sin α there by more than 1e-7 of Fs.
constexpr double kClearCosine = 0.25;
constexpr double kClearMargin = 1e-6;

/// At 0 that force is infinite, and near 0 the result depends on the slicing, so m-alpha is held here.
constexpr double kLeastMAlpha = 0.05;

/// A net driving force under this share of the gross one is what slicing leaves of a balanced mass.
constexpr double kLeastNetDriving = 5e-4;

constexpr double kLeastFs = 1e-6;
constexpr int kMaxIterations = 60;

/// Newton's method doubles the correct digits at each step, so one this small leaves an error near 1e-10.
constexpr double kRelativeStep = 1e-5;

/// On a steep base cos α alone is under a limit, and soundly so: only friction may not take m below it.
double LeastM(const SliceTerms& terms, double limit = kLeastMAlpha) {
    return std::min(limit, terms.cosine);
}

double Resistance(const SliceTerms& terms, double fs, double limit = kLeastMAlpha) {
    return terms.strength / std::max(terms.cosine + terms.friction / fs, LeastM(terms, limit));
}

double FiniteOrNotSet(double value) {
    return std::isfinite(value) ? value : kNotSet;
}

/// What a strength on a base gives the mobilized shear ΣS/Fs at Fs, strength / (cosine·Fs + friction) with m held at
/// its least: that share, its decline −d/dFs and half its curvature d²/dFs².
struct ShearShare {
    double share = 0.0;
    double decline = 0.0;
    double halfCurvature = 0.0;
};

ShearShare ShareOf(const SliceTerms& terms, double strength, double fs) {
    const double free = terms.cosine * fs + terms.friction;
    const double least = LeastM(terms);
    const double inverse = 1 / std::max(free, least * fs);
    const double slope = free < least * fs ? least : terms.cosine;
    const double share = strength * inverse;
    return {share, share * inverse * slope, share * inverse * inverse * slope * slope};
}

}  // namespace

bool CCalcBase::Load(const SlidingMass& mass, const CCalcInfo& info) {
    m_driving = m_grossDriving = m_strength = m_soundAbove = 0.0;
    if (mass.slices.empty() || (info.quake && !isvalids(info.kh))) {
        m_terms.clear();
        return false;
    }
    m_terms.resize(mass.slices.size());
    MakeTerms(mass, {info.quake, info.quake ? info.kh : 0.0, info.poreWater, info.momentCentre}, m_terms);
    for (const SliceTerms& terms : m_terms) {
        m_driving += terms.driving + terms.seismicDriving;
        m_grossDriving += std::abs(terms.driving + terms.seismicDriving);
        m_strength += terms.strength;
        if (terms.cosine < kClearCosine) {
            m_soundAbove = HUGE_VAL;
        } else if (terms.friction < 0.0) {
            m_soundAbove = std::max(m_soundAbove, -terms.friction / (terms.cosine - kSoundMAlpha));
        }
    }
    return true;
}

Solution CCalcBase::Solve(double plannedFs, PrForm form) const {
    const Root root = SolveRoot({.driving = m_driving});
    const double decline = isvalids(root.point) ? root.slicesDecline : kNotSet;
    if (!isvalids(root.fs) || !(plannedFs > 0.0) || IsByMoments()) {
        return {.fs = root.fs, .pr = kNotSet, .shearDecline = decline};
    }
    const double slices = SliceResistance(plannedFs, 0.0);
    return {root.fs, GetPr(plannedFs, form, {.driving = m_driving}, slices), slices, decline};
}

/// `firstGuess`, when set, is where an iterated method starts instead of ΣS at m = 1 over ΣT.
CCalcBase::Root CCalcBase::SolveRoot(const Sums& sums, double firstGuess, bool withCurvature) const {
    double strength = m_strength + sums.constant;
    for (const Extra& extra : sums.extra) {
        strength += extra.strength;
    }
    if (!(sums.driving > std::max(kLeastNetDriving * m_grossDriving, kRoundOff) && strength >= 0.0)) {
        return {};
    }
    if (!IsIterated() || strength == 0.0 || std::isinf(strength)) {
        return {.fs = FiniteOrNotSet(strength / sums.driving)};
    }
    Root root = FindRoot(isvalids(firstGuess) ? firstGuess : strength / sums.driving, sums, withCurvature);
    if (isvalids(root.fs) && RestsOnLimitedSlices(root.fs, sums)) {
        root.fs = kNotSet;
    }
    return root;
}

/// The Fs that one step of Newton's method reaches from `fs`, the Fs of the mass without what `sums` add, with
/// `shearDecline` there. At that root the slices' mobilized shear equals ΣT, so only the added terms are summed.
/// Not set where that gives no usable start.
double CCalcBase::StepFromUnreinforced(const Sums& sums, double fs, double shearDecline) const {
    if (!AllSet(fs, shearDecline) || !(fs > kLeastFs)) {
        return kNotSet;
    }
    double mobilized = m_driving + sums.constant / fs;
    double decline = shearDecline + sums.constant / (fs * fs);
    for (const Extra& extra : sums.extra) {
        const ShearShare share = ShareOf(m_terms[extra.slice], extra.strength, fs);
        mobilized += share.share;
        decline += share.decline;
    }
    const double next = fs + (mobilized - sums.driving) * mobilized / (sums.driving * decline);
    return std::isfinite(next) && next > kLeastFs ? next : kNotSet;
}

/// The mobilized shear ΣS/Fs falls steadily as Fs grows, so it meets ΣT once at most. Its reciprocal is nearly linear
/// in Fs: Newton's method is applied to that, within a bracket that it narrows.
CCalcBase::Root CCalcBase::FindRoot(double firstGuess, const Sums& sums, bool withCurvature) const {
    double fs = firstGuess;
    double low = 0.0;
    double high = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kMaxIterations && fs > kLeastFs; ++i) {
        double mobilized = 0.0;
        double decline = 0.0;
        double curvature = 0.0;
        const auto add = [&](const SliceTerms& terms, double strength) {
            const ShearShare share = ShareOf(terms, strength, fs);
            mobilized += share.share;
            decline += share.decline;
            return share.halfCurvature;
        };
        if (withCurvature) {
            for (const SliceTerms& terms : m_terms) {
                curvature += add(terms, terms.strength);
            }
        } else {
            for (const SliceTerms& terms : m_terms) {
                add(terms, terms.strength);
            }
        }
        const Root slices{.point = fs,
                          .slicesMobilized = mobilized,
                          .slicesDecline = decline,
                          .slicesCurvature = withCurvature ? 2 * curvature : kNotSet};
        mobilized += sums.constant / fs;
        decline += sums.constant / (fs * fs);
        for (const Extra& extra : sums.extra) {
            add(m_terms[extra.slice], extra.strength);
        }
        const double step = (mobilized - sums.driving) * mobilized / (sums.driving * decline);
        if (std::abs(step) < kRelativeStep * fs) {
            Root root = slices;
            root.fs = FiniteOrNotSet(fs + step);
            return root;
        }
        (mobilized > sums.driving ? low : high) = fs;
        fs = fs + step > low && fs + step < high ? fs + step : (low + high) / 2;
    }
    return {};
}

bool CCalcBase::RestsOnLimitedSlices(double fs, const Sums& sums) const {
    if (fs > m_soundAbove * (1 + kClearMargin)) {
        return 0.0 > kMaxDoubtfulShare * fs * sums.driving;  // no base is doubtful
    }
    double doubtful = 0.0;
    const auto add = [&](const SliceTerms& terms, double strength) {
        if (terms.cosine * fs + terms.friction < kSoundMAlpha * fs) {
            doubtful += strength / std::max(terms.cosine + terms.friction / fs, LeastM(terms)) -
                        strength / std::max(terms.cosine + terms.friction / fs, LeastM(terms, kSoundMAlpha));
        }
    };
    for (const SliceTerms& terms : m_terms) {
        add(terms, terms.strength);
    }
    for (const Extra& extra : sums.extra) {
        add(m_terms[extra.slice], extra.strength);
    }
    return doubtful > kMaxDoubtfulShare * fs * sums.driving;
}

/// `start` plus the resistance of the slices at the planned Fs, added in their order.
double CCalcBase::SliceResistance(double plannedFs, double start) const {
    double resistance = start;
    if (IsIterated()) {
        for (const SliceTerms& terms : m_terms) {
            resistance += Resistance(terms, plannedFs);
        }
    } else {
        resistance += m_strength;
    }
    return resistance;
}

/// `sliceResistance`, when set, is SliceResistance(plannedFs, 0.0) of the mass loaded: without a constant resistance
/// the sum starts from it.
double CCalcBase::GetPr(double plannedFs, PrForm form, const Sums& sums, double sliceResistance) const {
    const bool fromSlices = isvalids(sliceResistance) && sums.constant == 0.0 && !std::signbit(sums.constant);
    double resistance = fromSlices ? sliceResistance : SliceResistance(plannedFs, sums.constant);
    for (const Extra& extra : sums.extra) {
        const SliceTerms& terms = m_terms[extra.slice];
        resistance += extra.strength / std::max(terms.cosine + terms.friction / plannedFs, LeastM(terms));
    }
    const double shortfall = plannedFs * sums.driving - resistance;
    return FiniteOrNotSet(form == PrForm::AddToResistance ? shortfall : shortfall / plannedFs);
}

BaseEffect CCalcBase::EffectOf(const BaseReinforcement& force, double fs) const {
    if (force.slice >= m_terms.size() || !AllSet(force.pull, force.press)) {
        return {};
    }
    return EffectOn(force, fs, IsIterated(), IsHorizontal());
}

/// EffectOf for a force whose slice and values have been checked, with what the method is.
BaseEffect CCalcBase::EffectOn(const BaseReinforcement& force, double fs, bool iterated, bool horizontal) const {
    if (iterated && !(fs > 0.0)) {
        return {};
    }
    const SliceTerms& terms = m_terms[force.slice];
    const double m = iterated ? std::max(terms.cosine + terms.friction / fs, LeastM(terms)) : 1.0;
    const double nAlpha = horizontal ? terms.cosine * m : m;
    const double scale = horizontal ? 1 / terms.cosine : 1.0;
    const BaseEffect effect{FiniteOrNotSet(force.pull * scale), FiniteOrNotSet(force.press / nAlpha),
                            FiniteOrNotSet(nAlpha)};
    return AllSet(effect.ph, effect.ps, effect.nAlpha) ? effect : BaseEffect{};
}

ReinforcedSolution CCalcBase::SolveReinforced(std::span<const BaseReinforcement> forces, ReinforcementForm form,
                                              double plannedFs, PrForm prForm, const Solution* unreinforced) const {
    if (m_terms.empty() || IsByMoments()) {
        return {};  // a moment about a point does not add to a force
    }
    const bool iterated = IsIterated();
    // A mass has a few dozen crossings at most; the list lives on the stack of the search's threads.
    constexpr std::size_t kMaxForces = 64;
    std::array<Extra, kMaxForces> extraStore;
    std::vector<Extra> extraHeap;
    Extra* extra = extraStore.data();
    if (forces.size() > kMaxForces) {
        extraHeap.resize(forces.size());
        extra = extraHeap.data();
    }
    const bool horizontal = IsHorizontal();
    double pull = 0.0;
    for (std::size_t i = 0; i < forces.size(); ++i) {
        const BaseReinforcement& force = forces[i];
        if (force.slice >= m_terms.size() || !AllSet(force.pull, force.press)) {
            return {};
        }
        const double scale = horizontal ? 1 / m_terms[force.slice].cosine : 1.0;
        if (!std::isfinite(scale)) {
            return {};
        }
        pull += force.pull * scale;
        extra[i] = {force.slice, force.press * scale};
    }
    const Sums sums{.driving = form == ReinforcementForm::Relief ? m_driving - pull : m_driving,
                    .constant = form == ReinforcementForm::Resistance ? pull : 0.0,
                    .extra = {extra, forces.size()}};
    // Without forces the solution is the one without reinforcement. With them, an iterated method takes its first
    // step from that one, which is found here when the caller has not found it, so that a circle of a search and the
    // same surface given alone go alike.
    Root root;
    if (forces.empty() && unreinforced) {
        root.fs = unreinforced->fs;
    } else if (forces.empty() || !iterated) {
        root = SolveRoot(sums);
    } else {
        const Solution start = unreinforced ? *unreinforced : Solve(kNotSet, prForm);
        root = SolveRoot(sums, StepFromUnreinforced(sums, start.fs, start.shearDecline), true);
    }
    ReinforcedSolution outcome;
    outcome.fs = root.fs;
    if (!isvalids(outcome.fs)) {
        return {};
    }
    // ΣPs as EffectOn finds each Ps. A sum is finite only where each of its terms is.
    outcome.ph = pull;
    outcome.ps = 0.0;
    for (const BaseReinforcement& force : forces) {
        const SliceTerms& terms = m_terms[force.slice];
        const double m = iterated ? std::max(terms.cosine + terms.friction / outcome.fs, LeastM(terms)) : 1.0;
        outcome.ps += force.press / (horizontal ? terms.cosine * m : m);
    }
    if (!std::isfinite(outcome.ps) || !std::isfinite(outcome.ph)) {
        return {};  // not a number to add to the others
    }
    if (iterated && AllSet(root.point, root.slicesCurvature)) {
        // ΣS = F·M(F), carried by Taylor's series from the last point of Newton's method to the root, less than 1e-5
        // of Fs away: (F·M)' = M − F·D and (F·M)'' = −2·D + F·M''. What is left out is of the order of 1e-15 of ΣS.
        const double f = root.point;
        const double step = outcome.fs - f;
        outcome.strengthAfter = f * root.slicesMobilized + step * (root.slicesMobilized - f * root.slicesDecline) +
                                step * step / 2 * (f * root.slicesCurvature - 2 * root.slicesDecline);
    } else if (iterated) {
        outcome.strengthAfter = 0.0;
        for (const SliceTerms& terms : m_terms) {
            outcome.strengthAfter += Resistance(terms, outcome.fs);
        }
    } else {
        outcome.strengthAfter = m_strength;  // S does not depend on Fs: the same sum in the same order
    }
    outcome.pr = plannedFs > 0.0
                     ? GetPr(plannedFs, prForm, sums, unreinforced ? unreinforced->plannedResistance : kNotSet)
                     : kNotSet;
    return outcome;
}

double CCalcBase::TotalResistance(double fs) const {
    if (!(fs > 0.0) && IsIterated()) {
        return kNotSet;
    }
    double sum = 0.0;
    for (const SliceTerms& terms : m_terms) {
        sum += fs > 0.0 ? Resistance(terms, fs) : terms.strength;
    }
    return m_terms.empty() ? kNotSet : sum;
}

SliceForces CCalcBase::GetForces(std::size_t slice, double fs) const {
    const SliceTerms& terms = m_terms.at(slice);
    SliceForces forces{kNotSet, terms.seismicNormal, terms.driving, terms.seismicDriving, terms.pore, kNotSet};
    if (fs > 0.0) {
        forces.resisting = Resistance(terms, fs);
        forces.normal = terms.normal - terms.normalPerShear * forces.resisting / fs;
    } else if (!IsIterated()) {
        forces.resisting = terms.strength;
        forces.normal = terms.normal;
    }
    return forces;
}

std::unique_ptr<CCalcBase> MakeMethod(Formula formula, JanbuVariant janbu, ShinJanbuVariant shinJanbu) {
    switch (formula) {
        case Formula::Fellenius: return std::make_unique<CCalcFellenius>();
        case Formula::FelleniusRevise: return std::make_unique<CCalcFelleniusRevise>();
        case Formula::FelleniusReviseUB: return std::make_unique<CCalcFelleniusReviseUB>();
        case Formula::FelleniusRa: return std::make_unique<CCalcFelleniusRa>();
        case Formula::FelleniusNorin: return std::make_unique<CCalcFelleniusNorin>();
        case Formula::Bishop: return std::make_unique<CCalcBishop>();
        case Formula::Takuchi: return std::make_unique<CCalcTakuchi>();
        case Formula::TakuchiReviseUB: return std::make_unique<CCalcTakuchiReviseUB>();
        case Formula::Janbu: return MakeJanbu(janbu);
        case Formula::ShinJanbu: return MakeShinJanbu(shinJanbu);
        default: return nullptr;
    }
}
