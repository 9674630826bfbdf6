#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/calc/methods/calc_base.h"
#include "platform/calc/methods/yield_coefficient.h"
#include "platform/calc/search/circle_reinforcement.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/search_control.h"
#include "platform/calc/slices/case_section.h"
#include "platform/calc/slices/section_water.h"
#include "platform/calc/slices/slice.h"
#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/water_level.h"

class CSpTopograph;

/// Calculates one circle after another in a section that it prepares once. Unless the case has a crack, it allocates
/// nothing for a circle. It borrows the section's shapes and soils.
class CircleCalculator {
public:
    CircleCalculator(const CConditionList& list, const CCase& analysisCase, const CSpTopograph& ground,
                     const SearchConditions& conditions, std::unique_ptr<CCalcBase> method,
                     const CircleReinforcement* reinforcement = nullptr, const SectionWater* water = nullptr);
    /// One that calculates each circle under each of several reinforcements at once (null for none): the circle is
    /// divided and solved once, and each reinforcement adds its own restraint to that solution. `water` stands in
    /// for the case's own (SectionWater::OfCase) where given; it is copied, and its field borrowed.
    CircleCalculator(const CConditionList& list, const CCase& analysisCase, const CSpTopograph& ground,
                     const SearchConditions& conditions, std::unique_ptr<CCalcBase> method,
                     std::span<const CircleReinforcement* const> reinforcements, const SectionWater* water);

    /// Empty for a circle that is no slip surface, breaks a limit of the key or has no Fs under either condition.
    std::optional<CRepMeshPoint> Calculate(const Circle& circle);
    /// The same into a record of the caller's, which keeps its centre index; false where the above is empty.
    bool Calculate(const Circle& circle, CRepMeshPoint& record);
    /// The same into one record for each reinforcement, in their order. The records differ only in what the
    /// reinforcement adds: whether a circle counts does not depend on it.
    bool Calculate(const Circle& circle, std::span<CRepMeshPoint> records);

    /// What a soil lacked that some circle needed; None when nothing was lacking.
    CalcFault MissingData() const { return m_missingData; }

private:
    bool EntersBedrock(const Circle& circle, ValueRange span) const;
    void ApplyStage();
    CalcFault Divide(CaseSection& section, SlidingMass& mass, const Circle& circle, ValueRange span, bool overhang);
    bool KeepsLimits(ValueRange span) const;
    void Solve(std::span<CRepMeshPoint> records);
    double MaxDepth(const Circle& circle, ValueRange span) const;
    /// The conditions of the search's yield coefficients: its pore water and Pr form, and Fs 1.
    YieldConditions YieldOptions() const {
        return {.poreWater = m_key.poreWater, .prForm = m_key.prForm, .negativeAsZero = m_negativeKyAsZero};
    }
    double ResidualYieldCoefficient(const Circle& circle, ValueRange span, bool overhang);
    std::optional<Crack> HeadCrack(const Circle& circle, ValueRange span) const;

    const CSpTopograph& m_ground;
    CRepeateKey m_key;
    StrengthType m_strength;
    bool m_yieldCoefficient;
    bool m_negativeKyAsZero;  ///< the case's choice for a circle that fails at rest
    std::vector<const CircleReinforcement*> m_reinforcements;
    /// What each reinforcement of the current circle keeps between its conditions.
    std::vector<CircleScratch> m_scratches;
    std::unique_ptr<CCalcBase> m_method;
    std::optional<Crack> m_crack;
    std::optional<CrackDepthSetting> m_headCrack;  ///< the search's own crack, in the head of every circle
    double m_crackWaterDepth = 0.0;
    SectionWater m_water;
    std::vector<SideLevels> m_tops;  ///< the ground at the sides of each slice of a stage
    CaseSection m_section;
    SlidingMass m_mass;
    /// The strata with their residual strengths, and their section, when the residual Ky is asked for.
    std::optional<CShapeArray> m_residualStrata;
    std::optional<CaseSection> m_residualSection;
    SlidingMass m_residualMass;
    CalcFault m_missingData = CalcFault::None;
    bool m_noSeismic = false;  ///< the stage has no seismic coefficient
};
