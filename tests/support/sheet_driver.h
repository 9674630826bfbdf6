#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/sheet/spread_sheet.h"
#include "support/driver.h"

namespace test {

/// Reads a sheet as it is shown and works it with real mouse and key events.
///
///     SheetDriver results(dialog, "常時 Fs");
///     results.Click(1, 3);
///     EXPECT_EQ(results.Text("常時 Fs", 3), "1.204");
///
/// Headings are compared without their blanks and line feeds. What a user could not do (a sheet or heading that is not
/// there, a click on a hidden column or a disabled sheet) throws, which fails the test.
class SheetDriver {
public:
    /// A column, by its number or by its heading, which may be preceded by its upper heading.
    struct Col {
        Col(int byNumber) : number(byNumber) {}
        Col(const char* byHeading) : heading(byHeading) {}
        Col(std::string byHeading) : heading(std::move(byHeading)) {}

        int number = 0;
        std::string heading;
    };

    /// The shown sheet of the window that has a column or a row with this heading; `index` chooses among several.
    SheetDriver(const Window& window, std::string_view heading, int index = 0);
    explicit SheetDriver(CSpreadSheet7& sheet) : m_sheet(&sheet) {}
    /// Whether the window shows such a sheet.
    static bool IsShown(const Window& window, std::string_view heading);

    int RowCount() const;
    /// The headings of the columns that are not hidden, as they are written.
    std::vector<std::string> Headings() const;
    bool IsHidden(const Col& col) const;
    /// Row 0 and column 0 give the headings; a check cell gives "1" or "0".
    std::string Text(const Col& col, int row) const;
    /// The number that the cell shows; throws when it shows none.
    double Number(const Col& col, int row) const;
    /// The texts of a row in the columns that are not hidden.
    std::vector<std::string> RowTexts(int row) const;
    /// The texts of a column, down to the last that is not empty.
    std::vector<std::string> ColumnTexts(const Col& col) const;
    COLORREF ForeColor(const Col& col, int row) const;
    COLORREF BackColor(const Col& col, int row) const;
    bool IsLocked(const Col& col, int row) const;
    /// Whether the cell shows a check box.
    bool IsCheck(const Col& col, int row) const;
    ui::CellPos ActiveCell() const;
    /// Whether the focus of the sheet's window is on the sheet.
    bool HasFocus() const;

    /// Clicks the middle of a cell, which ticks a check cell, or of a heading, which selects its row or column.
    void Click(const Col& col, int row);
    void DoubleClick(const Col& col, int row);
    /// Say beforehand, with `ExpectMenu`, what to choose from the menu.
    void RightClick(const Col& col, int row);
    /// Clicks the first visible cell of a row.
    void SelectRow(int row);
    /// Selects a block, or with `ui::kAll` whole rows, whole columns or everything.
    void Select(const ui::CellRange& range);
    /// Clicks a cell, types over its contents and presses Enter. An empty text empties the cell.
    void Type(const Col& col, int row, std::string_view text);
    /// Types into the active cell and leaves the edit open.
    void TypeText(std::string_view text);
    void Press(ui::Key key);
    /// Presses Ctrl+C and returns what is on the clipboard.
    std::string Copy();
    void Cut();
    /// Puts the text on the clipboard, clicks a cell and presses Ctrl+V.
    void Paste(const Col& col, int row, std::string_view text);

private:
    ui::SheetView& View() const;
    int Resolve(const Col& col) const;
    /// A cell or heading that exists.
    ui::CellPos Locate(const Col& col, int row) const;

    CSpreadSheet7* m_sheet;
};

}  // namespace test
