#pragma once

#include <vector>

#include "platform/base/coordinates.h"
#include "platform/base/text.h"
#include "platform/calc/slices/slice_list.h"

/// The round values that are marked along an axis.
struct AxisTicks {
    double first = 0.0;
    double last = 0.0;
    double step = 1.0;

    std::vector<double> Values() const;
    /// With a decimal only where the step needs one.
    CString Label(double value) const { return FormatFixed(value, step < 1.0 ? 1 : 0); }
};

/// Ticks within the range that divide it into about six parts at most.
AxisTicks GetScale(const ValueRange& range, double minimumStep);

/// One axis of a graph.
struct GraphAxis {
    ValueRange range;
    AxisTicks ticks;

    /// Where a value lies: 0 at the start of the axis and 1 at its end.
    double Share(double value) const { return (value - range.low) / range.Length(); }
};

/// The two axes on which a part of the section is drawn.
struct SectionAxes {
    GraphAxis x;
    GraphAxis y;
};

/// Axes that hold the extent with a margin, at one scale in a plot of this size: the one with room to spare is longer.
SectionAxes FitSectionAxes(const SliceRect& extent, CSize plot);

/// The axis for these values of Ru (kN/m), in the unit that is shown. It starts at 0 when they do.
GraphAxis FitRuAxis(const ValueRange& ru);

/// A force as that axis counts it.
double ShownForce(double force);

/// "(kN/m)" or "(tf/m)".
CString ForceUnitCaption();
