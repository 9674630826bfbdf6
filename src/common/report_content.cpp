#include "common/report_content.h"

#include <algorithm>
#include <utility>

#include "platform/ui/sheet/spread_sheet.h"

ReportTable MakeReportTable(CString caption, const CSpreadSheet7& sheet) {
    const ui::SheetTable shown = sheet.GetTable();
    ReportTable table{.caption = std::move(caption), .headings = {}, .rows = {}};
    for (const auto& column : shown.columns) {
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
