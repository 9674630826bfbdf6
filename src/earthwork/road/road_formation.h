#pragma once

#include "earthwork/road/slope_shape.h"

/// The way a half of the carriageway is inclined, read from left to right.
enum class FallSense { RisesToRight = 0, FallsToRight = 1 };

/// The carriageway from its centre to one edge.
struct RoadHalf {
    double width = kNotSet;      ///< Horizontal, in metres.
    double crossFall = kNotSet;  ///< Percent.
    FallSense sense = FallSense::RisesToRight;

    void Serialize(CArchive& ar);
};

/// The cross-section of the carriageway. It starts as a crown: both edges lie below the centre.
struct RoadFormation {
    RoadHalf left{.sense = FallSense::RisesToRight};
    RoadHalf right{.sense = FallSense::FallsToRight};

    bool IsComplete() const { return AllSet(left.width, left.crossFall, right.width, right.crossFall); }
    CDPoint GetEdge(const CDPoint& centre, RoadSide side) const;

    void Serialize(CArchive& ar);
};
