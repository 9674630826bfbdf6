#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/point_2d.h"
#include "platform/base/text.h"
#include "platform/calc/slices/slice_forces.h"
#include "platform/input/model/case_settings.h"

struct SlidingMass;

/// The conditions of one calculation.
struct CCalcInfo {
    bool quake = false;
    double kh = kNotSet;  ///< Read under the seismic condition only.
    bool poreWater = true;
    /// The point about which the methods by moments take their moments; without it, the centre of the main arc.
    std::optional<Point2D> momentCentre;
};

/// What a method makes of one slice. Every method here has Fs = ΣS / Σ(T + Te), where
///
///     S = strength / m,    m = cosine + friction / Fs.
///
/// The Fellenius methods leave m at 1; in the iterated ones it is m-alpha. Forces are in kN/m.
struct SliceTerms {
    double strength = 0.0;
    double cosine = 1.0;
    double friction = 0.0;
    double driving = 0.0;         ///< T
    double seismicDriving = 0.0;  ///< Te
    double pore = 0.0;            ///< U
    double normal = 0.0;          ///< N = normal - normalPerShear · S / Fs
    double normalPerShear = 0.0;
    double seismicNormal = 0.0;  ///< Ne
};

/// The outcome of one condition.
struct Solution {
    double fs = kNotSet;
    double pr = kNotSet;  ///< kN/m
    /// ΣS of the slices at the planned Fs, from which Pr follows; not set where Pr is not sought.
    double plannedResistance = kNotSet;
    /// Where the method iterates, how fast the slices' mobilized shear ΣS/Fs falls as Fs grows, near Fs (kN/m per
    /// unit of Fs): with it, a solution with reinforcement takes its first step from Fs without summing the slices.
    double shearDecline = kNotSet;
};

/// A force that reinforcement puts on the base of one slice, per metre of slope: an anchor or a reinforcing layer
/// where it crosses the slip surface.
struct BaseReinforcement {
    std::size_t slice = 0;  ///< The slice whose base it crosses.
    double pull = 0.0;      ///< Along the base, against the slide: Po·cosβ (kN/m).
    double press = 0.0;     ///< The friction that its normal part mobilizes, Po·sinβ·tanφ, before nα (kN/m).
};

/// How the pull enters Fs: formula 0 takes it from ΣT, formula 1 adds it to ΣS.
enum class ReinforcementForm { Relief = 0, Resistance = 1 };

/// What one reinforcing force gives at a given Fs.
struct BaseEffect {
    double ph = kNotSet;      ///< The pull as the method sums it.
    double ps = kNotSet;      ///< The pressed friction, divided by nα.
    double nAlpha = kNotSet;  ///< 1 for the Fellenius methods.
};

/// The outcome of one condition with reinforcement.
struct ReinforcedSolution {
    double fs = kNotSet;
    double pr = kNotSet;             ///< The restraint still needed for the planned Fs.
    double ph = kNotSet;             ///< ΣPh
    double ps = kNotSet;             ///< ΣPs, at the Fs found
    double strengthAfter = kNotSet;  ///< ΣS of the bases, at the Fs found
};

/// A method of slices. The methods differ in the terms that they make of a slice, and share the solution.
/// An object allocates nothing once it has held a mass of as many slices.
class CCalcBase {
public:
    CCalcBase() = default;
    CCalcBase(const CCalcBase&) = delete;
    CCalcBase& operator=(const CCalcBase&) = delete;
    virtual ~CCalcBase() = default;

    virtual Formula WhatKind() const = 0;
    virtual CString WhatName() const = 0;

    /// Takes a mass and a condition for the questions below. False when it has no slices or Kh is missing.
    bool Load(const SlidingMass& mass, const CCalcInfo& info);

    /// Fs, and the force that brings the mass to the planned Fs when that is positive. Neither is set when nothing
    /// drives the mass or the method has no sound solution.
    Solution Solve(double plannedFs, PrForm form) const;

    /// Fs with reinforcement on the loaded mass, as in docs/formulas.md: Fs = (ΣS + ΣPs) / (ΣT − ΣPh) or
    /// (ΣS + ΣPh + ΣPs) / ΣT, where an iterated method divides Ps by nα of the crossed slice and solves again.
    /// Nothing is set when a force is not set or names no slice, or when the sum has no sound solution.
    /// `unreinforced`, when given, is Solve's solution for the same planned Fs on the mass loaded, which spares
    /// finding it again: an iterated method starts from its Fs, and Pr starts from its resistance at the planned Fs.
    ReinforcedSolution SolveReinforced(std::span<const BaseReinforcement> forces, ReinforcementForm form,
                                       double plannedFs, PrForm prForm, const Solution* unreinforced = nullptr) const;

    /// Ph, Ps and nα of one force at the given Fs.
    BaseEffect EffectOf(const BaseReinforcement& force, double fs) const;

    /// ΣS at the given Fs, as the sum of GetForces().resisting; not set where that is.
    double TotalResistance(double fs) const;
    /// Σ(T + Te) of the condition loaded.
    double TotalDriving() const { return m_driving; }

    /// The forces on a slice at the given Fs. When that is not set, so are those that depend on it.
    SliceForces GetForces(std::size_t slice, double fs) const;

private:
    /// Whether S depends on Fs.
    virtual bool IsIterated() const { return false; }

    /// Whether the terms are moments about a point, which give Fs but no restraining force.
    virtual bool IsByMoments() const { return false; }

    /// Fills one record of `terms` for each slice. `kh` is 0 under the normal condition.
    virtual void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const = 0;

    /// Whether the method sums horizontal forces, so that a force along a base counts divided by cos α.
    virtual bool IsHorizontal() const { return false; }

    /// The sums of a calculation, with what reinforcement adds: `extra` lists additional strengths on slices, and
    /// `constant` a resistance that does not depend on Fs.
    struct Extra {  // without initial values, so that a list of them on the stack costs nothing to make
        std::size_t slice;
        double strength;
    };
    struct Sums {
        double driving = 0.0;
        double constant = 0.0;
        std::span<const Extra> extra;
    };

    /// Fs, and what the slices alone sum to at the last point of Newton's method, which is Fs − step: their
    /// mobilized shear M = Σ strength / (cosine·Fs + friction), which is ΣS/Fs, its decline −dM/dFs and its
    /// curvature d²M/dFs², which is found only when asked for. The point is not set where Fs was found without
    /// iterating.
    struct Root {
        double fs = kNotSet;
        double point = kNotSet;
        double slicesMobilized = 0.0;
        double slicesDecline = 0.0;
        double slicesCurvature = 0.0;
    };

    double SolveFs() const { return SolveRoot({.driving = m_driving}).fs; }
    Root SolveRoot(const Sums& sums, double firstGuess = kNotSet, bool withCurvature = false) const;
    double StepFromUnreinforced(const Sums& sums, double fs, double shearDecline) const;
    double SliceResistance(double plannedFs, double start) const;
    double GetPr(double plannedFs, PrForm form, const Sums& sums, double sliceResistance = kNotSet) const;
    Root FindRoot(double firstGuess, const Sums& sums, bool withCurvature) const;
    bool RestsOnLimitedSlices(double fs, const Sums& sums) const;
    BaseEffect EffectOn(const BaseReinforcement& force, double fs, bool iterated, bool horizontal) const;

    std::vector<SliceTerms> m_terms;
    double m_driving = 0.0;       ///< Σ(T + Te)
    double m_grossDriving = 0.0;  ///< The same without signs: the scale of its rounding error.
    double m_strength = 0.0;
    double m_soundAbove = 0.0;  ///< An Fs above which no base has m-alpha under the sound value; infinite when unknown.
};

/// The method class of a formula; null for one that has none.
std::unique_ptr<CCalcBase> MakeMethod(Formula formula, JanbuVariant janbu = JanbuVariant::Standard,
                                      ShinJanbuVariant shinJanbu = ShinJanbuVariant::Beginning);
