#pragma once

#include "platform/base/not_set.h"
#include "platform/base/text.h"
#include "platform/input/units/unit_filter.h"

/// The text of a result value, in the shown unit and with the decimals of its kind; empty for the no-value marker.
/// Unlike CUnitFilter::ValidValStr it ignores the rounding settings: callers apply RoundUnit first when they matter.
CString GetValidValueStr(double value, UnitKind kind, double noValue = kNotSet);
