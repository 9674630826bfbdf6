#pragma once

#include <array>
#include <vector>

#include "common/check_formula_row.h"
#include "common/controls/input_table.h"
#include "platform/ui/dialog_result.h"

class CAnchorDriver;
class CRepeateKey;

/// The names of the case of a check: case, ground, slip surface (or "(繰返し円弧)") and water level.
struct CheckCaseNames {
    CString caseName;
    CString ground;
    CString slipSurface;
    CString waterLevel;
};

class CCheckCaseSheet;
class CCheckFormulaSheet;

/// What the anchor check dialogs show of the case and of the search conditions of a check, and the dialogs that edit
/// those conditions. The search conditions are those of the check's arc case, which holds the live ones while a check
/// dialog is open; without an arc case the texts are empty and the editors open nothing.
class CRepeatCondUtil {
public:
    static CheckCaseNames CaseNames(const CAnchorDriver& driver);
    static CheckFormulaRow FormulaRow(const CAnchorDriver& driver);

    static void SetCaseHeaderSheet(const CAnchorDriver& driver, CCheckCaseSheet& sheet);
    /// Writes the five headings of the formula table, whatever headings it was made with.
    static void SetCalcCondSheetTitle(CCheckFormulaSheet& sheet);
    static void SetCalcCondSheetRow(const CAnchorDriver& driver, CCheckFormulaSheet& sheet);

    /// "地層値", "地層値 C = 0", "指定値１  Ｃ=…　φ=…" and the like; empty for the back-calculated types.
    static CString GetRepeatStrengthText(const CAnchorDriver& driver);
    /// "亀裂を考慮する" or "亀裂なし".
    static CString GetRepeatCrackText(const CAnchorDriver& driver);
    /// "( 地表からの深さ 1.500 m )" and the like.
    static CString GetCrackDepthText(const CAnchorDriver& driver);
    /// "間隙水圧考慮-" or "間隙水圧無視-" and the formula's name; no prefix for a formula that has no pore water.
    static CString GetPorePressureText(const CAnchorDriver& driver);
    static CString GetPorePressureText(const CRepeateKey& key);
    /// The limits of the circles, "末端 X=a～b, 頭部 X=c～d" or "制限なし".
    static CString GetRepeatRangeText(const CAnchorDriver& driver);
    /// The filters that are on, joined by ", "; empty when none is.
    static CString GetRepeatFilterText(const CAnchorDriver& driver);

    /// Each runs its dialog and returns how it ended; the arc case's conditions change only on IDOK.
    static DialogResult EditRepeatStrength(const CAnchorDriver& driver, bool& changed);
    static DialogResult EditRepeatCrack(const CAnchorDriver& driver);
    static DialogResult SelectCalcFormula(const CAnchorDriver& driver);
    static DialogResult EditSlideRange(const CAnchorDriver& driver);
    static DialogResult EditArcLimitRange(const CAnchorDriver& driver);
    static DialogResult EditResultFilter(const CAnchorDriver& driver, bool si);
    static DialogResult EditRepeatGridStyle(const CAnchorDriver& driver, bool si);

    /// Takes the display conditions of the check on the planned topography (limits, filters and drawing) into the
    /// target's arc case, without its filters on Fs and Pr.
    static void CopyPlanKeyCondToArcCase(const CAnchorDriver& source, const CAnchorDriver& target);
};

/// The one-row sheet "ケース", "地形", "すべり面", "水位" of a check. Like the formula sheet it is as high as its
/// heading and its row, so that a dialog's spare room goes to its other tables.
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
    /// The headings of the formula, the strength number, its origin, the cohesion and the friction angle.
    using Headings = std::array<const char*, 5>;
    /// The headings that CRepeatCondUtil::SetCalcCondSheetTitle writes.
    static const Headings kHeadings;

    explicit CCheckFormulaSheet(const Headings& headings = kHeadings);
    void Show(const CAnchorDriver& driver);

private:
    std::vector<CheckFormulaRow> m_rows;
};
