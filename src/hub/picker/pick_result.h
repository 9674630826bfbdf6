#pragma once

#include <optional>

#include "common/countermeasure_kind.h"
#include "hub/hub_request.h"
#include "hub/picker/pick_rules.h"
#include "platform/input/model/case.h"

/// What a countermeasure starts from.
struct PickedResult {
    /// A copy of the stored result, calculated afresh.
    CCase analysisCase;
    /// The view in which the host shows that case; the request's own when the host names none.
    CWnd* view;
};

/// Lets the user pick one of the current case's stored results that the rules list. Nothing after Cancel.
std::optional<PickedResult> PickResult(const PickRules& rules, const CCase& currentCase, const HubRequest& request);
/// The same under the rules of the kind (PickRulesOf).
std::optional<PickedResult> PickResult(CountermeasureKind kind, const CCase& currentCase, const HubRequest& request);
