#pragma once

#include <optional>

#include "common/study_ui/result_table.h"
#include "platform/ui/sheet/spread_sheet.h"

/// The sheet that shows a result table and lets the user choose a row. Rows count from 0 here, like trials.
class CResultSheet : public CSpreadSheet7 {
public:
    explicit CResultSheet(int visibleRows = 9);

    /// Takes the table's columns and fills all its rows.
    void Show(ResultTable table);
    /// Takes the table's columns and leaves its rows blank, for a run that fills them one by one with ShowRow.
    void ShowBlank(ResultTable table);
    void ShowRow(int row);

    void SelectRow(int row) { SetActiveLocation(1, row + 1); }
    /// Ends a run: moves to the first row as the user would, so that the handler hears of it.
    void SelectFirstRow();
    /// Called when the user moves to another row; with nothing when that is no row of the table.
    void OnSelectRow(std::function<void(std::optional<int> row)> handler);

private:
    void AnnounceRow(int row) const;

    ResultTable m_table;
    std::function<void(std::optional<int> row)> m_onSelectRow = [](std::optional<int>) {};
};
