#pragma once

#include "platform/calc/methods/calc_base.h"

/// Bishop's simplified method: vertical balance of each slice, and moments about the centre for the whole mass.
class CCalcBishop : public CCalcBase {
public:
    Formula WhatKind() const override { return Formula::Bishop; }
    CString WhatName() const override { return "簡易Bishop法"; }

private:
    bool IsIterated() const override { return true; }
    void MakeTerms(const SlidingMass& mass, const CCalcInfo& info, std::span<SliceTerms> terms) const override;
};
