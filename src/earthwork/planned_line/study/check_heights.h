#pragma once

#include <vector>

#include "platform/input/shapes/shape.h"

// Lists of check elevations. Each is in the order of the works: downwards for a cut, upwards for a fill.

/// Whether the works reach elevation `a` before `b`.
inline bool IsReachedBefore(double a, double b, TerrainChange change) {
    return change == TerrainChange::Cut ? a > b : a < b;
}

/// The set elevations in that order, each once.
std::vector<double> SortedHeights(std::vector<double> heights, TerrainChange change);

/// From `start` at a positive pitch, to the millimetre, and always ending at the bottom of `range` (a fill: at its
/// top). Empty when these would be more than Sweep::kMaxTrials.
std::vector<double> HeightsAtPitch(double start, double pitch, const ValueRange& range, TerrainChange change);

/// The elevations of the line's vertices within `range`, and the bounds of the range.
std::vector<double> HeightsOfVertices(const CShape& line, const ValueRange& range, TerrainChange change);
