/*
 * Sets the entry range of planned safety factors, 0.01 to 9.99, fills unset ones from the case per
 * condition, and colours a result against its plan.
 */
#include "common/planned_fs.h"

#include "platform/input/units/unit_filter.h"
#include "platform/ui/controls/field.h"

ui::NumberFormat PlannedFsFormat() {
    return {.decimals = CUnitFilter::ValidDigit(UnitKind::SafetyFactor), .min = 0.01, .max = 9.99};
}

void CompletePlannedFs(ConditionPair& plannedFs, const ConditionPair& ofCase) {
    plannedFs = {SetOr(plannedFs.normal, ofCase.normal), SetOr(plannedFs.seismic, ofCase.seismic)};
}

COLORREF FsColor(double fs, double plannedFs) {
    return !isvalids(plannedFs) || fs >= plannedFs ? kBlue : kRed;
}
