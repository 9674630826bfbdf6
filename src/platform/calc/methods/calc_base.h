#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/text.h"
#include "platform/calc/slices/slice_forces.h"
#include "platform/input/model/case_settings.h"

struct SlidingMass;

/// The conditions of one calculation.
struct CCalcInfo {
    bool quake = false;
    double kh = kNotSet;  ///< Read under the seismic condition only.
    bool poreWater = true;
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

    /// ΣS at the given Fs, as the sum of GetForces().resisting; not set where that is.
    double TotalResistance(double fs) const;
    /// Σ(T + Te) of the condition loaded.
    double TotalDriving() const { return m_driving; }

    /// The forces on a slice at the given Fs. When that is not set, so are those that depend on it.
    SliceForces GetForces(std::size_t slice, double fs) const;

private:
    /// Whether S depends on Fs.
    virtual bool IsIterated() const { return false; }

    /// Fills one record of `terms` for each slice. `kh` is 0 under the normal condition.
    virtual void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const = 0;

    double SolveFs() const;
    double GetPr(double plannedFs, PrForm form) const;
    double FindRoot(double firstGuess) const;
    bool RestsOnLimitedSlices(double fs) const;

    std::vector<SliceTerms> m_terms;
    double m_driving = 0.0;       ///< Σ(T + Te)
    double m_grossDriving = 0.0;  ///< The same without signs: the scale of its rounding error.
    double m_strength = 0.0;
};

/// The method class of a formula; null for one that has none.
std::unique_ptr<CCalcBase> MakeMethod(Formula formula, JanbuVariant janbu = JanbuVariant::Standard,
                                      ShinJanbuVariant shinJanbu = ShinJanbuVariant::Beginning);
