#include "piles/pile_range/kuihani_figure.h"

#include "piles/pile_site/pile_sketch.h"

namespace {

using Side = Sketch::Side;

constexpr double kDiameter = 7.0;
constexpr double kLowerAngle = 32.0;

void MarkLowerAngle(const PileSketch& sketch, const PileFace& lower) {
    constexpr double kRadius = 11.0;
    sketch.Angle(lower.exit, kRadius, 270.0 - kLowerAngle, 270.0, {});
    sketch.Label(lower.exit - CDPoint(3.5, kRadius - 0.5), "θ", Side::Below);
}

}  // namespace

void DrawKuihaniFigure(CDC& dc, const CRect& area, PileAxis swept, bool considersDiameter) {
    const PileSketch sketch(dc, area);
    const double diameter = considersDiameter ? kDiameter : 0.0;
    const CDPoint head = sketch.GroundAt(PileSketch::kPileX);
    const CDPoint downslopeSide = sketch.GroundAt(head.x - diameter / 2);
    const PileFace kickUp = sketch.KickUpTo(sketch.GroundAt(head.x + diameter / 2));
    const PileFace lower = sketch.Site().SlideBelow(downslopeSide, kLowerAngle, StrengthType::Stratum).value();

    sketch.Mass(kickUp, Sketch::Material::SlidingMass);
    sketch.Mass(lower, Sketch::Material::Cut);
    sketch.Pile(head, diameter);
    sketch.KickUpAngle(kickUp, AngleMode::Given);
    MarkLowerAngle(sketch, lower);
    sketch.SweptHead(head, swept);
    sketch.Label({76, 42}, "杭はね上げ", Side::Centre);
    sketch.Label({22, 13}, "杭下方すべり", Side::Below);
    if (considersDiameter) {
        const double y = 6.0;
        sketch.Dimension({lower.exit.x, y}, {kickUp.exit.x, y}, {}, Side::Below);
        sketch.Label({kickUp.exit.x, y}, "杭径 D", Side::Right);
    }
}
