#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/calc/slices/section_water.h"
#include "platform/calc/slices/slicer.h"
#include "platform/input/model/case_settings.h"

class CCase;
class CConditionList;
class CSlideLine;
class CSpOverLoad;

/// Strata, water, loads and strengths of one case, prepared once to turn any number of slip surfaces into loaded
/// sliding masses. It borrows the soils and the loads.
class CaseSection {
public:
    /// Slip surfaces must stay within `range`. Without a water line the slope is dry. Slices also end at each of the
    /// `places`. The field of the water, if any, is borrowed.
    CaseSection(const CConditionList& list, const CCase& analysisCase, const CShapeArray& strata,
                const SectionWater& water, ValueRange range, std::span<const double> places = {});

    const SectionStrips& Strips() const { return m_strips; }
    /// The surcharges that act in the case and are valid.
    std::span<const CSpOverLoad* const> Loads() const { return m_loads; }
    /// How high water stands in a crack above its bottom (m), in place of the case's.
    void SetCrackWaterDepth(double depth) { m_crackWaterDepth = depth; }

    /// Divides a slip surface that runs from left to right with both ends on the ground, as far as the crack.
    CalcFault Divide(const CSlideLine& surface, const std::optional<CrackLine>& crack, SlidingMass& mass);

    /// Divides the lower arc of a circle between two abscissae, in one strength, without allocating.
    CalcFault Divide(const Circle& circle, ValueRange span, SlidingMass& mass,
                     StrengthType strength = StrengthType::Stratum);

private:
    CalcFault TraceBase(const CSlideLine& surface, ValueRange span);
    void AddCrackWall(const CrackLine& crack, bool risesToRight);
    void FillCrack(const CrackLine& crack, SlidingMass& mass) const;
    CalcFault DivideBase(double rise, SlidingMass& mass);
    void ApplyLoad(const CSpOverLoad& load, SlidingMass& mass) const;

    std::vector<const CSpOverLoad*> m_loads;
    SectionStrips m_strips;
    Slicer m_slicer;
    std::array<BaseStrength, 6> m_strengths;  ///< By strength type.
    double m_crackWaterDepth;
    std::vector<BaseSegment> m_base;
};
