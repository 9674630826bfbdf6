#pragma once

#include <optional>

#include "platform/input/geometry/profile.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/shapes/water_level.h"

class CCase;
class CConditionList;
class CShape;

/// Pore water given point by point, as a seepage solution gives it for one output time.
class PoreWaterField {
public:
    virtual ~PoreWaterField() = default;
    /// The piezometric head (m) at a point of the section: the height to which water would rise in a standpipe
    /// there. Not set where the field has no value, such as outside its mesh.
    virtual double HeadAt(Point2D point) const = 0;
};

/// The reservoir method of a stage: how it weighs the slices cut under the stage's water line, and which circles a
/// search of the stage takes.
struct ReservoirStage {
    ReservoirSetting setting;
    double waterUnitWeight = 0.0;
    double seismicCorrection = 1.0;  ///< λ of the standard water surface; 1 for none
    Profile bedrock;                 ///< circles that run below it are no slip surfaces; empty for none
    /// A drawdown to the residual water-level line, which has no results without that line.
    bool toResidualLine = false;

    /// The stage that a case in reservoir calculation stands at.
    static ReservoirStage Of(const CCase& analysisCase);
};

/// The water of one calculation: the door by which water reaches the slices. A water line, hydrostatic below it;
/// where given, a field of pore water that sets the pressure on the slices' bases; and for a case in reservoir
/// calculation, the stage whose line it is. docs/formulas.md gives the rules.
class SectionWater {
public:
    /// A dry slope.
    SectionWater() = default;
    /// Hydrostatic below `line` (null or without points for a dry slope), or where `field` has a value, its heads.
    /// Implicit, since a line alone is the water of most calculations. It copies the line and borrows the field.
    SectionWater(const CSpWaterLevel* line, const PoreWaterField* field = nullptr);

    /// The water of a case: `groundwater` in place of its active water level where given, and in reservoir
    /// calculation the water line of its stage over that.
    static SectionWater OfCase(const CConditionList& list, const CCase& analysisCase, const CShape& ground,
                               const CSpWaterLevel* groundwater = nullptr, const PoreWaterField* field = nullptr);
    /// The water of a reservoir stage: its water line over `groundwater` (null for none), and its method.
    static SectionWater OfStage(const ReservoirStage& stage, const CShape& ground, const CSpWaterLevel* groundwater,
                                const PoreWaterField* field = nullptr);

    /// Null for a dry slope.
    const CSpWaterLevel* Line() const { return m_line ? &*m_line : nullptr; }
    Profile LineProfile() const { return m_line ? m_line->GetProfile() : Profile(); }
    /// Null where the line alone sets the pressure.
    const PoreWaterField* Field() const { return m_field; }
    /// The stage whose water this is; empty outside reservoir calculation.
    const std::optional<ReservoirStage>& Reservoir() const { return m_reservoir; }

private:
    std::optional<CSpWaterLevel> m_line;
    const PoreWaterField* m_field = nullptr;
    std::optional<ReservoirStage> m_reservoir;
};
