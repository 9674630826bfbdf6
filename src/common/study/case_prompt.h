#pragma once

#include <optional>

#include "platform/base/text.h"

class CCase;
class CConditionList;

/// The shapes that a variant adds to the section when it becomes a case; only these can be named.
struct AddedShapes {
    bool topography = false;
    bool slipSurface = false;
    bool waterLevel = false;
    /// The variant is dry: its water level shows as missing and cannot be named.
    bool noWater = false;
    /// Proposed in place of a free name. The slip surface's name may then repeat an existing one.
    CString presetSlipSurfaceName = {};
    /// The name from which a free slip-surface name is proposed; empty for that of the base case's slip surface.
    CString proposedSlipSurfaceName = {};
    /// The name from which a free water-level name is proposed; empty for that of the base case's water level.
    CString proposedWaterLevelName = {};
};

/// The names of a new case and of the shapes that it adds.
struct NewCaseNames {
    CString caseName;
    CString topography;
    CString slipSurface;
    CString waterLevel;
};

/// What registering a case asks of the user. The model registers, and whoever calls it, a dialog as a rule, says how
/// the user is asked: `AddCasePrompt` (common/dialogs/add_case_dlg.h) asks in the dialog "ケースの登録".
class CasePrompt {
public:
    virtual ~CasePrompt() = default;

    /// The names for a case made from `baseCase` with the `added` shapes; empty when the user cancels.
    virtual std::optional<NewCaseNames> AskNames(const CConditionList& list, const CCase& baseCase,
                                                 const AddedShapes& added) const = 0;
    /// Tells the user that the host made no case.
    virtual void ReportRefusal() const = 0;
};
