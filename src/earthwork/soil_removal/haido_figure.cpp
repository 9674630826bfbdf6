#include "earthwork/soil_removal/haido_figure.h"

#include "common/figure/sketch.h"
#include "earthwork/soil_removal/haido.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 110, .bottom = 0, .top = 70};
const Sketch::Points kGround = {{0, 8}, {10, 13}, {18, 20}, {36, 45}, {56, 55}, {88, 60}, {110, 62}};

/// Two slopes and a berm, from the third corner of the ground to its last but one.
constexpr SteppedSlope kPictured{.gradient = 0.7,
                                 .height = 20,
                                 .bermWidth = 11,
                                 .bermGradient = 0,
                                 .flatElevation = 20,
                                 .flatWidth = 31,
                                 .daylight = {88, 60}};

/// The figure's cuts are made by the real construction, so they change as the trials do.
Sketch::Points CutProfile(const SteppedSlope& slope) {
    CHaido cut;
    cut.slope = slope;
    cut.Create(CShape(kGround), CSpSlideFace({kGround.front(), kGround.back()}));
    return cut.profile.GetPoints();
}

/// A cut that lies inside the pictured one, where it crosses no label.
SteppedSlope AlternativeCut(const SteppedSlopeConditions& conditions) {
    SteppedSlope slope = kPictured;
    slope.designation = conditions.IsDaylightGiven() ? Designation::Daylight : Designation::FlatWidth;
    switch (conditions.swept) {
        case SweptDimension::FlatElevation: slope.flatElevation = 28; break;
        case SweptDimension::FlatWidth: slope.flatWidth = 22; break;
        case SweptDimension::SlopeHeight: slope.height = 15; break;
        case SweptDimension::SlopeGradient: slope.gradient = conditions.IsDaylightGiven() ? 0.95 : 0.45; break;
    }
    return slope;
}

void DrawCut(const Sketch& sketch, const Sketch::Points& profile) {
    const Sketch::Points removedGround(kGround.begin() + 2, kGround.end() - 1);
    Sketch::Points body = profile;
    body.insert(body.end(), removedGround.rbegin(), removedGround.rend());
    Sketch::Points newGround = profile;
    newGround.insert(newGround.begin(), kGround.begin(), kGround.begin() + 2);
    newGround.push_back(kGround.back());

    sketch.Body(body, Sketch::Material::Cut);
    sketch.Ground(newGround);
    sketch.Line(removedGround, Stroke::Former);
    sketch.Line(profile, Stroke::Works);
}

void MarkDimensions(const Sketch& sketch, const Sketch::Points& profile, const SteppedSlopeConditions& conditions) {
    const auto roleOf = [&](SweptDimension dimension, Role otherwise = Role::Given) {
        return conditions.swept == dimension ? Role::Varied : otherwise;
    };
    const bool shoulderGiven = conditions.IsDaylightGiven();
    const CDPoint start = profile[0];
    const CDPoint foot = profile[1];
    const CDPoint bermStart = profile[2];
    const CDPoint bermEnd = profile[3];
    const CDPoint shoulder = profile[4];
    const CDPoint below(0, -4);
    const double heightX = 92;

    sketch.Line({{1, start.y}, start}, Stroke::Guide);
    sketch.LevelMark({9, start.y}, roleOf(SweptDimension::FlatElevation));
    sketch.Label({9, start.y + 2}, "基面高", Side::Above, roleOf(SweptDimension::FlatElevation));
    sketch.Dimension(start + below, foot + below, "基面幅", Side::Below,
                     roleOf(SweptDimension::FlatWidth, shoulderGiven ? Role::Computed : Role::Given));
    sketch.Label((foot + bermStart) / 2 + below, "法勾配 1:n", Side::Right, roleOf(SweptDimension::SlopeGradient));
    sketch.Dimension(bermStart + below * 0.6, bermEnd + below * 0.6, "小段幅", Side::Below);
    sketch.Line({foot, {heightX + 2, foot.y}}, Stroke::Guide);
    sketch.Line({bermEnd, {heightX + 2, bermEnd.y}}, Stroke::Guide);
    sketch.Dimension({heightX, foot.y}, {heightX, bermEnd.y}, "法高", Side::Right, roleOf(SweptDimension::SlopeHeight));
    sketch.Point(shoulder, "法肩 (X, Y)", Side::AboveLeft, shoulderGiven ? Role::Given : Role::Computed);
}

}  // namespace

void DrawHaidoFigure(CDC& dc, const CRect& area, const SteppedSlopeConditions& conditions) {
    const Sketch sketch(dc, area, kExtent);
    const Sketch::Points profile = CutProfile(kPictured);
    DrawCut(sketch, profile);
    sketch.Line(CutProfile(AlternativeCut(conditions)), Stroke::Alternative);
    MarkDimensions(sketch, profile, conditions);
    sketch.Legend();
}
