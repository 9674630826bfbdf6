#pragma once

#include <optional>

#include "common/study/case_variant.h"
#include "platform/input/model/case.h"

class CAnchorDriver;

/// What the current construction step of a top-down check becomes as a case: the case that it starts from, and the
/// ground of the step with the slip surface fitted to it when the step has its own.
struct TopDownStepCase {
    CCase base;
    CaseVariant variant;
};

/// The loads come from the current case or from the case before the cut, as the construction data say, and the
/// strength set and cracks from the case whose slip surface the check takes. Empty when the driver has no current
/// result, the result no slip surface, the step no ground, or a case that the construction data name is missing.
std::optional<TopDownStepCase> MakeTopDownStepCase(const CAnchorDriver& driver, const CCase* preCut);
