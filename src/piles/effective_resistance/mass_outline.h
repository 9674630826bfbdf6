#pragma once

#include <optional>
#include <vector>

#include "platform/calc/slices/slice_list.h"

/// The lines that show a sliding mass and its division into slices. All are empty where there are no slices.
struct MassOutline {
    MassOutline() = default;
    /// With `endsAtCrack`, the slip line stops at the bottom of the crack, as the slices do.
    MassOutline(const CSliceList& slices, const CShape& topography, bool endsAtCrack);

    bool IsEmpty() const { return boundaries.empty(); }

    SliceRect extent;
    /// The sides of the slices, each from the ground down, from left to right. What hangs over an inclined crack counts
    /// as one slice.
    std::vector<Segment> boundaries;
    /// The topography within the extent, from left to right.
    std::vector<CDPoint> ground;
    CSlideDrawObj slipLine;
    std::optional<CrackLine> crack;
};

/// The water line across the slices, from left to right; empty without a water level or slices. A point has the flag 1
/// where the water reaches the slip surface. Each dry inner slice adds the foot of its left side, and each run of wet
/// ones the water level at its ends.
std::vector<CDPoint> KeisanSuii(const CSpWaterLevel* water, const CSliceList& slices);
