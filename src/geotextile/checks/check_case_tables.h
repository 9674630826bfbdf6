#pragma once

#include <vector>

#include "common/check_formula_row.h"
#include "common/controls/input_table.h"

class CAnchorDriver;

/// The names of the case of a check: case, ground, slip surface (or "(繰返し円弧)") and water level.
struct CheckCaseTexts {
    CString caseName;
    CString ground;
    CString slipSurface;
    CString waterLevel;
};

/// The one-row table "ケース", "地形", "すべり面", "水位" of a check.
class CCheckCaseTable : public InputTable<CheckCaseTexts> {
public:
    CCheckCaseTable();
    void SetCaseHeaderText(const CAnchorDriver& driver);

private:
    std::vector<CheckCaseTexts> m_rows;
};

/// The one-row table of the formula and the strength number of the case of a check, under the titles of
/// SetCalcCondSheetTitle.
class CCheckFormulaTable : public InputTable<CheckFormulaRow> {
public:
    CCheckFormulaTable();
    /// "計算式", "C,φ\n番号", "由来", "粘着力\nC(kN/㎡)", "内部摩擦角\nφ(°)".
    static std::vector<InputColumn<CheckFormulaRow>> SetCalcCondSheetTitle();
    void SetCalcCondSheetRow(const CAnchorDriver& driver);

private:
    std::vector<CheckFormulaRow> m_rows;
};
