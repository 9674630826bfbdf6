#include "earthwork/planned_line/study/project_line_base.h"

#include <algorithm>

#include "common/study/slip_pieces.h"
#include "platform/base/archive.h"

namespace {

/// Elevations are entered to the millimetre, so one that is within half of that of a level means the level.
constexpr double kSnapDistance = 0.000501;

/// A slip surface that comes this near (m) to the ground of a stage is cut by it.
constexpr double kReachTolerance = 0.0005;

/// Moves `height` to the first of the levels that is near enough, and says whether there was one.
bool Snap(double& height, std::initializer_list<double> levels) {
    const auto near = std::ranges::find_if(levels, [&](double y) { return std::abs(height - y) < kSnapDistance; });
    if (near != levels.end()) {
        height = *near;
    }
    return near != levels.end();
}

/// Keeps a stage that is meant to lie on a berm from leaving a film of soil on it.
double SnapToVertex(double height, const CShape& line, const WorksEnds& ends) {
    constexpr double kStretchTolerance = 1e-9;
    for (const CDPoint& vertex : line.GetPoints()) {
        if (std::abs(vertex.y - height) < kSamePointDistance &&
            IsRangeValue(vertex.x, ends.upper.x, ends.lower.x, kStretchTolerance)) {
            return vertex.y;
        }
    }
    return height;
}

}  // namespace

void CProjectLine::CreateSuii(const CSpWaterLevel* water, bool always) {
    waterLevel = FitWaterLevel(water, *topography);
    if (!waterLevel && always) {
        waterLevel = water ? *water : CSpWaterLevel();
    }
}

bool CProjectLineBase::CheckInputData() const {
    return conditions.existingCase && conditions.ends.EncloseStretch() && !conditions.heights.empty();
}

void CProjectLineBase::Serialize(CArchive& ar) {
    // Documents hold the elevations as a line of points on the y axis.
    CShape marks;
    for (const double height : conditions.heights) {
        marks.Add(0.0, height);
    }
    ar.Exchange(conditions.existingLine, marks);
    conditions.heights.clear();
    for (const CDPoint& mark : marks.GetValidPoints()) {
        conditions.heights.push_back(mark.y);
    }
}

bool CProjectLineBase::AddCase(const CasePrompt& prompt, CCalcResArray& registered) const {
    const CProjectLine* stage = GetActive();
    if (!stage || !stage->IsCalculated()) {
        return false;
    }
    CCase source = *stage->sourceCase;
    // A search would pass over the slip surface of the stage.
    source.search.reset();
    source.SetRepSlideFace(std::nullopt);
    return RegisterVariant({Context().view, Context().list, &source}, *stage, prompt, registered);
}

const CCase& CProjectLineBase::CaseOf(CaseSource source) const {
    return source == CaseSource::Existing && conditions.existingCase ? *conditions.existingCase
                                                                     : *Context().workingCase;
}

double CProjectLineBase::GetPlanMinimumHeight() const {
    const WorksEnds& ends = conditions.ends;
    return SetOr(PlannedGround().GetMinimumHeight(ends.LeftX(), ends.RightX()), ends.lower.y);
}

double CProjectLineBase::GetBaseMaximumHeight() const {
    const WorksEnds& ends = conditions.ends;
    return conditions.existingCase ? SetOr(ExistingGround().GetMaximumHeight(ends.LeftX(), ends.RightX()), ends.upper.y)
                                   : kNotSet;
}

bool CProjectLineBase::IsCurrentSlideFromBaseCase(const CSpSlideFace& surface) const {
    constexpr double kSameElevation = 1e-6;
    const CSpSlideFace* existing =
        conditions.existingCase ? conditions.existingCase->GetActiveSlideFace(*Context().list) : nullptr;
    if (!existing) {
        return false;
    }
    const double middle = (surface.Left().x + surface.Right().x) / 2;
    const CDPoint probes[] = {surface.Left(), surface.Right(), {middle, surface.GetY(middle)}};
    return std::ranges::all_of(
        probes, [&](const CDPoint& probe) { return std::abs(existing->GetY(probe.x) - probe.y) < kSameElevation; });
}

std::optional<CSpSlideFace> CProjectLineBase::GetExpandSlideFace(const CCase& analysisCase,
                                                                 const CSpSlideFace& surface) const {
    if (IsCurrentSlideFromBaseCase(surface)) {
        return *conditions.existingCase->GetActiveSlideFace(*Context().list);
    }
    const CSpTopograph& ground = GroundOf(analysisCase, *Context().list);
    const std::optional<SlipPieces> pieces = FitSlipSurface(surface, ground, ground);
    return pieces && !pieces->empty() ? std::optional(pieces->front()) : std::nullopt;
}

std::vector<CProjectLine> CProjectLineBase::MakeTrials() const {
    std::vector<CProjectLine> stages;
    for (const double height : conditions.heights) {
        stages.emplace_back().height = height;
    }
    return stages;
}

void CProjectLineBase::Calculate(CProjectLine& stage) const {
    static_cast<CPlan&>(stage) = {};
    stage.state = TrialState::Invalid;
    if (!CheckInputData()) {
        return;
    }
    stage.topography = conditions.IsFill() ? BuildFillGround(stage.height) : BuildCutGround(stage.height);
    if (!stage.topography) {
        return;
    }
    const CaseSources& sources = conditions.sources;
    stage.CreateSuii(CaseOf(sources.waterLevel).GetActiveWaterLevel(*Context().list),
                     sources.waterLevel != sources.calculation);
    stage.slipSurface = ChooseSlipSurface(stage);
    if (stage.slipSurface) {
        Evaluate(stage);
    }
}

std::optional<CSpTopograph> CProjectLineBase::BuildCutGround(double& height) const {
    const WorksEnds& ends = conditions.ends;
    const double top = std::max(GetBaseMaximumHeight(), ends.upper.y);
    const double bottom = GetPlanMinimumHeight();
    if (!Snap(height, {top, ends.lower.y, bottom}) && height > top) {
        return std::nullopt;
    }
    height = SnapToVertex(height, PlannedGround(), ends);
    return height == bottom ? PlannedGround() : ExistingGround().CreateLevelLine(PlannedGround(), height);
}

std::optional<CSpTopograph> CProjectLineBase::BuildFillGround(double& height) const {
    const WorksEnds& ends = conditions.ends;
    const double start = ends.lower.y;
    const double bottom = std::min(start, SetOr(ExistingGround().GetMinimumHeight(ends.LeftX(), ends.RightX()), start));
    const double top = std::max(start, SetOr(PlannedGround().GetMaximumHeight(ends.LeftX(), ends.RightX()), start));
    if (!Snap(height, {bottom, top}) && height < bottom) {
        return std::nullopt;
    }
    return PlannedGround().CreateLevelLine(ExistingGround(), height);
}

CCase CProjectLineBase::OuterCase() const {
    return CaseOf(conditions.IsFill() ? CaseSource::Planned : CaseSource::Existing);
}

std::optional<CSpSlideFace> CProjectLineBase::ChooseSlipSurface(const CProjectLine& stage) const {
    CConditionList& list = *Context().list;
    const CSpSlideFace* surface = CaseOf(conditions.sources.slipSurface).GetActiveSlideFace(list);
    CCase outer = OuterCase();
    const std::optional<SlipPieces> pieces =
        surface ? FitSlipSurface(*surface, GroundOf(outer, list), *stage.topography) : std::nullopt;
    if (!pieces || pieces->empty()) {
        return std::nullopt;
    }
    if (pieces->size() == 1 || !ReachesSlipSurface(*stage.topography, *surface, kReachTolerance)) {
        return pieces->front();
    }

    // The pieces are ranked with the outer case, whichever case gives the results.
    CaseVariant ranked = stage;
    const CSpWaterLevel* water = CaseOf(conditions.sources.waterLevel).GetActiveWaterLevel(list);
    if (!ranked.waterLevel && water) {
        ranked.waterLevel = *water;
    }
    const SlipFaceChoice choice = conditions.IsFill() ? SlipFaceChoice::MinimumFs : GetSlipFaceChoice();
    const CSpSlideFace* chosen = ChooseSlipPiece(*pieces, choice, {nullptr, &list, &outer}, ranked);
    return chosen ? *chosen : pieces->front();
}

// Only a crack of the planned case moves, and it follows the line of the outer case's crack. The results that users get
// from their stored checks rely on both.
double CProjectLineBase::FindCrackX(const CSpTopograph& ground) const {
    if (conditions.sources.calculation != CaseSource::Planned || !isvalids(Context().workingCase->GetCrack().x)) {
        return kNotSet;
    }
    CCase outer = OuterCase();
    return FindMovedCrackX({nullptr, Context().list, &outer}, ground);
}

void CProjectLineBase::Evaluate(CProjectLine& stage) const {
    // The case takes the planned Fs of the construction, against which the stage's Pr is calculated, so that the case
    // registered from it shows the Pr of its row.
    CCase& calculated = stage.sourceCase.emplace(CaseOf(conditions.sources.calculation));
    calculated.plannedFs = Context().workingCase->plannedFs;
    stage.crackX = FindCrackX(*stage.topography);
    stage.Evaluate({nullptr, Context().list, &calculated});
    stage.volumes = GetCutPutW(*stage.topography, ExistingGround());
}
