#include "piles/groundwater_lowering/tika_suii_figure.h"

#include "common/figure/sketch.h"
#include "piles/groundwater_lowering/tika_suii.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 122, .bottom = 0, .top = 70};
const Sketch::Points kGround = {{0, 30}, {20, 34}, {48, 50}, {84, 62}, {122, 68}};
const Sketch::Points kWater = {{0, 16}, {26, 20}, {72, 33}, {122, 42}};
constexpr double kRise = 8.0;
constexpr double kFall = -12.0;

/// The figure's lines are made by the real construction, so they change as the trials do.
Sketch::Points MovedLine(double change, const std::optional<WaterWedge>& wedge) {
    CTikaSuii trial;
    trial.change = change;
    trial.wedge = wedge;
    trial.CreateTikaSuii(CSpWaterLevel(kWater), CShape(kGround));
    return trial.waterLevel->GetPoints();
}

}  // namespace

void DrawTikaSuiiFigure(CDC& dc, const CRect& area, const std::optional<WaterWedge>& wedge) {
    const CDPoint limit = kWater[1];
    const CDPoint measured = kWater[2];
    const std::optional<WaterWedge> pictured =
        wedge ? std::optional(WaterWedge{limit, measured, wedge->continuation}) : std::nullopt;

    const Sketch sketch(dc, area, kExtent);
    sketch.Ground(kGround);
    sketch.Line(MovedLine(kRise, pictured), Stroke::Alternative);
    sketch.Line(MovedLine(kFall, pictured), Stroke::Alternative);
    sketch.Line(kWater, Stroke::Water);
    sketch.Label({110, 40}, "現水位", Side::Below);

    sketch.Arrow(measured, measured + CDPoint(0, kRise));
    sketch.Arrow(measured, measured + CDPoint(0, kFall));
    sketch.Label(measured + CDPoint(0, kRise), "上へ", Side::Above, Role::Varied);
    sketch.Label(measured + CDPoint(0, kFall), "下へ", Side::Below, Role::Varied);
    if (pictured) {
        sketch.Point(limit, "影響限界点", Side::BelowRight);
        sketch.Point(measured, "水位変化点", Side::BelowRight);
    }
}
