#pragma once

#include <optional>
#include <vector>

#include "common/study_ui/result_table.h"
#include "platform/ui/sheet/record_sheet.h"

/// The sheet that shows a result table and lets the user choose a row. Rows count from 0 here, like trials.
class CResultSheet : public CRecordSheet, private ui::RecordList {
public:
    explicit CResultSheet(int visibleRows = 9);

    /// Takes the table's columns and fills all its rows.
    void Show(ResultTable table);
    /// Takes the table's columns and leaves its rows blank, for a run that fills them one by one with ShowRow.
    void ShowBlank(ResultTable table);
    void ShowRow(int row);

    void SelectRow(int row) { SetActiveRecord(row); }
    /// Ends a run: moves to the first row as the user would, so that the handler hears of it.
    void SelectFirstRow();
    /// Called when the user moves to another row; with nothing when that is no row of the table.
    void OnSelectRow(std::function<void(std::optional<int> row)> handler);

private:
    void AnnounceRow(int row) const;

    int Count() const override { return m_table.rowCount; }
    ui::CellValue Read(int row, int col) const override;
    void Write(int, int, const ui::CellValue&) override {}
    bool IsLocked(int, int) const override { return false; }
    bool Applies(int, int col) const override { return Column(col).applicable; }
    ui::CellDress Dress(int row, int col) const override;
    void Insert(int, int) override {}
    void Erase(int, int) override {}

    const ResultColumn& Column(int col) const { return m_table.columns[static_cast<size_t>(col)]; }

    ResultTable m_table;
    std::vector<bool> m_shown;  ///< By row: whether it shows its results yet.
    std::function<void(std::optional<int> row)> m_onSelectRow = [](std::optional<int>) {};
};
