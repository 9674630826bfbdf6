#pragma once

#include <optional>

#include "platform/input/geometry/point.h"
#include "platform/ui/sheet/spread_sheet.h"

class CProjectLineData;

/// The sheet of check elevations. Each edit goes into the data at once, sorted, while the rows keep the user's order;
/// and the elevation of the row that the user is on is highlighted in the view.
class CHeightSheet : public CSpreadSheet7 {
public:
    /// With `rowEditing`, keys and a menu insert and delete rows.
    CHeightSheet(CProjectLineData& data, const char* heading, bool rowEditing);

    /// Writes the data's elevations, and leaves room for more.
    void SetSpreadInitialize();
    /// Reads them back. A sheet without entries empties them; one whose entries hold no number leaves them as they are.
    void GetSpreadHeight();

    /// Empty when the sheet holds no number.
    std::optional<ValueRange> GetMinMaxHeight() const;
    /// The place, from 0, of a row's elevation in the order of the works; empty for a row without one.
    std::optional<int> GetSpreadHeightRank(int row) const;
    /// The first row that holds exactly this elevation.
    std::optional<int> GetSpreadRow(double height) const;

    /// Moves one row down or up, as far as there are rows.
    void SetNextSpreadCell(bool forward);
    void HighlightActiveRow();

private:
    std::vector<double> ReadHeights() const;
    void CommonAfterEdit();

    CProjectLineData& m_data;
};
