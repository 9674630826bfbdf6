#pragma once

#include "earthwork/stepped_slope/stepped_slope_study.h"

/// One counterweight fill: slopes and berms that climb from the toe to a level crest, which runs back to the ground.
struct CMorido : SteppedSlopeTrial {
    /// Builds the surface of the fill from the dimensions, climbing the way the slip surface does, and fills in the
    /// crest width or the toe. False when there is no such line, or a corner of it lies under or beyond the ground.
    ///
    /// The line overshoots by a millimetre at both ends, so that it is sure to reach the ground.
    bool Create(const CShape& ground, const CSpSlideFace& slipSurface);

private:
    // `ground` runs uphill, which is towards `direction`: +1 to the right, -1 to the left.

    /// From the given toe. Steps that run into rising ground end there, without a crest, and its width is not set.
    bool CreateMoridoNoriJiri(const CShape& ground, double direction);
    /// From the given crest width, step by step down until the ground is met.
    bool CreateMoridoTenbaHaba(const CShape& ground, double direction);

    /// Adds whole steps from the toe; true when one of them has ended at the ground.
    bool ClimbMeetsGround(const CShape& ground, double direction, int steps);
    /// Whether the point lies on or above the ground and within its extent, give or take a millimetre.
    static bool GetMoridoPointValidity(const CShape& ground, const CDPoint& point);
    /// Whether the corners of the profile from `first` to before `end` can be those of a fill.
    bool CornersStandOn(const CShape& ground, int first, int end) const;
};
