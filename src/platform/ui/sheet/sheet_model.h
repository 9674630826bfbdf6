#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/not_set.h"
#include "platform/ui/sheet/cell.h"
#include "platform/ui/sheet/sheet_table.h"

namespace ui {

/// Everything about a cell but its contents.
struct CellStyle {
    CellType type = {};
    bool locked = false;
    std::optional<HAlign> align = {};
    COLORREF foreColor = kBlack;
    std::optional<COLORREF> backColor = {};
    COLORREF borderColor = kBlack;
    CellSides borders = {};

    bool operator==(const CellStyle&) const = default;
};

/// The contents, styles and headings of a sheet. Positions outside it read as empty and ignore writes.
class SheetModel {
public:
    /// What a column has besides its cells.
    struct ColumnInfo {
        std::string heading = {};
        std::string group = {};
        int minChars = 0;
        bool hidden = false;
    };

    /// What has happened since the sheet was last measured.
    struct Changes {
        bool emptied = false;  ///< The texts measured so far are gone.
        int firstRow = 1;      ///< The rows that have been written to; none when `firstRow` exceeds `lastRow`.
        int lastRow = 0;
    };

    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    int RowCount() const { return m_rowCount; }
    bool Has(CellPos cell) const;
    /// The part of a range that lies in the sheet, without `kAll`.
    CellRange Clip(const CellRange& range) const;
    int LastDataRow() const;
    std::vector<int> VisibleColumns() const;

    void SetColumns(const std::vector<SheetColumn>& columns);
    void SetColumnCount(int count);
    void SetRowCount(int count);
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);

    bool HasColumn(int col) const { return 1 <= col && col <= ColumnCount(); }
    /// The column must exist.
    ColumnInfo& Info(int col) { return m_columns.at(col - 1).info; }
    const ColumnInfo& Info(int col) const { return m_columns.at(col - 1).info; }

    /// The text of a cell or, in row 0 and column 0, of a heading.
    std::string Text(CellPos cell) const;
    /// The text of a cell that exists, without a copy.
    const std::string& CellText(CellPos cell) const { return At(cell).text; }
    std::optional<double> Number(CellPos cell) const;
    bool IsTicked(CellPos cell) const { return Number(cell).value_or(0.0) != 0.0; }
    void SetText(CellPos cell, std::string_view text);
    void SetNumber(CellPos cell, double value, int decimals);
    void ClearContents(const CellRange& range);
    void Clear();

    /// Row 0 gives the style with which a column's new cells start.
    const CellStyle& Style(CellPos cell) const;
    void Restyle(const CellRange& range, const std::function<void(CellStyle&)>& change);
    void SetType(const CellRange& range, const CellType& type);
    void SetLockBackColor(COLORREF color) { m_lockBackColor = color; }
    COLORREF BackColor(CellPos cell) const;
    HAlign Align(CellPos cell) const;

    SheetTable ToTable(bool withRowHeadings) const;
    Changes TakeChanges();

private:
    /// An index into `m_styles`, which a million cells share.
    using StyleId = std::uint32_t;

    struct Cell {
        std::string text = {};
        double exact = kNotSet;  ///< The number, where the text shows it with other decimals than it was given with.
        StyleId style = 0;
    };

    struct Column {
        ColumnInfo info;
        StyleId style = 0;
        std::vector<Cell> cells;
    };

    Cell& At(CellPos cell) { return m_columns[cell.col - 1].cells[cell.row - 1]; }
    const Cell& At(CellPos cell) const { return m_columns[cell.col - 1].cells[cell.row - 1]; }
    void ForEach(const CellRange& range, const std::function<void(CellPos)>& visit) const;
    Column MakeColumn(ColumnInfo info, StyleId style) const;
    StyleId Intern(const CellStyle& style);
    void SetRowHeading(int row, std::string_view text);
    void MarkWritten(int firstRow, int lastRow);

    std::vector<Column> m_columns;
    int m_rowCount = 0;
    std::vector<std::optional<std::string>> m_rowHeadings;  ///< By row, from the corner on.
    std::vector<CellStyle> m_styles{CellStyle{}};
    StyleId m_newColumnStyle = 0;
    COLORREF m_lockBackColor = kWhite;
    Changes m_changes;
};

}  // namespace ui
