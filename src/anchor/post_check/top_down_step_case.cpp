#include "anchor/post_check/top_down_step_case.h"

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/reinforcement/anchor_driver.h"

std::optional<TopDownStepCase> MakeTopDownStepCase(const CAnchorDriver& driver, const CCase* preCut) {
    const CCase* current = driver.GetCase();
    const CConditionList* list = driver.GetList();
    const CConstructionHeight* step = driver.GetCurrentHeightLine();
    if (!current || !list || !driver.GetCurrentResult() || !step || !step->strata || !step->outline) {
        return std::nullopt;
    }
    const CSpSlideFace* ownSlip = current->GetActiveSlideFace(*list);
    const CSpTopograph* ground = current->GetActiveTopograph(*list);
    // The result's slip surface is the step's own, or the case's where the step has none.
    if (!ground || (!step->slipSurface && !ownSlip)) {
        return std::nullopt;
    }
    const CConstructionData& construction = driver.construction;
    const CCase* loadsCase = construction.useLoadsOfCurrent != 0 ? current : preCut;
    const CCase* slipCase = construction.useSlipOfCurrent != 0 ? current : preCut;
    if (!loadsCase || !slipCase) {
        return std::nullopt;
    }
    TopDownStepCase made{.base = *loadsCase, .variant = {}};
    made.base.CopyPartial(*slipCase, CasePart::SlipSurfaceConditions);

    CSpTopograph cut = *ground;
    cut.SetPoints(*step->outline);
    cut.SetPolyArray(*step->strata);
    made.variant.topography = std::move(cut);
    if (step->slipSurface) {
        CSpSlideFace surface = *step->slipSurface;
        surface.SetName(ownSlip ? ownSlip->GetName() : step->slipSurface->GetName());
        list->CorrectShapeName(surface);
        made.variant.slipSurface = std::move(surface);
    }
    return made;
}
