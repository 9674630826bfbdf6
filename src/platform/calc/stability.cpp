#include "platform/calc/stability.h"

#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"

namespace {

std::optional<SlipCircle> CircleOf(const sPointValue& value) {
    return value.point ? std::optional(value.point->circle) : std::nullopt;
}

CaseResult Search(const CConditionList& list, const CCase& analysisCase) {
    const CRepMesh mesh =
        CArcSetRadius(*analysisCase.search).CalcRepeate(list, analysisCase, CRepeateKey::FromCase(analysisCase));
    const sMeshDataMinMaxInfo extremes = mesh.GetMinMaxInfo();
    return {
        .result = {extremes.minFs.value, extremes.minFsSeismic.value, extremes.maxPr.value,
                   extremes.maxPrSeismic.value},
        .criticalCircle = CircleOf(extremes.minFs),
        .criticalCircleSeismic = CircleOf(extremes.minFsSeismic),
        .fault = mesh.fault,
    };
}

CaseResult CalculateGivenSurface(const CConditionList& list, const CCase& analysisCase) {
    const Stability stability = CalculateStability(list, analysisCase);
    return {.result = stability.result, .fault = stability.fault};
}

}  // namespace

Stability CalculateStability(const CConditionList& list, const CCase& analysisCase, const TrialShapes& shapes) {
    CCalcDriver driver;
    if (!driver.CreateCalc(analysisCase)) {
        return {.fault = CalcFault::NoMethod};
    }
    driver.SetDataPtr(analysisCase);
    CSliceList slices;
    const CalcFault fault = slices.SetSliceArray(list, analysisCase, shapes.strata, shapes.water, shapes.slipSurface);
    const FsPr result = driver.KeisanFsPr(analysisCase.plannedFs, slices);
    return {result, slices.GetTotals(), fault};
}

CaseResult CalculateCase(const CConditionList& list, const CCase& analysisCase) {
    CaseResult outcome =
        analysisCase.IsRepeatCaseSetting() ? Search(list, analysisCase) : CalculateGivenSurface(list, analysisCase);
    if (!analysisCase.HasNormalCondition()) {
        outcome.result.fs = outcome.result.pr = kNotSet;
        outcome.criticalCircle.reset();
    }
    return outcome;
}
