#pragma once

#include "platform/base/text.h"

class CAnchorDriver;

/// The formula of the case of a check and the strength set of its slip surface, as the one-row formula tables of the
/// reinforcement checks show them.
struct CheckFormulaRow {
    CString formula;
    CString strengthNumber;  ///< "---" without a strength set.
    CString origin;
    CString cohesion;  ///< In the unit of the switch; "---  " without a strength set.
    CString friction;
};

/// The row of the driver's case; empty while the driver has no case or no condition list.
CheckFormulaRow CheckFormulaRowOf(const CAnchorDriver& driver);
