#pragma once

#include "earthwork/stepped_slope/stepped_slope_study.h"

/// One soil removal: a flat base, and slopes and berms that climb from it to the shoulder.
struct CHaido : SteppedSlopeTrial {
    /// Builds the profile of the cut from the dimensions, climbing the way the slip surface does, and fills in the base
    /// width or the shoulder. False when the dimensions give no cut in this ground.
    ///
    /// The profile overshoots the ground by a millimetre at both ends, so that it is sure to cut through.
    bool Create(const CShape& ground, const CSpSlideFace& slipSurface);

private:
    /// A corner of the cut may lie at any height, but not beyond the ends of the section.
    static bool GetHaidoPointValidity(const CShape& ground, const CDPoint& point);

    // `ground` runs uphill, which is towards `direction`: +1 to the right, -1 to the left.

    /// From the given shoulder. A shoulder too near for the steps gives a negative base width, which is laid out too.
    bool CreateHaidoNoriKata(const CShape& ground, double direction);
    /// From the given base width, step by step until the ground is met.
    bool CreateHaidoKimenHaba(const CShape& ground, double direction);
};
