/*
 * Draws a sample counterweight fill on a fixed ground, with a second fill in which the swept
 * dimension has another value. Both outlines come from FillSurface, and MarkDimensions reads the
 * corners of the first one by position to place the labels. The user's own values are not drawn:
 * the conditions decide only which dimension is marked as varied and whether the toe or the crest
 * width counts as given.
 */
#include "earthwork/counterweight_fill/morido_figure.h"

#include "common/figure/sketch.h"
#include "earthwork/counterweight_fill/morido.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 110, .bottom = 0, .top = 70};
const Sketch::Points kGround = {{0, 12}, {58, 12}, {86, 44}, {110, 62}};

/// Two slopes and a berm, from the plain up to the third corner of the ground.
constexpr SteppedSlope kPictured{.gradient = 0.875,
                                 .height = 16,
                                 .bermWidth = 13,
                                 .bermGradient = 0,
                                 .flatElevation = 44,
                                 .flatWidth = 31,
                                 .daylight = {14, 12}};

/// The figure's fills are made by the real construction, so they change as the trials do.
Sketch::Points FillSurface(const SteppedSlope& slope) {
    CMorido fill;
    fill.slope = slope;
    fill.Create(CShape(kGround), CSpSlideFace({kGround.front(), kGround.back()}));
    return fill.profile.GetPoints();
}

/// A fill that lies outside the pictured one, where it crosses no label.
SteppedSlope AlternativeFill(const SteppedSlopeConditions& conditions) {
    // With the toe given, the crest width follows from it; otherwise the width is given and the
    // toe follows. The end that stays fixed decides which way a value must change to move the fill
    // outward, hence the two values in most cases.
    const bool toeGiven = conditions.IsDaylightGiven();
    SteppedSlope slope = kPictured;
    slope.designation = toeGiven ? Designation::Daylight : Designation::FlatWidth;
    switch (conditions.swept) {
        case SweptDimension::FlatElevation: slope.flatElevation = toeGiven ? 50 : 60; break;
        case SweptDimension::FlatWidth: slope.flatWidth = 39; break;
        case SweptDimension::SlopeHeight: slope.height = toeGiven ? 22 : 11.5; break;
        // From the fixed toe at x = 14, a gradient of 0.5 reaches the crest at 14 + 8 + 13 + 8 =
        // 43 instead of 55. With the crest fixed, the flatter 1.2 pushes the toe outward instead.
        case SweptDimension::SlopeGradient: slope.gradient = toeGiven ? 0.5 : 1.2; break;
    }
    return slope;
}

void MarkDimensions(const Sketch& sketch, const Sketch::Points& surface, const SteppedSlopeConditions& conditions) {
    // Being swept takes precedence over `otherwise`, so a crest width that is swept is never
    // marked as computed.
    const auto roleOf = [&](SweptDimension dimension, Role otherwise = Role::Given) {
        return conditions.swept == dimension ? Role::Varied : otherwise;
    };
    const bool toeGiven = conditions.IsDaylightGiven();
    // The surface must have at least five points in this order. For the pictured fill they are
    // (14, 12), (28, 28), (41, 28), (55, 44) and (86, 44), since each slope rises 16 and so runs
    // 16 × 0.875 = 14.
    const CDPoint toe = surface[0];
    const CDPoint bermStart = surface[1];
    const CDPoint bermEnd = surface[2];
    const CDPoint shoulder = surface[3];
    const CDPoint crestEnd = surface[4];
    const CDPoint below(0, -2.5);
    const double heightX = 92;

    sketch.Line({crestEnd, {109, crestEnd.y}}, Stroke::Guide);
    sketch.LevelMark({102, crestEnd.y}, roleOf(SweptDimension::FlatElevation));
    sketch.Label({102, crestEnd.y}, "天端高", Side::Below, roleOf(SweptDimension::FlatElevation));
    sketch.Dimension(shoulder + below, crestEnd + below, "天端幅", Side::Below,
                     roleOf(SweptDimension::FlatWidth, toeGiven ? Role::Computed : Role::Given));
    sketch.Label(toe + CDPoint(6, 3.5), "法勾配 1:n", Side::Right, roleOf(SweptDimension::SlopeGradient));
    sketch.Dimension(bermStart + below, bermEnd + below, "小段幅", Side::Below);
    sketch.Line({kGround[1], {heightX + 2, toe.y}}, Stroke::Guide);
    sketch.Line({bermEnd, {heightX + 2, bermEnd.y}}, Stroke::Guide);
    sketch.Dimension({heightX, toe.y}, {heightX, bermEnd.y}, "法高", Side::Right, roleOf(SweptDimension::SlopeHeight));
    sketch.Point(toe, "法尻 (X, Y)", Side::Below, toeGiven ? Role::Given : Role::Computed);
}

}  // namespace

void DrawMoridoFigure(CDC& dc, const CRect& area, const SteppedSlopeConditions& conditions) {
    const Sketch sketch(dc, area, kExtent);
    const Sketch::Points surface = FillSurface(kPictured);
    Sketch::Points body = surface;
    // The surface ends on the ground at (86, 44). Adding the corner at (58, 12) takes the outline
    // back down along the ground, and its closing edge runs along the plain to the toe.
    body.push_back(kGround[1]);

    sketch.Body(body, Sketch::Material::Fill);
    sketch.Ground(kGround);
    sketch.Line(surface, Stroke::Works);
    sketch.Line(FillSurface(AlternativeFill(conditions)), Stroke::Alternative);
    MarkDimensions(sketch, surface, conditions);
    sketch.Legend();
}
