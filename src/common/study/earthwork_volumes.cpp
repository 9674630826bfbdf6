#include "common/study/earthwork_volumes.h"

#include <cmath>
#include <optional>

#include "platform/input/shapes/shape.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// The abscissae of the vertices of both lines, ascending, as points on the x axis.
CShape IntervalBounds(const CShape& a, const CShape& b) {
    CShape bounds;
    for (const CShape* line : {&a, &b}) {
        for (const CDPoint& point : line->GetPoints()) {
            if (point.IsValidPoint()) {
                bounds.Add(point.x, 0.0);
            }
        }
    }
    bounds.SortX();
    bounds.DelSamePoint();
    return bounds;
}

double HeightAbove(const CShape& planned, const CShape& reference, double x) {
    const double plannedY = planned.GetY(x);
    const double referenceY = reference.GetY(x);
    return AllSet(plannedY, referenceY) ? plannedY - referenceY : kNotSet;
}

double Snapped(double height) {
    return std::abs(height) < kOnLineDistance ? 0.0 : height;
}

/// The signed area between two lines that are both straight from `left` to `right`; empty where either is missing.
///
/// A line may have a vertical step at either bound, so the heights there are extrapolated from the quarter points.
std::optional<double> TrapezoidArea(const CShape& planned, const CShape& reference, double left, double right) {
    const double width = right - left;
    const double nearLeft = HeightAbove(planned, reference, left + width / 4);
    const double nearRight = HeightAbove(planned, reference, right - width / 4);
    if (!AllSet(nearLeft, nearRight)) {
        return std::nullopt;
    }
    const double risePerQuarter = (nearRight - nearLeft) / 2;
    return (Snapped(nearLeft - risePerQuarter) + Snapped(nearRight + risePerQuarter)) / 2 * width;
}

}  // namespace

EarthworkVolumes GetCutPutW(const CShape& planned, const CShape& reference) {
    const CShape bounds = IntervalBounds(planned, reference);
    bool compared = false;
    double cut = 0.0;
    double fill = 0.0;
    for (int i = 1; i < bounds.GetSize(); ++i) {
        if (const auto area = TrapezoidArea(planned, reference, bounds.GetAt(i - 1).x, bounds.GetAt(i).x)) {
            compared = true;
            (*area < 0.0 ? cut : fill) += std::abs(*area);
        }
    }
    if (!compared) {
        return {};
    }
    return {CUnitFilter::RoundUnit(cut, UnitKind::Volume), CUnitFilter::RoundUnit(fill, UnitKind::Volume)};
}
