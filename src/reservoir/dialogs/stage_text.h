#pragma once

#include "platform/base/text.h"
#include "platform/input/units/unit_filter.h"

/// How the reservoir's sheets, clipboard and report write the values of a stage.
namespace stage_text {

/// A value as held (kN, m) rounded and written in the shown unit with the decimals of its kind; empty when not set.
inline CString Shown(double value, UnitKind kind) {
    return isvalids(value) ? CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(value, kind), kind) : CString();
}

/// A restraining force in the shown unit, or `placeholder` while its planned Fs is not set.
inline CString ShownPr(double pr, double plannedFs, const CString& placeholder) {
    if (!isvalids(plannedFs)) {
        return placeholder;
    }
    return Shown(pr, UnitKind::RestrainingForce);
}

/// The method of slices of the reservoir's formula code, as the condition page names it; any other code is Fellenius's.
inline CString FormulaName(long code) {
    return code == 2 ? "修正Fellenius法" : code == 8 ? "修正Fellenius法(道路土工)" : "Fellenius法";
}

/// "(kN/m)" or "(tf/m)".
inline CString PrUnit() {
    return CUnitFilter::IsEnableSIUnit() ? "(kN/m)" : "(tf/m)";
}

}  // namespace stage_text
