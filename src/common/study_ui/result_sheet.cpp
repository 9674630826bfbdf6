#include "common/study_ui/result_sheet.h"

#include "common/study_ui/case_sheets.h"

CResultSheet::CResultSheet(int visibleRows)
    : CSpreadSheet7({.visibleRows = visibleRows, .readOnly = true, .highlightRow = true}) {}

void CResultSheet::Show(ResultTable table) {
    ShowBlank(std::move(table));
    for (int row = 0; row < m_table.rowCount; ++row) {
        ShowRow(row);
    }
}

void CResultSheet::ShowBlank(ResultTable table) {
    m_table = std::move(table);
    std::vector<ui::SheetColumn> columns;
    for (const ResultColumn& column : m_table.columns) {
        columns.push_back({.heading = column.heading.sheet, .group = column.group, .minChars = 9});
    }
    SetColumns(columns);
    SetRowCount(m_table.rowCount);

    int col = 1;
    for (const ResultColumn& column : m_table.columns) {
        if (!column.applicable) {
            GreyOut(*this, ui::CellRange::Columns(col, col));
        }
        ++col;
    }
}

void CResultSheet::ShowRow(int row) {
    int col = 1;
    for (const ResultColumn& column : m_table.columns) {
        const ResultCell cell = column.GetCell(row);
        SetText(col, row + 1, cell.text);
        SetForeColor(col, row + 1, cell.color);
        SetTextAlign(col, row + 1, cell.align);
        ++col;
    }
}

void CResultSheet::SelectFirstRow() {
    SelectRow(0);
    AnnounceRow(0);
}

void CResultSheet::OnSelectRow(std::function<void(std::optional<int> row)> handler) {
    m_onSelectRow = std::move(handler);
    OnLeaveRow([this](int, int newRow) { AnnounceRow(newRow - 1); });
}

void CResultSheet::AnnounceRow(int row) const {
    m_onSelectRow(row >= 0 && row < m_table.rowCount ? std::optional(row) : std::nullopt);
}
