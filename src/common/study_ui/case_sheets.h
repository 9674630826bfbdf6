#pragma once

#include "platform/input/model/fs_pr.h"
#include "platform/ui/sheet/spread_sheet.h"

class CCase;
struct StudyContext;

/// The one-row sheet that names the case of a study and its ground, slip surface and water level.
class CCaseSheet : public CSpreadSheet7 {
public:
    CCaseSheet();

    void Show(const StudyContext& context);
};

/// The one-row sheet in which the user enters the planned safety factors. An empty cell is a value that is not set.
class CPlannedFsSheet : public CSpreadSheet7 {
public:
    CPlannedFsSheet();

    /// Shows the values, and locks and greys the cell of a condition that the case does not have.
    void Show(const ConditionPair& plannedFs, const CCase& analysisCase);
    ConditionPair GetValues() const;

    /// Called when the user has changed a cell, with the member of a ConditionPair that it stands for.
    void OnValueChange(std::function<void(double ConditionPair::*condition)> handler);
};

/// Gives cells the look of what does not apply to the case, and locks them.
void GreyOut(CSpreadSheet7& sheet, const ui::CellRange& range);
