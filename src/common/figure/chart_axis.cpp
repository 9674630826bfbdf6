#include "common/figure/chart_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/not_set.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// Allows for the last bits of a power of ten computed in floating point.
constexpr double kRangeTolerance = 1e-9;

/// The power of ten that brings a positive magnitude within 1 to 10.
int DecadeOf(double magnitude) {
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 of an exact power of ten may fall a hair short; 10^n itself belongs to the decade n.
    if (magnitude >= std::pow(10.0, exponent + 1) * (1.0 - kRangeTolerance)) {
        ++exponent;
    }
    return std::clamp(exponent, -99, 99);
}

double HalfSpanPitch(double halfSpan) {
    if (halfSpan >= 8.0) {
        return 5.0;
    }
    if (halfSpan > 4.0) {
        return 2.0;
    }
    return halfSpan > 2.0 ? 1.0 : 0.5;
}

}  // namespace

double ChartAxis::Span() const {
    const double span = max - min;
    return std::isfinite(span) && span > 0.0 ? span : 1.0;
}

bool GivenAxis::IsUsable() const {
    return given && std::isfinite(max) && std::isfinite(pitch) && max > 0.0 && pitch > 0.0;
}

ChartAxis ScaledValueAxis(double least, double greatest) {
    if (!isvalids(least) || !isvalids(greatest)) {
        return {.min = 0.0, .max = 1.0, .pitch = 0.5};
    }
    const double magnitude = std::max(std::abs(least), std::abs(greatest));
    int exponent = 0;
    if (magnitude == 0.0) {
        greatest = 0.1;
    } else {
        exponent = DecadeOf(magnitude);
        least /= std::pow(10.0, exponent);
        greatest /= std::pow(10.0, exponent);
    }
    const double factor = greatest - least < 4.0 ? 2.0 : 1.0;
    ChartAxis axis{.exponent = exponent, .decimals = 1};
    axis.max = RaiseValue(greatest * factor, 0) / factor;
    axis.min = CutDownValue(least * factor, 0) / factor;
    if (axis.max - axis.min <= 0.0) {
        axis.min -= 0.5;
        axis.max += 0.5;
    }
    axis.pitch = HalfSpanPitch((axis.max - axis.min) / 2.0);
    // Back to the units of the series, which only the labels show divided.
    const double scale = std::pow(10.0, exponent);
    axis.min *= scale;
    axis.max *= scale;
    axis.pitch *= scale;
    return axis;
}

ChartAxis SymmetricAxis(double peak, double unit, int decimals) {
    const double magnitude = isvalids(peak) && std::isfinite(peak) ? std::abs(peak) : 0.0;
    // A peak a hundred-thousandth of a unit above a whole number of units needs no further unit.
    const double units = std::max(std::ceil(magnitude / unit - 1e-5), 1.0);
    ChartAxis axis{.min = -units * unit, .max = units * unit, .decimals = decimals};
    constexpr std::array<std::pair<double, double>, 4> kSteps{{{20.0, 10.0}, {13.0, 5.0}, {6.5, 2.0}, {3.5, 1.0}}};
    axis.pitch = 0.5 * unit;
    for (const auto& [reach, step] : kSteps) {
        if (units >= reach) {
            axis.pitch = step * unit;
            break;
        }
    }
    return axis;
}

ChartAxis TimeAxis(double first, double last) {
    ChartAxis axis{.min = 0.0, .max = 2.0, .decimals = 0};
    if (isvalids(first) && isvalids(last) && std::isfinite(first) && std::isfinite(last)) {
        axis.min = CutDownValue(first + 0.0001, 0);
        axis.max = std::max(RaiseValue(last - 0.0001, 0), axis.min + 2.0);
    }
    axis.pitch = TimePitch(axis.max - axis.min);
    return axis;
}

double TimePitch(double span) {
    constexpr std::array<std::pair<double, double>, 5> kSteps{{{600, 60}, {300, 30}, {180, 20}, {60, 10}, {20, 5}}};
    for (const auto& [reach, step] : kSteps) {
        if (span >= reach) {
            return step;
        }
    }
    if (span > 8.0) {
        return 2.0;
    }
    // A zoomed window may be a fraction of a second: finer steps keep a few grid lines in it.
    return span >= 4.0 ? 1.0 : span >= 2.0 ? 0.5 : span >= 1.0 ? 0.2 : 0.1;
}

ChartAxis WithGiven(ChartAxis axis, const GivenAxis& given, bool symmetric) {
    if (!given.IsUsable()) {
        return axis;
    }
    axis.max = given.max;
    axis.min = symmetric ? -given.max : (axis.min < given.max ? axis.min : 0.0);
    axis.pitch = given.pitch;
    return axis;
}
