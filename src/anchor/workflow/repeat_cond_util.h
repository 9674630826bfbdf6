#pragma once

#include <vector>

#include "common/controls/input_table.h"

class CAnchorDriver;

/// The names of the case of a check: case, ground, slip surface (or "(繰返し円弧)") and water level.
struct CheckCaseNames {
    CString caseName;
    CString ground;
    CString slipSurface;
    CString waterLevel;
};

/// The formula of the case of a check and the strength of its slip surface.
struct CheckFormulaRow {
    CString formula;
    CString strengthNumber;
    CString origin;
    CString cohesion;
    CString friction;
};

/// What the anchor check dialogs show of the case and its conditions.
class CRepeatCondUtil {
public:
    static CheckCaseNames CaseNames(const CAnchorDriver& driver);
    static CheckFormulaRow FormulaRow(const CAnchorDriver& driver);
};

/// The one-row sheet "ケース", "地形", "すべり面", "水位" of a check.
class CCheckCaseSheet : public InputTable<CheckCaseNames> {
public:
    CCheckCaseSheet();
    void Show(const CAnchorDriver& driver);

private:
    std::vector<CheckCaseNames> m_rows;
};

/// The one-row sheet of the formula and the strength number of a check's case.
class CCheckFormulaSheet : public InputTable<CheckFormulaRow> {
public:
    CCheckFormulaSheet();
    void Show(const CAnchorDriver& driver);

private:
    std::vector<CheckFormulaRow> m_rows;
};
