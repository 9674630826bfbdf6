#include "common/study_ui/result_sheet.h"

CResultSheet::CResultSheet(int visibleRows)
    : CRecordSheet({.visibleRows = visibleRows, .readOnly = true, .highlightRow = true}) {
    Bind(*this);
}

void CResultSheet::Show(ResultTable table) {
    ShowBlank(std::move(table));
    for (int row = 0; row < m_table.rowCount; ++row) {
        ShowRow(row);
    }
}

void CResultSheet::ShowBlank(ResultTable table) {
    m_table = std::move(table);
    m_shown.assign(static_cast<size_t>(std::max(m_table.rowCount, 0)), false);
    std::vector<ui::RecordField> fields;
    for (const ResultColumn& column : m_table.columns) {
        fields.push_back({.look = {.heading = column.heading.sheet, .group = column.group, .minChars = 9}});
    }
    SetFields(std::move(fields));
}

void CResultSheet::ShowRow(int row) {
    if (row >= 0 && row < std::ssize(m_shown)) {
        m_shown[static_cast<size_t>(row)] = true;
        ShowRecord(row);
    }
}

void CResultSheet::SelectFirstRow() {
    SelectRow(0);
    AnnounceRow(0);
}

void CResultSheet::OnSelectRow(std::function<void(std::optional<int> row)> handler) {
    m_onSelectRow = std::move(handler);
    OnLeaveRow([this](int, int) { AnnounceRow(GetActiveRecord()); });
}

ui::CellValue CResultSheet::Read(int row, int col) const {
    return m_shown[static_cast<size_t>(row)] ? ui::CellValue(Column(col).GetCell(row).text) : ui::CellValue();
}

ui::CellDress CResultSheet::Dress(int row, int col) const {
    if (!m_shown[static_cast<size_t>(row)]) {
        return {};
    }
    const ResultCell cell = Column(col).GetCell(row);
    return {.foreColor = cell.color, .backColor = cell.background, .align = cell.align};
}

void CResultSheet::AnnounceRow(int row) const {
    m_onSelectRow(row >= 0 && row < m_table.rowCount ? std::optional(row) : std::nullopt);
}
