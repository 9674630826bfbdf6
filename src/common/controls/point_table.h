#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/geometry/point.h"

/// A table of the points of a line, X and Y in metres with millimetres, to which rows can be added and deleted.
inline InputTable<CDPoint> PointTable(int visibleRows = 6) {
    constexpr int kDecimals = 3;
    return InputTable<CDPoint>({NumberColumn("X (m)", &CDPoint::x, AnyNumber(kDecimals), {.minChars = 10}),
                                NumberColumn("Y (m)", &CDPoint::y, AnyNumber(kDecimals), {.minChars = 10})},
                               {.visibleRows = visibleRows, .spareRows = 1, .rowEditing = true});
}

/// The rows of a point table that have both coordinates, as the table shows them.
inline std::vector<CDPoint> CompletePoints(const std::vector<CDPoint>& rows) {
    constexpr int kDecimals = 3;
    std::vector<CDPoint> points;
    for (const CDPoint& row : rows) {
        if (row.IsValidPoint()) {
            points.emplace_back(AsKept(row.x, kDecimals), AsKept(row.y, kDecimals));
        }
    }
    return points;
}
