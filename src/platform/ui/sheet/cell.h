#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text_align.h"

namespace ui {

/// Stands for every column or every row.
inline constexpr int kAll = -1;

/// Columns and rows count from 1. Row 0 holds the column headings and column 0 the row headings.
struct CellPos {
    int col = 0;
    int row = 0;

    bool operator==(const CellPos&) const = default;
};

/// A block of cells, corners included. `kAll` as `col1` or `row1` takes in every column or row.
/// One that ends before it starts is empty.
struct CellRange {
    int col1 = kAll;
    int row1 = kAll;
    int col2 = kAll;
    int row2 = kAll;

    static constexpr CellRange All() { return {}; }
    static constexpr CellRange Cell(int col, int row) { return {col, row, col, row}; }
    static constexpr CellRange Columns(int first, int last) { return {first, kAll, last, kAll}; }
    static constexpr CellRange Rows(int first, int last) { return {kAll, first, kAll, last}; }

    /// For a range without `kAll`.
    constexpr bool Contains(CellPos cell) const {
        return col1 <= cell.col && cell.col <= col2 && row1 <= cell.row && cell.row <= row2;
    }

    bool operator==(const CellRange&) const = default;
};

enum class CellKind { Text, Number, Check, List };

/// What the user may enter into a cell. The program may write anything into any cell.
struct CellType {
    static constexpr double kLargest = 99'999'999.0;

    CellKind kind = CellKind::Text;
    int decimals = 0;
    double min = -kLargest;
    double max = kLargest;
    std::vector<std::string> items = {};

    static CellType Text() { return {}; }
    /// Shows its value with these decimals. An entry is rounded to them and refused outside the range.
    static CellType Number(int decimals, double min = -kLargest, double max = kLargest) {
        return {CellKind::Number, decimals, min, max};
    }
    /// A box that holds 1 or 0; empty counts as 0.
    static CellType Check() { return {CellKind::Check}; }
    /// Holds the text of one of the items.
    static CellType List(std::vector<std::string> items) { return {.kind = CellKind::List, .items = std::move(items)}; }

    bool operator==(const CellType&) const = default;
};

/// The edges of a cell that a border is drawn on.
struct CellSides {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    static constexpr CellSides All() { return {true, true, true, true}; }

    bool operator==(const CellSides&) const = default;
};

/// Declares one column of a sheet.
struct SheetColumn {
    std::string heading = {};  ///< Line feeds separate its lines.
    CellType type = {};
    bool locked = false;
    /// Without one, numbers and texts that read as numbers stand right, check boxes in the centre, other texts left.
    std::optional<HAlign> align = {};
    std::optional<COLORREF> backColor = {};
    std::string group = {};  ///< Upper heading. Neighbouring columns with the same one share it.
    int minChars = 0;        ///< Least width in digits. A column is always wide enough for heading and contents.
};

}  // namespace ui
