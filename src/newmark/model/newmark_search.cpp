/*
 * Runs the case's own arc search on a copy of the arc case's conditions, switched to yield
 * coefficients and to the requested strength; a case without search settings returns NoSlipSurface
 * before anything is calculated.
 */
#include "newmark/model/newmark_search.h"

#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/model/case.h"

CRepMesh SearchYieldCoefficients(const CConditionList& list, const CCase& analysisCase, const CArcCase& arcCase,
                                 bool residual, const SearchControl& control) {
    if (!analysisCase.search) {
        return {.fault = CalcFault::NoSlipSurface};
    }
    SearchConditions conditions = arcCase.GetSearchConditions();
    conditions.yieldCoefficient = true;
    conditions.strength.residual = residual;
    return CArcSetRadius(*analysisCase.search).CalcRepeate(list, analysisCase, conditions, control);
}
