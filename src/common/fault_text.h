#pragma once

#include "platform/base/text.h"
#include "platform/calc/results.h"

/// Why a case has no safety factor.
CString FaultText(CalcFault fault);
