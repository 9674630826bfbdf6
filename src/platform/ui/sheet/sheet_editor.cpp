#include "platform/ui/sheet/sheet_editor.h"

#include <algorithm>

#include "platform/base/scoped.h"
#include "platform/base/text.h"
#include "platform/ui/control.h"
#include "platform/ui/sheet/cell_entry.h"

namespace ui {

CellRange SheetEditor::Selection() const {
    const CellPos a = Active();
    const CellPos b = FarCorner();
    return {std::min(a.col, b.col), std::min(a.row, b.row), std::max(a.col, b.col), std::max(a.row, b.row)};
}

bool SheetEditor::IsAllSelected() const {
    const CellRange selection = Selection();
    return m_model.Has(Active()) && selection.Contains(Nearest({1, 1})) &&
           selection.Contains(Nearest({m_model.ColumnCount(), m_model.RowCount()}));
}

void SheetEditor::Place(CellPos active, CellPos farCorner) {
    m_active = Nearest(active);
    m_farCorner = Nearest(farCorner);
}

void SheetEditor::Select(CellPos active, CellPos farCorner) {
    const CellPos from = Active();
    Place(active, farCorner);
    const CellPos to = Active();
    if (to != from) {
        Call(m_events.leaveCell, from, to);
    }
    if (to.row != from.row) {
        Call(m_events.leaveRow, from.row, to.row);
    }
}

CellPos SheetEditor::Step(CellPos from, int columns, int rows) const {
    const std::vector<int> visible = m_model.VisibleColumns();
    if (visible.empty()) {
        return from;
    }
    const auto index = std::ranges::lower_bound(visible, from.col) - visible.begin() + columns;
    return Nearest({visible[std::clamp<ptrdiff_t>(index, 0, std::ssize(visible) - 1)], from.row + rows});
}

bool SheetEditor::CanEdit(CellPos cell) const {
    return !m_readOnly && m_model.Has(cell) && !m_model.Style(cell).locked;
}

bool SheetEditor::Enter(CellPos cell, std::string_view entry) {
    const Outcome outcome = Write(cell, entry);
    if (outcome == Outcome::Refused) {
        return false;
    }
    Call(m_events.editEnded, cell.col, cell.row, outcome == Outcome::Changed);
    if (outcome == Outcome::Changed) {
        Call(m_events.edited);
    }
    return true;
}

void SheetEditor::Toggle(CellPos cell) {
    if (Write(cell, m_model.IsTicked(cell) ? "0" : "1") != Outcome::Changed) {
        return;
    }
    Call(m_events.buttonClicked, cell.col, cell.row);
    Call(m_events.edited);
}

std::string SheetEditor::SelectionText() const {
    if (!m_model.Has(Active())) {
        return {};
    }
    const CellRange block = Selection();
    const std::vector<int> columns = VisibleColumns(block.col1, block.col2);
    std::string text;
    for (int row = block.row1; row <= block.row2; ++row) {
        std::vector<std::string> fields;
        for (const int col : columns) {
            fields.push_back(ReplaceAll(m_model.Text({col, row}), "\n", " "));
        }
        text += Join(fields, "\t") + '\n';
    }
    return text;
}

void SheetEditor::EmptySelection() {
    const CellRange block = Selection();
    const ScopedValue inBlock(m_blockStart, CellPos{block.col1, block.row1});
    const std::vector<int> columns = VisibleColumns(block.col1, block.col2);
    bool changed = false;
    for (int row = block.row1; row <= block.row2; ++row) {
        for (const int col : columns) {
            changed |= Write({col, row}, "") == Outcome::Changed;
        }
    }
    if (changed) {
        Call(m_events.edited);
    }
}

int SheetEditor::Paste(std::string_view text, bool addRows) {
    if (m_readOnly || !m_model.Has(Active())) {
        return 0;
    }
    const std::vector<std::string> lines = SplitLines(text);
    const CellRange block = Selection();
    const ScopedValue inBlock(m_blockStart, CellPos{block.col1, block.row1});
    const std::vector<int> columns = VisibleColumns(block.col1, m_model.ColumnCount());
    if (addRows) {
        m_model.SetRowCount(std::max(m_model.RowCount(), block.row1 + static_cast<int>(lines.size())));
    }
    int lost = 0;
    bool changed = false;
    for (int row = block.row1; const std::string& line : lines) {
        for (size_t i = 0; const std::string& field : Split(line, '\t')) {
            const Outcome outcome = i < columns.size() ? Write({columns[i++], row}, field) : Outcome::Refused;
            changed |= outcome == Outcome::Changed;
            lost += outcome == Outcome::Refused && !field.empty();
        }
        ++row;
    }
    if (changed) {
        Call(m_events.edited);
    }
    return lost;
}

void SheetEditor::InsertSelectedRows() {
    if (m_readOnly || !m_model.Has(Active())) {
        return;
    }
    const CellRange block = Selection();
    m_model.InsertRows(block.row1, block.row2 - block.row1 + 1);
    Call(m_events.rowsInserted, block.row1, block.row2 - block.row1 + 1);
    Call(m_events.edited);
}

void SheetEditor::DeleteSelectedRows() {
    if (m_readOnly || !m_model.Has(Active())) {
        return;
    }
    const CellRange block = Selection();
    const int rowCount = m_model.RowCount();
    m_model.DeleteRows(block.row1, block.row2 - block.row1 + 1);
    m_model.SetRowCount(rowCount);
    Place({block.col1, block.row1}, {block.col1, block.row1});
    Call(m_events.rowsDeleted, block.row1, block.row2 - block.row1 + 1);
    Call(m_events.edited);
}

CellPos SheetEditor::Nearest(CellPos cell) const {
    if (!m_model.Has({1, 1})) {
        return {};
    }
    const int wanted = std::clamp(cell.col, 1, m_model.ColumnCount());
    const int row = std::clamp(cell.row, 1, m_model.RowCount());
    for (int distance = 0; distance < m_model.ColumnCount(); ++distance) {
        for (const int col : {wanted + distance, wanted - distance}) {
            if (m_model.HasColumn(col) && !m_model.Info(col).hidden) {
                return {col, row};
            }
        }
    }
    return {wanted, row};
}

std::vector<int> SheetEditor::VisibleColumns(int first, int last) const {
    std::vector<int> columns = m_model.VisibleColumns();
    std::erase_if(columns, [=](int col) { return col < first || col > last; });
    return columns;
}

SheetEditor::Outcome SheetEditor::Write(CellPos cell, std::string_view entry) {
    if (!CanEdit(cell)) {
        return Outcome::Refused;
    }
    const auto text = AcceptEntry(m_model.Style(cell).type, entry);
    if (!text) {
        return Outcome::Refused;
    }
    if (*text == m_model.CellText(cell) && ParseDouble(*text) == m_model.Number(cell)) {
        return Outcome::Unchanged;
    }
    m_model.SetText(cell, *text);
    Call(m_events.change, cell.col, cell.row);
    return Outcome::Changed;
}

}  // namespace ui
