#pragma once

#include "platform/base/color.h"
#include "platform/input/model/fs_pr.h"

namespace ui {
struct NumberFormat;
}

/// How a planned safety factor is entered.
ui::NumberFormat PlannedFsFormat();

/// Gives each condition that has no planned safety factor of its own that of the case.
void CompletePlannedFs(ConditionPair& plannedFs, const ConditionPair& ofCase);

/// Blue when the unrounded safety factor reaches the planned one or none is planned, otherwise red.
COLORREF FsColor(double fs, double plannedFs);
