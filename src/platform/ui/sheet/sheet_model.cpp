#include "platform/ui/sheet/sheet_model.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/base/text.h"

namespace ui {
namespace {

/// The part of `first` to `last` that lies in 1 to `count`.
std::pair<int, int> ClipSpan(int first, int last, int count) {
    return {std::max(first, 1), first == kAll || last == kAll ? count : std::min(last, count)};
}

}  // namespace

bool SheetModel::Has(CellPos cell) const {
    return HasColumn(cell.col) && 1 <= cell.row && cell.row <= m_rowCount;
}

CellRange SheetModel::Clip(const CellRange& range) const {
    const auto [col1, col2] = ClipSpan(range.col1, range.col2, ColumnCount());
    const auto [row1, row2] = ClipSpan(range.row1, range.row2, m_rowCount);
    return {col1, row1, col2, row2};
}

int SheetModel::LastDataRow() const {
    int row = m_rowCount;
    while (row > 0 &&
           std::ranges::all_of(m_columns, [row](const Column& c) { return c.cells[row - 1].text.empty(); })) {
        --row;
    }
    return row;
}

std::vector<int> SheetModel::VisibleColumns() const {
    std::vector<int> visible;
    for (int col = 1; col <= ColumnCount(); ++col) {
        if (!Info(col).hidden) {
            visible.push_back(col);
        }
    }
    return visible;
}

void SheetModel::SetColumns(const std::vector<SheetColumn>& columns) {
    m_columns.clear();
    for (const SheetColumn& column : columns) {
        const StyleId style = Intern(
            {.type = column.type, .locked = column.locked, .align = column.align, .backColor = column.backColor});
        m_columns.push_back(MakeColumn({column.heading, column.group, column.minChars}, style));
    }
    m_changes.emptied = true;
}

void SheetModel::SetColumnCount(int count) {
    m_columns.resize(std::max(count, 0), MakeColumn({}, m_newColumnStyle));
    m_changes.emptied = true;
    MarkWritten(1, m_rowCount);
}

void SheetModel::SetRowCount(int count) {
    if (count > m_rowCount) {
        MarkWritten(m_rowCount + 1, count);
    }
    m_rowCount = std::max(count, 0);
    for (Column& column : m_columns) {
        column.cells.resize(m_rowCount, {.style = column.style});
    }
    m_changes.emptied |= m_rowCount == 0;
}

void SheetModel::InsertRows(int row, int count) {
    if (row < 1 || row > m_rowCount + 1 || count < 1) {
        return;
    }
    for (Column& column : m_columns) {
        column.cells.insert(column.cells.begin() + row - 1, count, {.style = column.style});
    }
    m_rowCount += count;
    MarkWritten(row, m_rowCount);
}

void SheetModel::DeleteRows(int row, int count) {
    count = std::min(count, m_rowCount - row + 1);
    if (row < 1 || count < 1) {
        return;
    }
    for (Column& column : m_columns) {
        const auto first = column.cells.begin() + row - 1;
        column.cells.erase(first, first + count);
    }
    m_rowCount -= count;
    MarkWritten(row, m_rowCount);
}

std::string SheetModel::Text(CellPos cell) const {
    if (Has(cell)) {
        return At(cell).text;
    }
    if (cell.row == 0 && HasColumn(cell.col)) {
        return Info(cell.col).heading;
    }
    if (cell.col != 0 || cell.row < 0 || cell.row > m_rowCount) {
        return {};
    }
    if (cell.row < std::ssize(m_rowHeadings) && m_rowHeadings[cell.row]) {
        return *m_rowHeadings[cell.row];
    }
    return cell.row > 0 ? std::to_string(cell.row) : "";
}

std::optional<double> SheetModel::Number(CellPos cell) const {
    if (!Has(cell)) {
        return std::nullopt;
    }
    return isvalids(At(cell).exact) ? At(cell).exact : ParseDouble(At(cell).text);
}

void SheetModel::SetText(CellPos cell, std::string_view text) {
    if (cell.col == kAll || cell.row == kAll) {
        ForEach(CellRange::Cell(cell.col, cell.row), [&](CellPos each) { SetText(each, text); });
    } else if (Has(cell)) {
        At(cell).text = text;
        At(cell).exact = kNotSet;
        MarkWritten(cell.row, cell.row);
    } else if (cell.row == 0 && HasColumn(cell.col)) {
        Info(cell.col).heading = text;
    } else if (cell.col == 0 && cell.row >= 0 && cell.row <= m_rowCount) {
        SetRowHeading(cell.row, text);
    }
}

void SheetModel::SetNumber(CellPos cell, double value, int decimals) {
    const std::string given = FormatFixed(value, decimals);
    const CellType& type = Style(cell).type;
    if (Has(cell) && type.kind == CellKind::Number && type.decimals != decimals) {
        SetText(cell, FormatFixed(value, type.decimals));
        At(cell).exact = ParseDouble(given).value_or(kNotSet);
    } else {
        SetText(cell, given);
    }
}

void SheetModel::ClearContents(const CellRange& range) {
    ForEach(range, [this](CellPos cell) { At(cell) = {.style = At(cell).style}; });
}

void SheetModel::Clear() {
    for (Column& column : m_columns) {
        std::ranges::fill(column.cells, Cell{.style = column.style});
    }
    m_changes.emptied = true;
    MarkWritten(1, m_rowCount);
}

const CellStyle& SheetModel::Style(CellPos cell) const {
    return m_styles[Has(cell) ? At(cell).style : HasColumn(cell.col) ? m_columns[cell.col - 1].style : 0];
}

void SheetModel::Restyle(const CellRange& range, const std::function<void(CellStyle&)>& change) {
    // A sheet that shows a long list restyles its cells one by one.
    if (range.col1 != kAll && range.row1 != kAll && range.col1 == range.col2 && range.row1 == range.row2) {
        if (Has({range.col1, range.row1})) {
            StyleId& id = At({range.col1, range.row1}).style;
            CellStyle style = m_styles[id];
            change(style);
            if (style != m_styles[id]) {
                id = Intern(style);
            }
        }
        return;
    }
    std::map<StyleId, StyleId> changed;
    const auto apply = [&](StyleId& id) {
        const auto [entry, isNew] = changed.try_emplace(id);
        if (isNew) {
            CellStyle style = m_styles[id];
            change(style);
            entry->second = Intern(style);
        }
        id = entry->second;
    };
    ForEach(range, [&](CellPos cell) { apply(At(cell).style); });
    if (range.row1 != kAll) {
        return;
    }
    const CellRange block = Clip(range);
    for (int col = block.col1; col <= block.col2; ++col) {
        apply(m_columns[col - 1].style);
    }
    if (range.col1 == kAll) {
        apply(m_newColumnStyle);
    }
}

void SheetModel::SetType(const CellRange& range, const CellType& type) {
    Restyle(range, [&type](CellStyle& style) { style.type = type; });
    if (type.kind != CellKind::Number) {
        return;
    }
    ForEach(range, [&](CellPos cell) {
        if (const auto number = Number(cell)) {
            SetText(cell, FormatFixed(*number, type.decimals));
            At(cell).exact = *number;
        }
    });
}

COLORREF SheetModel::BackColor(CellPos cell) const {
    const CellStyle& style = Style(cell);
    return style.backColor.value_or(style.locked ? m_lockBackColor : kWhite);
}

HAlign SheetModel::Align(CellPos cell) const {
    const CellStyle& style = Style(cell);
    if (style.type.kind == CellKind::Check) {
        return HAlign::Center;
    }
    if (style.align) {
        return *style.align;
    }
    return style.type.kind == CellKind::Number || Number(cell) ? HAlign::Right : HAlign::Left;
}

SheetTable SheetModel::ToTable(bool withRowHeadings) const {
    SheetTable table;
    const std::vector<int> visible = VisibleColumns();
    if (withRowHeadings) {
        table.columns.push_back({Text({0, 0})});
    }
    for (const int col : visible) {
        table.columns.push_back({Info(col).heading, Info(col).group});
    }
    for (int row = 1; row <= m_rowCount; ++row) {
        auto& cells = table.rows.emplace_back();
        if (withRowHeadings) {
            cells.push_back({Text({0, row}), HAlign::Center});
        }
        for (const int col : visible) {
            const CellPos cell{col, row};
            const CellStyle& style = Style(cell);
            const std::string text = style.type.kind != CellKind::Check ? Text(cell) : IsTicked(cell) ? "○" : "";
            cells.push_back({text, Align(cell), style.foreColor, BackColor(cell)});
        }
    }
    return table;
}

SheetModel::Changes SheetModel::TakeChanges() {
    Changes changes = std::exchange(m_changes, {});
    changes.lastRow = std::min(changes.lastRow, m_rowCount);
    return changes;
}

void SheetModel::ForEach(const CellRange& range, const std::function<void(CellPos)>& visit) const {
    const CellRange block = Clip(range);
    for (int col = block.col1; col <= block.col2; ++col) {
        for (int row = block.row1; row <= block.row2; ++row) {
            visit({col, row});
        }
    }
}

SheetModel::Column SheetModel::MakeColumn(ColumnInfo info, StyleId style) const {
    return {std::move(info), style, std::vector<Cell>(m_rowCount, {.style = style})};
}

SheetModel::StyleId SheetModel::Intern(const CellStyle& style) {
    const auto id = static_cast<StyleId>(std::ranges::find(m_styles, style) - m_styles.begin());
    if (id == m_styles.size()) {
        m_styles.push_back(style);
    }
    return id;
}

void SheetModel::SetRowHeading(int row, std::string_view text) {
    if (row >= std::ssize(m_rowHeadings)) {
        m_rowHeadings.resize(row + 1);
    }
    m_rowHeadings[row] = text;
    if (row > 0) {
        MarkWritten(row, row);
    }
}

void SheetModel::MarkWritten(int firstRow, int lastRow) {
    const bool noneYet = m_changes.firstRow > m_changes.lastRow;
    m_changes.firstRow = noneYet ? firstRow : std::min(m_changes.firstRow, firstRow);
    m_changes.lastRow = noneYet ? lastRow : std::max(m_changes.lastRow, lastRow);
}

}  // namespace ui
