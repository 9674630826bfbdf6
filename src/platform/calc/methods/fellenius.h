#pragma once

#include "platform/calc/methods/calc_base.h"

/// The ordinary method of slices: S = c·l + (W·cosα - u·l)·tanφ and T = W·sinα.
class CCalcFellenius : public CCalcBase {
public:
    Formula WhatKind() const override { return Formula::Fellenius; }
    CString WhatName() const override { return "Fellenius法(湛水なし)"; }

protected:
    /// The water force that is taken from the normal force.
    enum class PoreForce {
        OnBase,    ///< u·l
        Buoyancy,  ///< u·b·cosα
    };

    static void MakeFelleniusTerms(const SlidingMass& mass, const CCalcInfo& info, PoreForce poreForce,
                                   std::span<SliceTerms> terms);

private:
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};

/// Fellenius with the submerged weight, (W - u·b)·cosα, which does not fade away on a steep wet base.
class CCalcFelleniusRevise : public CCalcFellenius {
public:
    Formula WhatKind() const override { return Formula::FelleniusRevise; }
    CString WhatName() const override { return "修正Fellenius法(湛水なし)"; }

private:
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};

/// The revised method under its road-earthworks name. Without ponded water the two are the same.
class CCalcFelleniusReviseUB : public CCalcFelleniusRevise {
public:
    Formula WhatKind() const override { return Formula::FelleniusReviseUB; }
    CString WhatName() const override { return "修正Fellenius法(道路土工式・湛水なし)"; }
};

/// Fellenius by moments about the centre of the arc, with the straight parts at their own lever arms.
class CCalcFelleniusRa : public CCalcFellenius {
public:
    Formula WhatKind() const override { return Formula::FelleniusRa; }
    CString WhatName() const override { return "Fellenius法(R/a補正)"; }

private:
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};

/// Fellenius as the land-improvement standard has it, with Te = Kh·W·cosα on arcs too.
class CCalcFelleniusNorin : public CCalcFellenius {
public:
    Formula WhatKind() const override { return Formula::FelleniusNorin; }
    CString WhatName() const override { return "Fellenius法(土地改良基準)"; }

private:
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};
