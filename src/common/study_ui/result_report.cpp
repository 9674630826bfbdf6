#include "common/study_ui/result_report.h"

ReportTable MakeReportTable(CString caption, const ResultTable& table, std::optional<int> onlyRow) {
    ReportTable printed{.caption = std::move(caption), .headings = {}, .rows = {}};
    std::vector<const ResultColumn*> columns;
    for (const ResultColumn& column : table.columns) {
        if (column.applicable) {
            columns.push_back(&column);
            printed.headings.push_back(column.group.empty() ? column.heading.sheet
                                                            : column.group + "\n" + column.heading.sheet);
        }
    }
    for (int row = 0; row < table.rowCount; ++row) {
        if (onlyRow && row != *onlyRow) {
            continue;
        }
        std::vector<ReportCell>& cells = printed.rows.emplace_back();
        for (const ResultColumn* column : columns) {
            const ResultCell cell = column->GetCell(row);
            cells.push_back({cell.text, cell.color});
        }
    }
    return printed;
}
