#pragma once

#include <vector>

#include "common/study_ui/trial_columns.h"
#include "earthwork/stepped_slope/stepped_slope_study.h"
#include "earthwork/stepped_slope/stepped_slope_terms.h"

/// The dimensions that differ from trial to trial: the swept one, then those that the construction finds.
template <class Trial>
std::vector<ResultColumn> SteppedSlopeColumns(const SteppedSlopeStudy<Trial>& study, const SteppedSlopeTerms& terms) {
    std::vector<ResultColumn> columns;
    const auto add = [&](ResultHeading heading, auto read) { columns.push_back(TrialColumn(heading, study, read)); };
    const auto inMetres = [](const CString& name) { return name + "\n(m)"; };
    const SteppedSlopeConditions& conditions = study.conditions;

    if (conditions.swept == SweptDimension::FlatElevation) {
        add(inMetres(terms.flatElevation), [](const Trial& trial) { return trial.slope.flatElevation; });
    } else if (conditions.swept == SweptDimension::SlopeHeight) {
        add(inMetres("法高"), [](const Trial& trial) { return trial.slope.height; });
    } else if (conditions.swept == SweptDimension::SlopeGradient) {
        // A gradient has no unit, but those who read the clipboard text know it by this heading.
        add({"法勾配", "法勾配(m)"}, [](const Trial& trial) { return trial.slope.gradient; });
    }
    if (conditions.IsDaylightGiven() || conditions.SweepsWidth()) {
        add(inMetres(terms.flatWidth), [](const Trial& trial) { return trial.slope.flatWidth; });
    }
    if (!conditions.IsDaylightGiven()) {
        add(inMetres(terms.daylight + CString(" X")), [](const Trial& trial) { return trial.slope.daylight.x; });
        add(inMetres(terms.daylight + CString(" Y")), [](const Trial& trial) { return trial.slope.daylight.y; });
    }
    return columns;
}
