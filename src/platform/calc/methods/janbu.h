#pragma once

#include "platform/calc/methods/calc_base.h"

/// Janbu's simplified method: vertical balance of each slice and horizontal balance of the whole mass, times the
/// correction factor f0. S and T are horizontal forces, and S includes f0.
class CCalcJanbu : public CCalcBase {
public:
    Formula WhatKind() const override { return Formula::Janbu; }
    CString WhatName() const override { return "簡易Janbu法"; }

private:
    bool IsIterated() const override { return true; }
    bool IsHorizontal() const override { return true; }
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};

/// The variant for free groundwater. Total weights with pore pressure on the base already describe that, so it
/// calculates alike.
class CCalcJanbuFreeGW : public CCalcJanbu {
public:
    CString WhatName() const override { return "簡易Janbu法(自由地下水対応)"; }
};

/// What the four SHIN-Janbu methods share. We have no equations for them: they keep their names and crack settings,
/// and calculate by simplified Janbu.
class CCalcSHINJanbu : public CCalcJanbu {
public:
    Formula WhatKind() const override { return Formula::ShinJanbu; }
    CString WhatName() const override { return "SHIN-Janbu法"; }
};

/// SHIN-Janbu for a first-time slide.
class CCalcSHINJanbuBeginning : public CCalcSHINJanbu {
public:
    CString WhatName() const override { return "SHIN-Janbu法(初動すべり)"; }
};

/// SHIN-Janbu for an irregular slide.
class CCalcSHINJanbuIrregular : public CCalcSHINJanbu {
public:
    CString WhatName() const override { return "SHIN-Janbu法(変則すべり)"; }
};

/// SHIN-Janbu for a block that slides alone.
class CCalcSHINJanbuSingle : public CCalcSHINJanbu {
public:
    CString WhatName() const override { return "SHIN-Janbu法(単独すべり)"; }
};

/// SHIN-Janbu for blocks that slide as one.
class CCalcSHINJanbuTogether : public CCalcSHINJanbu {
public:
    CString WhatName() const override { return "SHIN-Janbu法(一体すべり)"; }
};

/// Janbu's correction factor f0 of a mass: 1 + b1·(d/L − 1.4·(d/L)²) over its sheared slices, never below 1; 1 when
/// none shears.
double JanbuCorrectionFactor(const SlidingMass& mass);

std::unique_ptr<CCalcBase> MakeJanbu(JanbuVariant variant);
std::unique_ptr<CCalcBase> MakeShinJanbu(ShinJanbuVariant variant);
