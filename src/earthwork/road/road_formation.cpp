/*
 * Places the edges of the carriageway from its centre and stores its two halves.
 */
#include "earthwork/road/road_formation.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

void RoadHalf::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kSigned, width, crossFall);
    // A stored code that is neither sense loads as FallsToRight, in either half.
    ar.ExchangeCode(sense, FallSense::RisesToRight, FallSense::FallsToRight, FallSense::FallsToRight);
}

CDPoint RoadFormation::GetEdge(const CDPoint& centre, RoadSide side) const {
    const RoadHalf& half = side == RoadSide::Left ? left : right;
    const double run = static_cast<int>(side) * half.width;
    // With width 5 and 2 percent, a left half that rises to the right has run -5, so its edge is
    // 0.1 below the centre.
    const double percentUp = half.sense == FallSense::RisesToRight ? half.crossFall : -half.crossFall;
    return centre + CDPoint(run, run * percentUp / 100.0);
}

void RoadFormation::Serialize(CArchive& ar) {
    ar.Exchange(left, right);
}
