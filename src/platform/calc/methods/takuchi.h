#pragma once

#include "platform/calc/methods/calc_base.h"

/// The two-dimensional division method by moments about a chosen point (docs/formulas.md): the terms of a slice are
/// its resisting and sliding moments, so that ΣS is MR and Σ(T + Te) is MD, in kN·m/m.
class CCalcTakuchi : public CCalcBase {
public:
    Formula WhatKind() const override { return Formula::Takuchi; }
    CString WhatName() const override { return "二次元の分割法(フェレニウス式)"; }

protected:
    /// The water force taken from the normal force: u·l, or u·b·cosα in the revised form.
    static void MakeMomentTerms(const SlidingMass& mass, const CCalcInfo& info, bool buoyancy,
                                std::span<SliceTerms> terms);

private:
    bool IsByMoments() const override { return true; }
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};

/// The same with U = u·b·cosα.
class CCalcTakuchiReviseUB : public CCalcTakuchi {
public:
    Formula WhatKind() const override { return Formula::TakuchiReviseUB; }
    CString WhatName() const override { return "二次元の分割法(修正フェレニウス式)"; }

private:
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};
