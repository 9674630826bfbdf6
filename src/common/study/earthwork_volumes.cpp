#include "common/study/earthwork_volumes.h"

#include <cmath>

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

/// The signed area between two lines that are both straight from `left` to `right`; 0 where either is missing.
///
/// A line may have a vertical step at either bound, so the heights there are extrapolated from the quarter points.
double TrapezoidArea(const CShape& planned, const CShape& reference, double left, double right) {
    const double width = right - left;
    const double nearLeft = HeightAbove(planned, reference, left + width / 4);
    const double nearRight = HeightAbove(planned, reference, right - width / 4);
    if (!AllSet(nearLeft, nearRight)) {
        return 0.0;
    }
    const double risePerQuarter = (nearRight - nearLeft) / 2;
    return (Snapped(nearLeft - risePerQuarter) + Snapped(nearRight + risePerQuarter)) / 2 * width;
}

double AsVolume(double area) {
    return area > 0.0 ? CUnitFilter::RoundUnit(area, UnitKind::Volume) : kNotSet;
}

}  // namespace

EarthworkVolumes GetCutPutW(const CShape& planned, const CShape& reference) {
    const CShape bounds = IntervalBounds(planned, reference);
    double cut = 0.0;
    double fill = 0.0;
    for (int i = 1; i < bounds.GetSize(); ++i) {
        const double area = TrapezoidArea(planned, reference, bounds.GetAt(i - 1).x, bounds.GetAt(i).x);
        (area < 0.0 ? cut : fill) += std::abs(area);
    }
    return {AsVolume(cut), AsVolume(fill)};
}
