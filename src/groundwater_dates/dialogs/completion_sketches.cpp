/*
 * Draws the two explanatory figures of the completion settings from fixed coordinates on a 100 by
 * 62 section. Both share the slope with its three boreholes and the first date's readings. The
 * extension figure derives the line ends of both dates from the chosen method, then draws each
 * date's ends and readings; the interpolation figure leaves out the middle reading and marks the
 * value put in its place.
 */
#include "groundwater_dates/dialogs/completion_sketches.h"

#include <array>

#include "common/figure/sketch.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 100, .bottom = 0, .top = 62};
constexpr double kLeftEdge = 3.0;
constexpr double kRightEdge = 97.0;

/// The heads of three boreholes, and the water in them on two dates.
using Gauges = std::array<CDPoint, 3>;
// The three arrays share their x values, so that each reading lies in its borehole. The water
// rises by 7 at the left gauge and 9.5 at the right, which lets the two sides move by different
// amounts.
constexpr Gauges kHeads{{{32, 33}, {50, 42}, {68, 50}}};
constexpr Gauges kFirstDate{{{32, 17}, {50, 22}, {68, 28}}};
constexpr Gauges kLaterDate{{{32, 24}, {50, 30}, {68, 37.5}}};

void DrawSlope(const Sketch& sketch) {
    // The pipes reach down to 6, 15 and 23, below the first date's water at 17, 22 and 28.
    constexpr double kPipeLength = 27.0;
    sketch.Ground({{0, 24}, {16, 26}, kHeads[0], kHeads[1], kHeads[2], {84, 56}, {100, 59}});
    for (const CDPoint& head : kHeads) {
        sketch.Line({head, head - CDPoint(0, kPipeLength)}, Stroke::Pile);
    }
    sketch.Label(kHeads[1], "孔内水位計", Side::AboveLeft);
}

void DrawReadings(const Sketch& sketch, const Gauges& water) {
    sketch.Line({water.begin(), water.end()}, Stroke::Water);
    for (const CDPoint& point : water) {
        sketch.Point(point);
    }
}

/// The points beyond the outer gauges, from the gauges outwards.
struct Ends {
    Sketch::Points left;
    Sketch::Points right;
};

// Continues the line from `inner` through `outer` to `x`; the two must differ in x. For the first
// date's left side, (50, 22) and (32, 17) at x = 3 give a factor of 29/18 and a y of about 8.9.
CDPoint Extrapolate(const CDPoint& inner, const CDPoint& outer, double x) {
    return outer + (outer - inner) * ((x - outer.x) / (outer.x - inner.x));
}

Ends StraightEnds(const Gauges& water) {
    return {{Extrapolate(water[1], water[0], kLeftEdge)}, {Extrapolate(water[1], water[2], kRightEdge)}};
}

// Each side moves by the rise of its own outer gauge: a left end at y 12 goes to 19, a right end
// at 40 to 49.5. The ends are a copy, so the first date's stay as they were.
Ends RaisedWithTheGauges(Ends ends) {
    for (CDPoint& point : ends.left) {
        point.y += kLaterDate.front().y - kFirstDate.front().y;
    }
    for (CDPoint& point : ends.right) {
        point.y += kLaterDate.back().y - kFirstDate.back().y;
    }
    return ends;
}

void DrawEnd(const Sketch& sketch, const CDPoint& gauge, Sketch::Points points, Role role) {
    for (const CDPoint& point : points) {
        sketch.Point(point, {}, Side::Above, role);
    }
    // The gauge joins the list only after the points are marked, so that the line starts at it
    // without giving it the mark of an end.
    points.insert(points.begin(), gauge);
    sketch.Line(points, Stroke::Alternative);
}

void DrawDate(const Sketch& sketch, const Gauges& water, const Ends& ends, Role role) {
    DrawEnd(sketch, water.front(), ends.left, role);
    DrawEnd(sketch, water.back(), ends.right, role);
    DrawReadings(sketch, water);
}

}  // namespace

void DrawExtensionSketch(CDC& dc, const CRect& area, LineExtension method) {
    const bool given = UsesGivenEnds(method);
    const bool moves = method == LineExtension::Parallel || method == LineExtension::MovingEnds;
    const Ends first =
        given ? Ends{{{17, 13}, {kLeftEdge, 12}}, {{83, 37}, {kRightEdge, 40}}} : StraightEnds(kFirstDate);
    // Three cases: a moving method raises the first date's ends, fixed given ends serve both
    // dates, and otherwise the later date extends its own readings.
    const Ends later = moves ? RaisedWithTheGauges(first) : given ? first : StraightEnds(kLaterDate);

    const Sketch sketch(dc, area, kExtent);
    DrawSlope(sketch);
    DrawDate(sketch, kLaterDate, later, Role::Computed);
    DrawDate(sketch, kFirstDate, first, given ? Role::Given : Role::Computed);
    sketch.Label(kFirstDate[2], "初期観測日", Side::BelowRight);
    if (given) {
        // The points run outwards from the gauge, so the back is the end and the front the
        // extension point.
        sketch.Label(first.left.back(), "端点", Side::BelowRight);
        sketch.Label(first.left.front(), "延長点", Side::BelowRight);
    }
    if (moves) {
        sketch.Arrow(first.left.back(), later.left.back(), Role::Computed);
        sketch.Arrow(first.right.back(), later.right.back(), Role::Computed);
    }
}

void DrawInterpolationSketch(CDC& dc, const CRect& area) {
    const Sketch sketch(dc, area, kExtent);
    DrawSlope(sketch);
    // The line joins the outer gauges directly, as if the middle one had no reading.
    sketch.Line({kFirstDate.front(), kFirstDate.back()}, Stroke::Water);
    sketch.Point(kFirstDate.front(), "観測値", Side::Left);
    sketch.Point(kFirstDate.back(), "観測値", Side::Right);
    // The middle gauge at x = 50 is halfway between 32 and 68, so the plain mean, (50, 22.5), is
    // the interpolated point.
    sketch.Point((kFirstDate.front() + kFirstDate.back()) / 2.0, "補間値", Side::BelowRight, Role::Computed);
}
