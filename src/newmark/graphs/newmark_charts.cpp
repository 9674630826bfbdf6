/*
 * Turns calculated steps and recorded samples into chart descriptions; nothing is drawn here and
 * the model is only read. `CircularQuantities` and `CompositeQuantities` pair a title with a
 * function that reads one value from a step, and `ResultChart` applies such a pair to a whole run.
 * `WaveformChart` takes the current waveform and the drawing settings instead, and converts
 * samples, yield coefficients and axis limits into one unit before comparing them. In both, a
 * missing value has to be kept from stretching an axis or joining a curve.
 */
#include "newmark/graphs/newmark_charts.h"

#include <algorithm>
#include <cmath>

#include "newmark/model/newmark_common.h"

namespace {

constexpr double kGalUnit = 100.0;  ///< the least half-height of an axis in gal
constexpr double kCoefficientUnit = 0.1;
/// The yield coefficient after displacement widens the axis up to this seismic coefficient, not to 100.
constexpr double kLargestYieldOnAxis = 2.0;

// The marker is compared exactly, because it is an assigned value and not a computed one. Taking
// the magnitude also catches it with a negative sign.
bool HasNoYieldCoefficient(double ky) {
    return std::abs(ky) == kNoYieldCoefficient;
}

ResultQuantity Quantity(const char* name, std::function<double(const DatNewmark&)> value) {
    return {name, std::move(value)};
}

// The final `true` makes `ResultChart` end the curve where the coefficient ceases; quantities made
// by `Quantity` run to the last step.
ResultQuantity YieldQuantity() {
    return {"降伏震度", [](const DatNewmark& step) { return step.GetNowKy(); }, true};
}

/// An arc's displacement: the line's displacement turned into the arc's rotation, along its radius.
ResultQuantity ArcDisplacement(const char* name, std::optional<ArcPart> arc) {
    // Dividing by `a` gives the rotation, and the radius turns it into a length: 0.5 m on the line
    // with a = 2 and a radius of 10 m gives 0.25 rad and 2.5 m. An absent arc, or one with a = 0,
    // gives 0 and avoids the division.
    return Quantity(name, [arc](const DatNewmark& step) {
        return arc && arc->a != 0.0 ? step.GetDisplacement(1.0) / arc->a * arc->radius : 0.0;
    });
}

/// The samples of a waveform in the shown unit; a sample that is not set leaves a gap. A rectangular pulse is not
/// joined where it rises from 0 or falls back to it, so that its edges stand as the model has them.
std::vector<Point2D> WaveformPoints(const CQuakeSurvey& wave, double perGal, bool rectangular) {
    std::vector<Point2D> points;
    points.reserve(wave.samples.size());
    const double factor = wave.AppliedFactor() * perGal;
    for (const Point2D& sample : wave.samples) {
        const double value = isvalids(sample.y) ? sample.y * factor : kNotSet;
        // `AllSet` comes first, so that the marker for an unset value is never compared as if it
        // were an acceleration.
        if (rectangular && !points.empty() && AllSet(points.back().y, value) &&
            ((points.back().y > 0.0 && value == 0.0) || (points.back().y == 0.0 && value > 0.0))) {
            // An unset point halfway in time breaks the line. Between 0 at 0.01 s and 200 at 0.02
            // s the gap is put at 0.015 s, and both samples keep their places.
            points.push_back({(points.back().x + sample.x) / 2.0, kNotSet});
        }
        points.push_back({sample.x, value});
    }
    return points;
}

/// The yield coefficient after displacement, signed as the run took the record and in the shown unit; a step
/// without one leaves a gap.
std::vector<Point2D> YieldCurve(const DatNewmarkArray& steps, bool recordedDirection, double perCoefficient) {
    std::vector<Point2D> points;
    points.reserve(steps.size());
    for (const DatNewmark& step : steps) {
        const double ky = step.GetNowKy();
        // The marker is tested before sign and unit are applied, since after scaling it could no
        // longer be recognised. For a run against the recorded direction, 0.15 is drawn at -0.15
        // times the unit factor.
        const double value = HasNoYieldCoefficient(ky) ? kNotSet : (recordedDirection ? ky : -ky) * perCoefficient;
        points.push_back({step.GetTime(), value});
    }
    return points;
}

// Takes the first and last points as the limits, so the points must be in order of time.
std::pair<double, double> TimeRange(const std::vector<Point2D>& points) {
    return points.empty() ? std::pair(kNotSet, kNotSet) : std::pair(points.front().x, points.back().x);
}

}  // namespace

// The radius is captured by value, so the returned functions do not depend on the caller's
// variable.
std::vector<ResultQuantity> CircularQuantities(double radius) {
    return {
        Quantity("累積変形量 (m)", [radius](const DatNewmark& step) { return step.GetDisplacement(radius); }),
        Quantity("角加速度 (rad/s2)", [](const DatNewmark& step) { return step.GetAcc(); }),
        Quantity("角速度 (rad/s)", [](const DatNewmark& step) { return step.GetVel(); }),
        Quantity("回転角 (rad)", [](const DatNewmark& step) { return step.GetRot(); }),
        YieldQuantity(),
        Quantity("滑動モーメント (kN・m)", [](const DatNewmark& step) { return step.GetNowMdk(); }),
        Quantity("抵抗モーメント (kN・m)", [](const DatNewmark& step) { return step.GetNowMrk(); }),
        Quantity("慣性モーメント (kN・m・s2)", [](const DatNewmark& step) { return step.GetNowJ(false); }),
    };
}

std::vector<ResultQuantity> CompositeQuantities(std::optional<ArcPart> arc1, std::optional<ArcPart> arc2) {
    return {
        Quantity("変位量 (直線部) (m)", [](const DatNewmark& step) { return step.GetDisplacement(1.0); }),
        ArcDisplacement("変位量 (円弧1) (m)", arc1),
        ArcDisplacement("変位量 (円弧2) (m)", arc2),
        Quantity("加速度 (m/s2)", [](const DatNewmark& step) { return step.GetAcc(); }),
        Quantity("速度 (m/s)", [](const DatNewmark& step) { return step.GetVel(); }),
        YieldQuantity(),
    };
}

TimeChartContent ResultChart(const DatNewmarkArray& steps, const ResultQuantity& quantity, double timeSpan,
                             double timePitch) {
    TimeChartContent content;
    content.yTitle = quantity.name;
    ChartSeries series;
    double yieldEnd = kNotSet;
    for (const DatNewmark& step : steps) {
        const double time = step.GetTime();
        // The end is fixed once, at the first step without a coefficient. If that step is at 1.00
        // s and `timeSpan` is 0.01, the curve ends at 0.99 s, and later steps are skipped even if
        // they have a coefficient again.
        if (quantity.isYieldCoefficient && !isvalids(yieldEnd) && HasNoYieldCoefficient(step.GetNowKy())) {
            yieldEnd = time - timeSpan;
        }
        if (isvalids(yieldEnd) && time > yieldEnd) {
            continue;
        }
        series.points.push_back({time, quantity.value(step)});
    }
    // The limits come from the points that were kept, so the value 100 of the steps cut off does
    // not flatten the rest of the curve.
    double least = kNotSet;
    double greatest = kNotSet;
    for (const Point2D& point : series.points) {
        least = isvalids(least) ? std::min(least, point.y) : point.y;
        greatest = isvalids(greatest) ? std::max(greatest, point.y) : point.y;
    }
    content.y = ScaledValueAxis(least, greatest);
    // The time axis spans the whole run even where the curve was cut short, so charts of different
    // quantities from one run share the same range.
    content.time =
        steps.empty() ? TimeAxis(kNotSet, kNotSet) : TimeAxis(steps.front().GetTime(), steps.back().GetTime());
    if (timePitch > 0.0 && std::isfinite(timePitch)) {
        content.time.pitch = timePitch;
    }
    content.series.push_back(std::move(series));
    return content;
}

TimeChartContent WaveformChart(const CNewmarkCommon& model, const YieldOverlay& overlay, bool result) {
    const DrawNewmarkSet& settings = model.drawSet;
    const bool inGal = settings.yUnit == DrawNewmarkSet::AccelerationUnit::Gal;
    // The two factors lead to the same shown unit from opposite sides: samples are stored in gal,
    // yield coefficients as multiples of gravity.
    const double perGal = inGal ? 1.0 : 1.0 / kGravityGal;
    const double perCoefficient = inGal ? kGravityGal : 1.0;
    TimeChartContent content;
    content.yTitle = inGal ? "加速度 (gal)" : "震度係数";
    content.showTimeValues = settings.xValues;
    content.showYValues = settings.yValues;

    const CQuakeSurvey* wave = model.GetCurrentSurveyData();
    ChartSeries waveform{.color = static_cast<COLORREF>(settings.waveColor)};
    double peak = 0.0;
    if (wave != nullptr) {
        waveform.points = WaveformPoints(*wave, perGal, model.Model().type == WaveModel::Type::Rectangular);
        peak = wave->maximum * wave->AppliedFactor() * perGal;
    }
    // The range is taken from the samples themselves, as `waveform` is moved from just below.
    const auto [first, last] = TimeRange(wave != nullptr ? wave->samples : std::vector<Point2D>{});
    content.series.push_back(std::move(waveform));

    // The yield coefficient after displacement widens the axis, compared with the waveform in the shown unit.
    const DatNewmarkArray* steps = result ? model.GetCurrentResult() : nullptr;
    ChartSeries curve{.points = steps != nullptr
                                    ? YieldCurve(*steps, wave == nullptr || wave->recordedDirection, perCoefficient)
                                    : std::vector<Point2D>{},
                      .color = static_cast<COLORREF>(settings.yieldColor)};
    if (steps != nullptr && !steps->empty()) {
        double largest = 0.0;
        for (const DatNewmark& step : *steps) {
            // The cap is applied in seismic coefficients, before conversion. Steps of 0.15 and 100
            // therefore give 2.0, and in gal the axis has to reach 2.0 * `kGravityGal`.
            largest = std::max(largest, std::min(std::abs(step.GetNowKy()), kLargestYieldOnAxis));
        }
        peak = std::max(peak, largest * perCoefficient);
    }
    // The fixed maximum and pitch are held in gal like the samples, so they are scaled by the same
    // factor.
    content.y = WithGiven(
        SymmetricAxis(peak, inGal ? kGalUnit : kCoefficientUnit, inGal ? 0 : 3),
        {settings.yMode == DrawNewmarkSet::AxisMode::Fixed, settings.yMaximum * perGal, settings.yPitch * perGal},
        true);
    content.time = TimeAxis(first, last);
    content.givenTime = {settings.xMode == DrawNewmarkSet::AxisMode::Fixed, settings.xMaximum, settings.xPitch};

    const auto hatchColor = static_cast<COLORREF>(settings.hatchColor);
    // A constant coefficient applies in both directions: its magnitude gives a line on either side
    // of zero, and the waveform is hatched where it goes beyond either one.
    if (overlay.kind == YieldOverlay::Kind::Before && isvalids(overlay.before) &&
        !HasNoYieldCoefficient(overlay.before)) {
        const double level = std::abs(overlay.before) * perCoefficient;
        content.hatches.push_back(
            {.series = 0, .side = ChartExceedance::Side::Outside, .level = level, .color = hatchColor});
        content.levels.push_back({level, static_cast<COLORREF>(settings.yieldColor)});
        content.levels.push_back({-level, static_cast<COLORREF>(settings.yieldColor)});
    } else if (overlay.kind == YieldOverlay::Kind::After && !curve.points.empty()) {
        const bool recorded = wave == nullptr || wave->recordedDirection;
        // `levelSeries = 1` refers to the curve by position: the waveform is series 0, so the
        // curve must be the next one added. The hatched side follows the sign given in
        // `YieldCurve`, above a positive curve and below a negated one.
        content.hatches.push_back({.series = 0,
                                   .side = recorded ? ChartExceedance::Side::Above : ChartExceedance::Side::Below,
                                   .levelSeries = 1,
                                   .color = hatchColor});
        content.series.push_back(std::move(curve));
    }
    return content;
}
