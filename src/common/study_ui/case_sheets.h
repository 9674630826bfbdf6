#pragma once

#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/model/fs_pr.h"

class CCase;
struct StudyContext;

/// What the case sheet names: the case of a study and its ground, slip surface and water level.
struct CaseNames {
    CString caseName;
    CString ground;
    CString slipSurface;
    CString waterLevel;
};

/// The one-row sheet that names the case of a study and its ground, slip surface and water level.
class CCaseSheet : public InputTable<CaseNames> {
public:
    CCaseSheet();

    void Show(const StudyContext& context);
    /// Names the slip surface otherwise, for a study that has none of its own.
    void ShowSlipSurface(CString text);

private:
    std::vector<CaseNames> m_names;
};

/// The one-row sheet in which the user enters the planned safety factors. An empty cell is a value that is not set.
class CPlannedFsSheet : public InputTable<ConditionPair> {
public:
    CPlannedFsSheet();

    /// Shows the values, and locks and greys the cell of a condition that the case does not have.
    void Show(const ConditionPair& plannedFs, const CCase& analysisCase);
    ConditionPair GetValues() const;

    /// Called when the user has changed a cell, with the member of a ConditionPair that it stands for.
    void OnValueChange(std::function<void(double ConditionPair::*condition)> handler);

private:
    std::vector<ConditionPair> m_values;
    bool m_hasNormal = true;
    bool m_hasSeismic = true;
};
