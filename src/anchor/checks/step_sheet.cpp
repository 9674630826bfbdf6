#include "anchor/checks/step_sheet.h"

CStepSheet::CStepSheet(int visibleRows, int leastRows)
    : CRecordSheet({.visibleRows = visibleRows, .leastRows = leastRows, .highlightRow = true}) {
    Bind(*this);
}

void CStepSheet::Show(int rowCount, std::vector<ResultColumn> columns, std::function<bool(int row)> hidden) {
    m_rowCount = rowCount;
    m_columns = std::move(columns);
    m_hidden = std::move(hidden);
    std::vector<ui::RecordField> fields{{.look = {.heading = "安全率非表示", .type = ui::CellType::Check()}}};
    for (const ResultColumn& column : m_columns) {
        fields.push_back(
            {.look = {.heading = column.heading.sheet, .locked = true, .group = column.group, .minChars = 7}});
    }
    SetFields(std::move(fields));
}

std::vector<CString> CStepSheet::RowTexts(int row) const {
    std::vector<CString> texts;
    for (const ResultColumn& column : m_columns) {
        texts.push_back(column.GetCell(row).text);
    }
    return texts;
}

ui::CellValue CStepSheet::Read(int row, int col) const {
    if (col == 0) {
        return m_hidden(row);
    }
    return ui::CellValue(m_columns[static_cast<size_t>(col - 1)].GetCell(row).text);
}

void CStepSheet::Write(int row, int col, const ui::CellValue& value) {
    if (col == 0) {
        const bool* ticked = std::get_if<bool>(&value);
        const double* number = std::get_if<double>(&value);
        m_onHide(row, ticked ? *ticked : number && static_cast<int>(*number) != 0);
    }
}

ui::CellDress CStepSheet::Dress(int row, int col) const {
    if (col == 0) {
        return {};
    }
    const ResultCell cell = m_columns[static_cast<size_t>(col - 1)].GetCell(row);
    return {.foreColor = cell.color, .backColor = cell.background, .align = cell.align};
}
