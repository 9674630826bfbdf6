#include "piles/groundwater_lowering/tika_suii.h"

#include <utility>

#include "common/study/slope_geometry.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// The points of the line to the millimetre, ordered towards `direction`: +1 to the right, -1 to the left.
std::vector<CDPoint> RoundedPointsTowards(const CShape& line, double direction) {
    const CShape ordered = OrientTowards(CShape(line.GetValidPoints()), direction);
    std::vector<CDPoint> points;
    for (const CDPoint& point : ordered.GetPoints()) {
        points.emplace_back(CUnitFilter::RoundUnit2(point.x, UnitKind::X),
                            CUnitFilter::RoundUnit2(point.y, UnitKind::Elevation));
    }
    return points;
}

}  // namespace

bool WaterWedge::IsDefined() const {
    return influenceLimit.IsValidPoint() && changePoint.IsValidPoint() &&
           (continuation == WedgeContinuation::Parallel || influenceLimit.x != changePoint.x);
}

bool CTikaSuii::CreateTikaSuii(const CSpWaterLevel& current, const CShape& ground) {
    if (wedge && current.GetValidPoints().size() < 2) {
        return false;
    }
    const CSpWaterLevel moved = wedge ? CreateTikaSuiiKusabi(current) : CreateTikaSuiiHeikou(current);
    waterLevel = FitWaterLevel(&moved, ground).value_or(moved);
    return true;
}

CSpWaterLevel CTikaSuii::CreateTikaSuiiHeikou(const CSpWaterLevel& current) const {
    CSpWaterLevel line;
    for (const CDPoint& point : current.GetValidPoints()) {
        line.Add(point.x, point.y + change);
    }
    return line;
}

CSpWaterLevel CTikaSuii::CreateTikaSuiiKusabi(const CSpWaterLevel& current) const {
    if (change == 0.0) {
        return current;
    }
    const auto& [limit, changePoint, continuation] = *wedge;
    const double direction = limit.x < changePoint.x ? 1.0 : -1.0;
    const double span = direction * (changePoint.x - limit.x);

    CSpWaterLevel line;
    bool pastLimit = false;
    bool pastChangePoint = false;
    for (const CDPoint& point : RoundedPointsTowards(current, direction)) {
        const double reach = direction * (point.x - limit.x);
        if (reach < 0.0) {
            line.Add(point);
            continue;
        }
        // A vertex that lies on one of the two points stands in for it, but it cannot be both ends of a step.
        if (!std::exchange(pastLimit, true) && (reach > 0.0 || span == 0.0)) {
            line.Add(limit);
        }
        if (reach >= span && !std::exchange(pastChangePoint, true) && reach > span) {
            line.Add(changePoint.x, changePoint.y + change);
        }
        const bool growing = reach < span || continuation == WedgeContinuation::Extension;
        line.Add(point.x, point.y + (growing ? change * reach / span : change));
    }
    return line;
}
