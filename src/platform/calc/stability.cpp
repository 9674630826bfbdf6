#include "platform/calc/stability.h"

#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"

Stability CalculateStability(const CConditionList& list, const CCase& analysisCase, const TrialShapes& shapes) {
    CCalcDriver driver;
    if (!driver.CreateCalc(analysisCase)) {
        return {.fault = CalcFault::NoMethod};
    }
    driver.SetDataPtr(analysisCase);
    CSliceList slices;
    const CalcFault fault =
        slices.SetSliceArray(list, analysisCase, shapes.strata, shapes.water, shapes.slipSurface, shapes.field);
    const FsPr result = driver.KeisanFsPr(analysisCase.plannedFs, slices);
    return {result, slices.GetTotals(), fault};
}

double CalculateYieldCoefficient(const CConditionList& list, const CCase& analysisCase, const TrialShapes& shapes) {
    CCalcDriver driver;
    if (!driver.CreateCalc(analysisCase)) {
        return kNotSet;
    }
    driver.SetDataPtr(analysisCase);
    CSliceList slices;
    if (slices.SetSliceArray(list, analysisCase, shapes.strata, shapes.water, shapes.slipSurface) != CalcFault::None) {
        return kNotSet;
    }
    return driver.KeisanKhReverse(slices);
}

CaseResult CalculateCase(const CConditionList& list, const CCase& analysisCase) {
    if (analysisCase.IsRepeatCaseSetting()) {
        // Only the extremes are wanted, and the governing circles of each centre hold them.
        return CArcCase().Search(list, analysisCase, {.extremesOnly = true});
    }
    const Stability stability = CalculateStability(list, analysisCase);
    CaseResult outcome{.result = stability.result, .fault = stability.fault};
    if (!analysisCase.HasNormalCondition()) {
        outcome.result.fs = outcome.result.pr = kNotSet;
    }
    return outcome;
}
