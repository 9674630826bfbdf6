#include "host/windows/detail_window.h"

namespace {

/// Rows that a table of slices shows before it scrolls, so that the window fits a screen of 768 pixels.
constexpr int kVisibleSliceRows = 16;

}  // namespace

DetailWindow::DetailWindow(CWnd* parent, const ReportContent& content) : CDialog(parent, content.title) {
    ui::Column layout{};
    ui::Row below{};
    for (std::size_t i = 0; i < content.tables.size(); ++i) {
        const ReportTable& table = content.tables[i];
        const bool first = i == 0;
        auto& sheet = *m_sheets.emplace_back(std::make_unique<CSpreadSheet7>(
            ui::SheetSetup{.showRowHeadings = false, .visibleRows = first ? 0 : kVisibleSliceRows, .readOnly = true}));
        ShowReportTable(sheet, table);
        ui::Column captioned{table.caption, sheet};
        if (first) {
            layout.Add(std::move(captioned));
        } else {
            below.Add(std::move(captioned));
        }
    }
    layout.Add(std::move(below));
    layout.Add(ui::Row{ui::Stretch{}, OkButton("閉じる")});
    SetLayout(std::move(layout));
}
