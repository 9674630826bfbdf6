#include "earthwork/fill_properties/filled_ground.h"

#include "common/study/fill_properties.h"
#include "common/study/plan.h"
#include "platform/input/model/condition_list.h"

std::optional<SlipPieces> BuildFilledGround(CPlan& trial, const StudyContext& context, const FillProperties& fill) {
    const CSpTopograph& ground = *context.Ground();
    CShapeArray strata = ground.GetPolyArray().CreatePlanPolygon(trial.profile);
    const auto soil = std::make_shared<const CStratumProp>(context.list->GetStratumProp(fill.GetPropIndex()));
    for (CSpStratum& stratum : strata) {
        if (stratum.IsNewGround()) {
            stratum.SetPropPtr(fill.GetPropIndex(), soil);
        }
    }
    trial.topography = strata.CreateTopoFromStratum();
    if (!trial.topography) {
        return std::nullopt;
    }
    return FitSlipSurface(*context.SlipSurface(), ground, *trial.topography, ExtensionThrough(fill));
}
