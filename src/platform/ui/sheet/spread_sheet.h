#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/not_set.h"
#include "platform/ui/control.h"
#include "platform/ui/key.h"
#include "platform/ui/sheet/cell.h"
#include "platform/ui/sheet/sheet_table.h"

namespace ui {

/// Declares a sheet.
struct SheetSetup {
    std::vector<SheetColumn> columns = {};
    int rows = 0;                               ///< At least one for each of `rowHeadings`.
    std::vector<std::string> rowHeadings = {};  ///< Rows without one are numbered.
    bool showRowHeadings = true;
    /// The sheet shows at least this many rows, scrolls and takes spare height. With 0 it is as high as its rows.
    int visibleRows = 0;
    bool readOnly = false;      ///< The user can select and copy but change nothing, whatever the locks are.
    bool highlightRow = false;  ///< Marks the whole active row, for a list to choose from.
    /// Insert and Delete act on rows, and a right click offers them with cut, copy and paste.
    bool rowEditing = false;
};

class SheetView;

}  // namespace ui

/// A table of text, number, check and list cells.
///
///     CSpreadSheet7 m_limits{{.columns = {{"考慮", ui::CellType::Check()},
///                                         {"開始\n(m)", ui::CellType::Number(3, 0.0, 999.0)}},
///                             .rowHeadings = {"制限1", "制限2"}}};
///
/// Columns and rows count from 1; row 0 and column 0 are the headings, and `ui::kAll` is every column or row. A style
/// given to whole columns also holds for rows added later; the last style given to a cell wins. Writing outside the
/// sheet does nothing, and reading there gives an empty cell. Only what the user does raises events.
///
/// Typing, F2 or a double click edits a cell; Enter accepts and moves down, Escape abandons. Delete, Ctrl+X, Ctrl+C and
/// Ctrl+V act on the selected block and spare locked cells. A pasted value is checked like a typed one.
class CSpreadSheet7 : public ui::Control {
public:
    using CellHandler = std::function<void(int col, int row)>;

    explicit CSpreadSheet7(const ui::SheetSetup& setup = {});

    /// Accepts an edit that is still open; false when its entry is refused.
    bool Check() override;

    // Columns and rows.
    /// Replaces all columns with empty ones.
    void SetColumns(const std::vector<ui::SheetColumn>& columns);
    void SetColumnCount(int count);
    void SetRowCount(int count);
    int GetColumnCount() const;
    int GetRowCount() const;
    /// The last row that has anything in it; 0 when the sheet is empty.
    int GetLastDataRow() const;
    /// Adds empty rows before `row`; the sheet grows.
    void InsertRows(int row, int count);
    /// Removes rows; the sheet shrinks.
    void DeleteRows(int row, int count);
    void SetColumnHidden(int col, bool hidden);
    bool IsColumnHidden(int col) const;
    /// Puts one upper heading over the columns.
    void SetColumnGroup(int firstCol, int lastCol, std::string_view heading);

    // Contents.
    void SetText(int col, int row, std::string_view text);
    /// Rounds to `decimals`; a number cell shows its own decimals. The not-set value empties the cell.
    void SetText(int col, int row, double value, int decimals);
    void SetText(int col, int row, int value);
    void SetText(int col, int row, double value) = delete;  // It would silently lose its fraction.
    /// The number in a cell; `fallback` when it is empty or no number.
    double GetText(int col, int row, double fallback = kNotSet) const;
    int GetTextInt(int col, int row, int fallback = 0) const;
    std::string GetTextStr(int col, int row) const;
    /// Empties cells, locked ones too, and keeps their styles.
    void ClearRange(const ui::CellRange& range = ui::CellRange::All());
    /// Empties every cell and gives it its column's style again. The headings stay.
    void Clear();
    ui::SheetTable GetTable() const;

    // Styles.
    void SetCellType(const ui::CellRange& range, const ui::CellType& type);
    void SetLock(const ui::CellRange& range, bool lock);
    void SetForeColor(const ui::CellRange& range, COLORREF color);
    void SetBackColor(const ui::CellRange& range, COLORREF color);
    /// Without an alignment the cells follow their contents again.
    void SetTextAlign(const ui::CellRange& range, std::optional<ui::HAlign> align);
    /// Draws the given edges of each cell of the range.
    void SetBorder(const ui::CellRange& range, COLORREF color, ui::CellSides sides = ui::CellSides::All());
    /// The background of locked cells that have no colour of their own.
    void SetLockBackColor(COLORREF color);

    void SetLock(int col1, int row1, int col2, int row2, bool lock) { SetLock({col1, row1, col2, row2}, lock); }
    void SetForeColor(int col, int row, COLORREF color) { SetForeColor(ui::CellRange::Cell(col, row), color); }
    void SetBackColor(int col, int row, COLORREF color) { SetBackColor(ui::CellRange::Cell(col, row), color); }
    void SetTextAlign(int col, int row, ui::HAlign align) { SetTextAlign(ui::CellRange::Cell(col, row), align); }
    bool IsLocked(int col, int row) const;

    // Selection.
    /// Makes a cell the active and only selected one, and scrolls to it.
    void SetActiveLocation(int col, int row);
    /// The active cell; {0, 0} in a sheet without cells.
    ui::CellPos GetActiveLocation() const;
    int GetActiveRow() const { return GetActiveLocation().row; }
    /// The selected block with its least corner first, never `ui::kAll`; all 0 in a sheet without cells.
    ui::CellRange GetRange() const;
    /// Whether the user has selected the whole sheet.
    bool IsAllSelected() const;
    bool IsEditing() const;
    /// The first cell of the block that a paste, a cut or Delete is changing, while its events are raised; nothing
    /// while a single cell is typed into, ticked or chosen.
    std::optional<ui::CellPos> GetBlockStart() const;

    // The user's commands, for menus and buttons. They raise the same events as their keys.
    void ClipboardCopy();
    void ClipboardCut();
    /// Pastes tab-separated text from the top left corner of the selection on.
    void ClipboardPaste();
    /// Inserts as many empty rows as are selected, before them.
    void InsertSelectedRows();
    /// Takes the selected rows out and adds as many empty ones at the end, so that there is always room to type.
    void DeleteSelectedRows();

    // Events. Each has one handler.
    /// The user changed a cell: once for each cell typed into, ticked, pasted over or emptied.
    void OnChange(CellHandler handler);
    /// The user changed the sheet: once after each edit, tick, paste, cut, Delete and row insertion or deletion.
    void OnEdited(std::function<void()> handler);
    /// Typing into a cell has ended; follows `OnChange`.
    void OnEditEnded(std::function<void(int col, int row, bool changed)> handler);
    /// A check cell was ticked or cleared; follows `OnChange`.
    void OnButtonClicked(CellHandler handler);
    void OnLeaveCell(std::function<void(ui::CellPos from, ui::CellPos to)> handler);
    void OnLeaveRow(std::function<void(int oldRow, int newRow)> handler);
    /// A click on a cell or a heading.
    void OnClick(CellHandler handler);
    void OnDoubleClick(CellHandler handler);
    /// A right click, after a cell outside the selection has become the active one. Replaces the row-editing menu.
    void OnRightClick(CellHandler handler);
    /// A key pressed while no cell is being edited. The handler returns true to keep it from the sheet.
    void OnKeyDown(std::function<bool(ui::Key key)> handler);
    /// The user inserted `count` empty rows before `row`; precedes `OnEdited`.
    void OnRowsInserted(std::function<void(int row, int count)> handler);
    /// The user deleted `count` rows from `row` on, and as many empty ones were added at the end; precedes `OnEdited`.
    void OnRowsDeleted(std::function<void(int row, int count)> handler);

private:
    ui::SheetView& View() const;
};

namespace ui {

/// Gives cells the look of what does not apply, and locks them.
void GreyOut(CSpreadSheet7& sheet, const CellRange& range);

}  // namespace ui
