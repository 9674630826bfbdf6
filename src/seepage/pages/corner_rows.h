#pragma once

#include <vector>

#include "common/controls/input_table.h"

/// The back colour of the row that a page marks for mouse input, which the view picks out too.
inline constexpr COLORREF kMarkedRowColor = RGB(0xFF, 0xD2, 0xF0);

/// The dress of a column whose marked row, counted from 1 (0 none), stands out; both are read at each showing.
template <class Row>
auto MarkedRowDress(const std::vector<Row>& rows, const int& marked) {
    return [&rows, &marked](const Row& row) {
        const bool isMarked =
            marked > 0 && static_cast<size_t>(marked) <= rows.size() && &rows[static_cast<size_t>(marked) - 1] == &row;
        return ui::CellDress{.backColor = isMarked ? kMarkedRowColor : kWhite};
    };
}

/// The rows of a table down to the last one that holds anything; the empty rows between them stay, not set.
template <class Row>
std::vector<Row> FilledRows(const std::vector<Row>& rows, bool (*isEmpty)(const Row&)) {
    size_t end = rows.size();
    while (end > 0 && isEmpty(rows[end - 1])) {
        --end;
    }
    return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(end)};
}

/// A click in the view puts a point into a row of two corners: into the second corner when the active cell stands on
/// it (fields 2 and 3), then the active cell goes back to the first; else into the first, and on to the second. So
/// successive clicks fill the two corners by turns. The table grows to the active row when it stands on a spare row.
template <class Row>
void PutCorner(InputTable<Row>& table, std::vector<Row>& rows, CDPoint Row::*first, CDPoint Row::*second,
               const CDPoint& point) {
    const ui::CellPos active = table.GetActiveLocation();
    const int record = table.GetActiveRecord();
    if (record < 0) {
        return;
    }
    if (static_cast<size_t>(record) >= rows.size()) {
        rows.resize(static_cast<size_t>(record) + 1);
    }
    const bool onSecond = active.col == 3 || active.col == 4;
    rows[static_cast<size_t>(record)].*(onSecond ? second : first) = point;
    table.ShowRecords();
    table.SetActiveRecord(record, onSecond ? 0 : 2);
}
