#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/study_ui/result_table.h"
#include "platform/ui/sheet/record_sheet.h"

/// The table of the steps of an anchor check: a tick that hides a step's safety factor in the drawing, then columns
/// that only show. Rows count from 0, like the steps.
class CStepSheet : public CRecordSheet, private ui::RecordList {
public:
    explicit CStepSheet(int visibleRows = 10, int leastRows = 0);

    /// Takes the columns and shows `rowCount` rows. `hidden` reads a row's tick.
    void Show(int rowCount, std::vector<ResultColumn> columns, std::function<bool(int row)> hidden);
    /// The user ticked or unticked a row.
    void OnHide(std::function<void(int row, bool hidden)> handler) { m_onHide = std::move(handler); }
    /// The texts of a row as shown, without the tick.
    std::vector<CString> RowTexts(int row) const;
    int RowCount() const { return m_rowCount; }

private:
    int Count() const override { return m_rowCount; }
    ui::CellValue Read(int row, int col) const override;
    void Write(int row, int col, const ui::CellValue& value) override;
    bool IsLocked(int, int col) const override { return col != 0; }
    bool Applies(int, int) const override { return true; }
    ui::CellDress Dress(int row, int col) const override;
    void Insert(int, int) override {}
    void Erase(int, int) override {}

    int m_rowCount = 0;
    std::vector<ResultColumn> m_columns;
    std::function<bool(int)> m_hidden = [](int) { return false; };
    std::function<void(int, bool)> m_onHide = [](int, bool) {};
};
