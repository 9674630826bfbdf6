#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/geometry/point.h"

class CProjectLineData;

/// A row of the sheet of check elevations.
struct CheckHeightRow {
    double height = kNotSet;  ///< m
};

/// The sheet of check elevations. Each edit goes into the data at once, sorted, while the rows keep the user's order;
/// and the elevation of the row that the user is on is highlighted in the view.
class CHeightSheet : public InputTable<CheckHeightRow> {
public:
    /// With `rowEditing`, keys and a menu insert and delete rows.
    CHeightSheet(CProjectLineData& data, const char* heading, bool rowEditing);

    /// Writes the data's elevations, and leaves room for more.
    void SetSpreadInitialize();
    /// Reads them back. A sheet without entries empties them.
    void GetSpreadHeight();
    /// The elevations in the order of the rows, down to the last that is set; an empty row is not set.
    std::vector<double> ReadHeights() const;

    /// Empty when the sheet holds no number.
    std::optional<ValueRange> GetMinMaxHeight() const;
    /// The place, from 0, of a row's elevation in the order of the works; empty for a row without one. Rows count
    /// from 0.
    std::optional<int> GetSpreadHeightRank(int row) const;
    /// The first row, from 0, that holds exactly this elevation.
    std::optional<int> GetSpreadRow(double height) const;

    /// Moves one row down or up, as far as there are rows.
    void SetNextSpreadCell(bool forward);
    void HighlightActiveRow();

private:
    void CommonAfterEdit();

    CProjectLineData& m_data;
    std::vector<CheckHeightRow> m_rows;
};
