#include "piles/kick_up/haneage_figure.h"

#include "piles/pile_site/pile_sketch.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;

void DrawAlternative(const PileSketch& sketch, const PileFace& face) {
    sketch.Line({face.start, face.exit}, Sketch::Stroke::Alternative);
}

void MarkMovingHead(const PileSketch& sketch, const PileFace& face, PileAxis axis) {
    DrawAlternative(sketch, sketch.KickUpTo(sketch.GroundAt(face.exit.x + 14)));
    sketch.SweptHead(face.exit, axis);
    sketch.Point(face.start, "はね上げ開始位置", Side::BelowRight, Role::Computed);
}

void MarkFixedStart(const PileSketch& sketch, const PileFace& face, AngleMode angleMode) {
    if (angleMode == AngleMode::Given) {
        const double steeper = PileSketch::kAngle + 22;
        DrawAlternative(sketch, sketch.Site().KickUpFrom(face.start, steeper, StrengthType::Stratum, 0.0).value());
    }
    sketch.Point(face.exit, "杭頭", Side::AboveLeft, Role::Computed);
    sketch.Point(face.start, "開始位置 X", Side::BelowRight);
}

}  // namespace

void DrawHaneageFigure(CDC& dc, const CRect& area, KickUpConstruction construction, AngleMode angleMode) {
    const PileSketch sketch(dc, area);
    const PileFace face = sketch.KickUpTo(sketch.GroundAt(PileSketch::kPileX));
    sketch.Mass(face, Sketch::Material::SlidingMass);
    sketch.Pile(face.exit);
    if (construction == KickUpConstruction::StartPoint) {
        sketch.KickUpAngle(face, angleMode, Role::Varied);
        MarkFixedStart(sketch, face, angleMode);
    } else {
        sketch.KickUpAngle(face, angleMode);
        MarkMovingHead(sketch, face,
                       construction == KickUpConstruction::HeadPosition ? PileAxis::X : PileAxis::Elevation);
    }
}
