#include "piles/effective_resistance/graph_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/input/units/unit_filter.h"

namespace {

constexpr double kMarginShare = 0.05;

ValueRange WithMargins(const ValueRange& range) {
    const double margin = kMarginShare * range.Length();
    return {range.low - margin, range.high + margin};
}

/// An axis that is at least two of its least steps long.
GraphAxis MakeAxis(ValueRange range, double minimumStep) {
    range.high = std::max(range.high, range.low + 2 * minimumStep);
    return {range, GetScale(range, minimumStep)};
}

void Lengthen(GraphAxis& axis, double length) {
    axis = MakeAxis({axis.range.low, axis.range.low + length}, 1.0);
}

}  // namespace

std::vector<double> AxisTicks::Values() const {
    std::vector<double> values;
    for (long i = 0; i <= std::lround((last - first) / step); ++i) {
        values.push_back(first + static_cast<double>(i) * step);
    }
    return values;
}

AxisTicks GetScale(const ValueRange& range, double minimumStep) {
    static constexpr double kSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5,  1,    2,    5,    10,
                                        20,   50,   100,  200, 500, 1000, 2000, 5000, 10000};
    const double round = *std::lower_bound(std::begin(kSteps), std::end(kSteps) - 1, range.Length() / 6);
    const double step = std::max(round, minimumStep);
    return {std::ceil(range.low / step) * step, std::floor(range.high / step) * step, step};
}

SectionAxes FitSectionAxes(const SliceRect& extent, CSize plot) {
    SectionAxes axes{MakeAxis(WithMargins({extent.left, extent.right}), 1.0),
                     MakeAxis(WithMargins({extent.bottom, extent.top}), 1.0)};
    const double aspect = std::abs(plot.cy / plot.cx);
    if (axes.y.range.Length() < axes.x.range.Length() * aspect) {
        Lengthen(axes.y, axes.x.range.Length() * aspect);
    } else {
        Lengthen(axes.x, axes.y.range.Length() / aspect);
    }
    return axes;
}

GraphAxis FitRuAxis(const ValueRange& ru) {
    const ValueRange range = WithMargins({ShownForce(ru.low), ShownForce(ru.high)});
    return MakeAxis({ru.low == 0.0 ? 0.0 : range.low, range.high}, 0.1);
}

double ShownForce(double force) {
    return CUnitFilter::ToShown(force, UnitKind::RestrainingForce);
}

CString ForceUnitCaption() {
    return CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
}
