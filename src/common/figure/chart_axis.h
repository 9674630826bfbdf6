#pragma once

/// One axis of a chart: the window it shows, the step of its grid, and how its values are written. The labels and the
/// title show the values divided by ten to the power of `exponent`.
struct ChartAxis {
    double min = 0.0;
    double max = 1.0;
    double pitch = 0.5;
    int exponent = 0;
    int decimals = 1;

    /// The span that a drawing divides by: widened to 1 when the window has no height or is not finite.
    double Span() const;
};

/// The end and the grid step of an axis as the user gives them. A value of 0 or less, or one that is not finite,
/// leaves the axis automatic.
struct GivenAxis {
    bool given = false;
    double max = 0.0;
    double pitch = 0.0;

    bool IsUsable() const;
};

/// The value axis of a series that runs from `least` to `greatest` (either not set for none). The values are divided by
/// the power of ten that brings the greater magnitude within 1 to 10 (0 to 0.1 when all are zero), and the window is
/// rounded out to whole units, or to halves when it spans less than 4. A window of no height is widened by half a unit
/// either way, so that a constant series such as a yield coefficient of 0.2 is drawn across the middle. The grid step
/// is 5, 2, 1 or 0.5 units by half the span; labels have one decimal. No values give 0 to 1. The window and the step
/// are in the units of the series.
ChartAxis ScaledValueAxis(double least, double greatest);

/// A value axis from -m to m, with m the magnitude `peak` rounded up to a multiple of `unit` and at least `unit`. The
/// grid step is 10, 5, 2, 1 or 0.5 units when half the span reaches 20, 13, 6.5 or 3.5 units, or less: with a unit of
/// 100 gal that is 1000, 500, 200, 100 or 50 gal.
ChartAxis SymmetricAxis(double peak, double unit, int decimals);

/// The time axis of a series from `first` to `last` (in seconds; either not set for none): rounded out to whole
/// seconds, and at least 2 s long; 0 to 2 without a series. Its grid step follows `TimePitch`.
ChartAxis TimeAxis(double first, double last);

/// The grid step of a time window `span` long: 60, 30, 20, 10, 5, 2 or 1 as the span reaches 600, 300, 180, 60, 20,
/// more than 8, or 4; below 4 s, 0.5, 0.2 or 0.1 as it reaches 2, 1 or less.
double TimePitch(double span);

/// The axis with the given end and step in place of its own, where they are usable: from -max when `symmetric`,
/// otherwise from its own minimum (0 where that is not below the given end).
ChartAxis WithGiven(ChartAxis axis, const GivenAxis& given, bool symmetric);
