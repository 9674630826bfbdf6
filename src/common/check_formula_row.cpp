#include "common/check_formula_row.h"

#include "platform/calc/calc_driver.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

/// What a strength cell shows without a strength number; the blanks keep it clear of the right edge.
constexpr char kNoStrength[] = "---  ";

CString StrengthText(double value, UnitKind unit) {
    return CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(value, unit), unit);
}

}  // namespace

CheckFormulaRow CheckFormulaRowOf(const CAnchorDriver& driver) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    if (!analysisCase || !list) {
        return {};
    }
    const int id = analysisCase->GetCFID(*list);
    const bool set = id >= 1;
    return {.formula = CCalcDriver::CalcNameFromCase(*analysisCase),
            .strengthNumber = set ? Format("%d", id) : CString("---"),
            .origin = analysisCase->GetQuakeSourceText(true),
            .cohesion = set ? StrengthText(list->GetC(id), UnitKind::Cohesion) : CString(kNoStrength),
            .friction = set ? StrengthText(list->GetF(id), UnitKind::FrictionAngle) : CString(kNoStrength)};
}
