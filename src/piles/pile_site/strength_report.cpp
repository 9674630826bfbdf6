#include "piles/pile_site/strength_report.h"

#include "common/report_content.h"
#include "platform/input/soils/strength.h"
#include "platform/input/units/unit_filter.h"

namespace {

CString WithUnit(double value, UnitKind kind) {
    return CUnitFilter::ValidValStr(value, kind) + " " + CUnitFilter::UnitCaption(kind);
}

}  // namespace

void AppendStrengthValues(ReportTable& conditions, const Strength& strength) {
    if (strength.IsSet()) {
        conditions.rows.back().back().text += "\nC = " + WithUnit(strength.cohesion, UnitKind::Cohesion) +
                                              "  φ = " + WithUnit(strength.phi, UnitKind::FrictionAngle);
    }
}
