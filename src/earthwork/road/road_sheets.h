#pragma once

#include "earthwork/road/road_formation.h"
#include "platform/ui/sheet/spread_sheet.h"

/// The sheet of the carriageway, with a column for each half.
class CFormationSheet : public CSpreadSheet7 {
public:
    CFormationSheet();

    void LoadSpreadData(const RoadFormation& formation);
    /// Takes a cell that the user has changed into the formation. An emptied cell counts as 0, and shows that.
    void TakeCell(int col, int row, RoadFormation& formation);
};

/// The sheet of the slope shape, with a column for each tier of each side: the cut above, the fill below.
class CSlopeShapeSheet : public CSpreadSheet7 {
public:
    CSlopeShapeSheet();

    void LoadSpreadData(const SlopeShape& shape);
    /// An empty dimension is not set, an empty count is 0 and an empty direction falls.
    SlopeShape GetSpreadData() const;

    /// Moves down the column, past the heading of the fill, and then to the top of the next; false at the last cell.
    bool MoveToNextEntry();

private:
    void SetUpBlock(int headingRow, const char* name);
    void ShowTier(int col, int headingRow, const CKiriMoriNoriKeijou& tier);
    CKiriMoriNoriKeijou ReadTier(int col, int headingRow) const;
};
