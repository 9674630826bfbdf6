#pragma once

#include <optional>

#include "groundwater_dates/model/per_date_data.h"

// The observation table apart from its sheet: what each cell stands for, and what an entry into it does.
//
//                  1            2         3          4 + 2g    5 + 2g
//     1            X 位置       left X    right X    X
//     2            削孔深度                          length
//     3            孔口標高                          head
//     4            headings
//     5 + d        time         left y    right y    level     elevation

/// What an editable cell holds.
enum class CellClass { None = -1, EndX = 0, GaugeAttribute = 1, EndElevation = 2, Level = 3, Elevation = 4 };

/// A cell of the observation table. Columns and rows count from 1, gauges and dates from 0.
struct ObservationCell {
    static constexpr int kTimeColumn = 1;
    static constexpr int kLeftEndColumn = 2;
    static constexpr int kRightEndColumn = 3;
    static constexpr int kFirstGaugeColumn = 4;

    static constexpr int kPositionRow = 1;
    static constexpr int kPipeLengthRow = 2;
    static constexpr int kHeadRow = 3;
    static constexpr int kHeadingRow = 4;
    static constexpr int kFirstDateRow = 5;

    static constexpr int LevelColumn(int gauge) { return kFirstGaugeColumn + 2 * gauge; }
    static constexpr int ElevationColumn(int gauge) { return LevelColumn(gauge) + 1; }
    static constexpr int DateRow(int date) { return kFirstDateRow + date; }

    std::optional<int> Gauge() const;
    std::optional<int> Date() const;
    std::optional<LineSide> Side() const;
    CellClass Class() const;

    int col = 0;
    int row = 0;
};

/// The number that the cell shows; not set for a cell that holds none.
double GetCellValue(const CPerDateGroundWaterData& data, ObservationCell cell);

/// A typed X puts the gauge's head on the ground; a pasted one leaves the head alone, since the heads may be part of
/// the same paste.
enum class Entry { Typed, Pasted };

/// Stores the number, rounded to the millimetre, and derives what depends on it. The not-set value empties the cell.
void EnterCellValue(CPerDateGroundWaterData& data, ObservationCell cell, double value, Entry entry);

/// Makes the view's edited line and marked point those of the cell.
void SelectCell(CPerDateGroundWaterData& data, ObservationCell cell);

/// The status line for the cell.
CString DescribeCell(const CPerDateGroundWaterData& data, ObservationCell cell);
