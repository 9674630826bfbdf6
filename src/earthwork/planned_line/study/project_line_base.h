#pragma once

#include <optional>

#include "common/study/plan_base.h"
#include "earthwork/planned_line/study/project_line_conditions.h"

class CDC;

/// One stage of the works: the ground when they have reached a check elevation, with its results.
struct CProjectLine : CPlan {
    double height = kNotSet;
    /// The case of which a calculated stage is a variant. The user may have chosen another by the time it is
    /// registered.
    std::optional<CCase> sourceCase;

    /// Gives the stage a water level of its own where `water` has to be lowered to its ground and, with `always`, in
    /// any case: an empty one for no water, so that the water of the calculated case is not taken instead.
    void CreateSuii(const CSpWaterLevel* water, bool always);
};

/// The check of a cut or a fill during construction. A cut stage is the existing terrain dug down to a check elevation,
/// but not below the planned line; a fill stage is the existing terrain raised to it, but not above the planned line.
class CProjectLineBase : public Study<ProjectLineConditions, CProjectLine> {
public:
    /// The index of the check elevation whose mark stands out in the view.
    std::optional<int> highlightedHeight;

    bool CheckInputData() const override;
    /// The existing line and the check elevations. CProjectLineData stores the other conditions.
    void Serialize(CArchive& ar) override;

    /// Registers the active stage as a variant of the case that it was calculated with.
    bool AddCase(const CasePrompt& prompt, CCalcResArray& registered) const override;

    /// Draws the active stage, or the existing section, with the planned line, its ends and the check elevations.
    void Draw(CDC& dc, const ViewInf& view) const override;
    /// Writes the same without the check elevations; false when any of it could not be written.
    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const;

    /// The planned case stands in for an existing one that has not been chosen.
    const CCase& CaseOf(CaseSource source) const;
    const CSpTopograph& PlannedGround() const { return GroundOf(CaseOf(CaseSource::Planned), *Context().list); }
    const CSpTopograph& ExistingGround() const { return GroundOf(CaseOf(CaseSource::Existing), *Context().list); }

    /// The lowest elevation of the planned line between the two ends.
    double GetPlanMinimumHeight() const;
    /// The highest of the existing terrain there; not set without an existing case.
    double GetBaseMaximumHeight() const;

    /// Whether the surface runs, at its ends and its middle, where that of the existing case does.
    bool IsCurrentSlideFromBaseCase(const CSpSlideFace& surface) const;
    /// The surface as it lies under the ground of a case; empty when it cannot be fitted to that.
    std::optional<CSpSlideFace> GetExpandSlideFace(const CCase& analysisCase, const CSpSlideFace& surface) const;

private:
    std::vector<CProjectLine> MakeTrials() const override;
    void Calculate(CProjectLine& stage) const override;

    // Each of these two snaps the elevation to a level that it all but equals, and is empty for one out of range.
    std::optional<CSpTopograph> BuildCutGround(double& height) const;
    std::optional<CSpTopograph> BuildFillGround(double& height) const;

    /// The case whose ground holds that of every stage: the existing one of a cut, the planned one of a fill.
    CCase OuterCase() const;
    std::optional<CSpSlideFace> ChooseSlipSurface(const CProjectLine& stage) const;
    /// Where the crack of the calculated case opens on the ground of a stage; not set when it stays where it is.
    double FindCrackX(const CSpTopograph& ground) const;
    void Evaluate(CProjectLine& stage) const;
};
