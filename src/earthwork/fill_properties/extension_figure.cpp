#include "earthwork/fill_properties/extension_figure.h"

#include <cmath>

#include "common/figure/sketch.h"
#include "common/study/fill_properties.h"
#include "platform/base/angle.h"
#include "platform/input/shapes/shape.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 100, .bottom = 0, .top = 84};

/// One end of a slide under a fill.
struct Scene {
    Sketch::Points ground;
    Sketch::Points fillSurface;
    Sketch::Points slipSurface;  ///< Up to its buried end, which is a corner of the ground.
    CDPoint fillLabel;
    CDPoint slipLabel;

    const CDPoint& End() const { return slipSurface.back(); }

    /// The direction of the last segment. Directions are in degrees, anticlockwise from +x.
    double OwnDirection() const {
        const CDPoint along = End() - slipSurface[slipSurface.size() - 2];
        return ToDegrees(std::atan2(along.y, along.x));
    }

    CDPoint FromEnd(double direction, double distance) const { return Sketch::Polar(End(), distance, direction); }
};

const Scene kToe{.ground = {{0, 22}, {64, 22}, {100, 70}},
                 .fillSurface = {{4, 22}, {22, 58}, {91, 58}},
                 .slipSurface = {{100, 24}, {91, 18.5}, {82, 17}, {64, 22}},
                 .fillLabel = {66, 50},
                 .slipLabel = {82, 16}};

const Scene kHead{.ground = {{0, 26}, {52, 40}, {100, 44}},
                  .fillSurface = {{13, 29.5}, {34, 70}, {88, 70}, {99, 44}},
                  .slipSurface = {{0, 8}, {18, 13}, {34, 23}, {52, 40}},
                  .fillLabel = {38, 56},
                  .slipLabel = {36, 16}};

void DrawExtension(const Sketch& sketch, const Scene& scene, double direction) {
    constexpr double kBeyondTheFill = 100.0;
    Sketch::Points body = scene.fillSurface;
    body.push_back(scene.End());
    const CDPoint exit =
        CShape(scene.fillSurface).CheckCross(scene.End(), scene.FromEnd(direction, kBeyondTheFill)).value();

    sketch.Body(body, Sketch::Material::Fill);
    sketch.Ground(scene.ground);
    sketch.Line(scene.fillSurface, Stroke::Works);
    sketch.Line(scene.slipSurface, Stroke::SlipSurface);
    sketch.Arrow(scene.End(), exit);
    sketch.Point(scene.End());
    sketch.Label(scene.fillLabel, "盛土", Side::Centre);
    sketch.Label(scene.slipLabel, "すべり面", Side::Below);
}

/// Draws the extension at an angle to a guide line, and marks that angle.
void DrawTurnedExtension(const Sketch& sketch, const Scene& scene, double guide, double turn, std::string_view label) {
    DrawExtension(sketch, scene, guide + turn);
    sketch.Line({scene.End(), scene.FromEnd(guide, 27)}, Stroke::Alternative);
    sketch.Angle(scene.End(), 22, guide, guide + turn, label, Role::Varied);
}

}  // namespace

void DrawToeExtensionFigure(CDC& dc, const CRect& area, ExtensionShape shape) {
    constexpr double kOutward = 180.0;
    const Sketch sketch(dc, area, kExtent);
    switch (shape) {
        case ExtensionShape::OwnDirection: return DrawExtension(sketch, kToe, kToe.OwnDirection());
        case ExtensionShape::GivenAngle: return DrawTurnedExtension(sketch, kToe, kOutward, -50, "θ");
        case ExtensionShape::PassiveFromHorizontal: return DrawTurnedExtension(sketch, kToe, kOutward, -30, "45°-φ/2");
        case ExtensionShape::PassiveFromEnd:
            return DrawTurnedExtension(sketch, kToe, kToe.OwnDirection(), -30, "45°-φ/2");
    }
}

void DrawHeadExtensionFigure(CDC& dc, const CRect& area, ExtensionShape shape) {
    const Sketch sketch(dc, area, kExtent);
    if (shape == ExtensionShape::GivenAngle) {
        DrawTurnedExtension(sketch, kHead, 0, 70, "θ");
    } else {
        DrawExtension(sketch, kHead, kHead.OwnDirection());
    }
}
