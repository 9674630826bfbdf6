#include "anchor/checks/top_down_stages.h"

#include <algorithm>

#include "common/study/earthwork_volumes.h"
#include "common/study/slip_pieces.h"
#include "common/study/study_context.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

constexpr double kLevelTolerance = 1e-9;

/// A toe that soil not yet dug still covers rises through it at 45° to the step's ground; the head keeps its course.
const StretchParam kStageExtension{.head = {StretchShape::OwnDirection}, .toe = {StretchShape::FromHorizontal, 45.0}};

}  // namespace

CutBand FindCutBand(const CShape& before, const CShape& after) {
    const LineStretch parted = after.GetShapeNotOverlapRange(before);
    if (!parted.left.IsValidPoint() || !parted.right.IsValidPoint()) {
        return {};
    }
    const double left = std::min(parted.left.x, parted.right.x);
    const double right = std::max(parted.left.x, parted.right.x);
    return {before.GetMaximumHeight(left, right), after.GetMinimumHeight(left, right)};
}

bool IsHeadAvailable(double head, double elevation, double bandLow, double bandTop) {
    if (!isvalids(head) || !isvalids(elevation) || !isvalids(bandLow) || !isvalids(bandTop)) {
        return true;
    }
    return !(head > bandLow && head < bandTop && head < elevation);
}

std::vector<int> StageNumbers(const std::vector<double>& elevations, double top) {
    std::vector<int> stages;
    int stage = 0;
    double previous = kNotSet;
    for (const double elevation : elevations) {
        if (!isvalids(elevation)) {
            stages.push_back(-1);
            continue;
        }
        if (isvalids(top) && elevation + kLevelTolerance >= top) {
            stages.push_back(0);
            continue;
        }
        if (!isvalids(previous) || previous != elevation) {
            ++stage;
        }
        stages.push_back(stage);
        previous = elevation;
    }
    return stages;
}

bool PrepareTopDownStages(CAnchorDriver& driver, const CCase& preCut, CConditionList& conditions, CString* message) {
    const auto fail = [&](const CString& text) {
        if (message) {
            *message = text;
        }
        return false;
    };
    CCase* analysisCase = driver.GetCase();
    const CConditionList* list = &conditions;
    if (!analysisCase) {
        return false;
    }
    const CSpTopograph* before = preCut.GetActiveTopograph(*list);
    const CSpTopograph* after = analysisCase->GetActiveTopograph(*list);
    if (!before || !after) {
        return fail("切土前または切土後の地形がありません。");
    }
    CConstructionData& construction = driver.construction;
    const CCase& slipSource = construction.useSlipOfCurrent != 0 ? *analysisCase : preCut;
    const CSpSlideFace* surface = slipSource.GetActiveSlideFace(*list);
    for (std::size_t i = 0; i < construction.stages.size(); ++i) {
        CConstructionData::Stage& stage = construction.stages[i];
        const std::optional<CSpTopograph> ground = before->CreateLevelLine(*after, stage.elevation);
        if (!ground) {
            return fail(Format("施工Step %d の地形を作れません。", static_cast<int>(i) + 1));
        }
        stage.strata = ground->GetPolyArray();
        stage.outline = ground->GetValidPoints();
        stage.cutVolume = GetCutPutW(*ground, *before).cut;
        stage.slipSurface.reset();
        if (surface) {
            // The slip surface of the finished cut runs through soil that is not dug yet; it is fitted to the step.
            const CSpTopograph& home = construction.useSlipOfCurrent != 0 ? *after : *before;
            const std::optional<SlipPieces> pieces = FitSlipSurface(*surface, home, *ground, kStageExtension);
            if (pieces && !pieces->empty()) {
                const StudyContext context{.list = &conditions, .workingCase = analysisCase};
                const CaseVariant variant{.topography = *ground};
                const auto choice = static_cast<SlipFaceChoice>(std::clamp(construction.slipChoice, 0, 2));
                if (const CSpSlideFace* kept = ChooseSlipPiece(*pieces, choice, context, variant)) {
                    stage.slipSurface = *kept;
                }
            }
        }
    }
    return true;
}
