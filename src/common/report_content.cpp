/*
 * Carries a table from a sheet control into a report and back into a sheet. MakeReportTable reads
 * a snapshot of the sheet, whose lists count from 0, while ShowReportTable writes cell by cell to
 * a sheet that counts rows and columns from 1.
 */
#include "common/report_content.h"

#include <algorithm>
#include <utility>

#include "platform/ui/sheet/spread_sheet.h"

ReportTable MakeReportTable(CString caption, const CSpreadSheet7& sheet) {
    const ui::SheetTable shown = sheet.GetTable();
    ReportTable table{.caption = std::move(caption), .headings = {}, .rows = {}};
    for (const auto& column : shown.columns) {
        // A grouped column gets a heading of two lines, the group's above its own.
        table.headings.push_back(column.group.empty() ? column.heading : column.group + "\n" + column.heading);
    }
    table.rows.resize(std::min(shown.rows.size(), static_cast<size_t>(sheet.GetLastDataRow())));
    for (size_t i = 0; i < table.rows.size(); ++i) {
        for (const auto& cell : shown.rows[i]) {
            table.rows[i].push_back({cell.text, cell.foreColor});
        }
    }
    return table;
}

void ShowReportTable(CSpreadSheet7& sheet, const ReportTable& table) {
    std::vector<ui::SheetColumn> columns;
    for (const CString& heading : table.headings) {
        columns.push_back({.heading = heading});
    }
    sheet.SetColumns(columns);
    sheet.SetRowCount(static_cast<int>(table.rows.size()));
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        // Cells beyond the last heading have no column and are dropped; a shorter row simply ends
        // early.
        for (std::size_t column = 0; column < table.rows[row].size() && column < columns.size(); ++column) {
            const ReportCell& cell = table.rows[row][column];
            const int col = static_cast<int>(column) + 1;
            sheet.SetText(col, static_cast<int>(row) + 1, cell.text);
            sheet.SetForeColor(col, static_cast<int>(row) + 1, cell.color);
        }
    }
}
