/*
 * Draws the sketch beside a road study's conditions, on a fixed hillside with a fixed centre. From
 * the user's conditions it takes only which way each half is inclined and which coordinate is
 * swept. The pictured road is built first, and the earthworks, widths, arrows and centre mark are
 * then placed from its edges and daylight points.
 */
#include "earthwork/road/kiri_mori_figure.h"

#include "common/figure/sketch.h"
#include "earthwork/road/kiri_mori_base.h"

namespace {

using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 120, .bottom = 0, .top = 72};
constexpr CDPoint kCentre{60, 32};
// The ground passes through the centre and climbs to the right, so the left half needs fill and
// the right half a cut. DrawEarthworks relies on this when it names the materials.
const Sketch::Points kGround = {{0, 8}, {22, 12}, {42, 21}, kCentre, {68, 43}, {98, 53}, {120, 56}};

/// The figure's road is made by the real construction, so it is inclined as the trials are.
CKiriMori PicturedRoad(RoadFormation formation) {
    // The user's widths and cross falls are replaced, so unset or tiny values still give a clear
    // picture; only the sense is kept. An edge lies 24 × 12 / 100 = 2.88 above or below the
    // centre.
    for (RoadHalf* half : {&formation.left, &formation.right}) {
        half->width = 24;
        half->crossFall = 12;
    }
    // Each face of the cut climbs 14 over a run of 0.5 × 14 = 7.
    const SlopeShape slopes{.cut = SlopePair({0.5, 14, 4, 0, 3, SlopeDirection::Rising}),
                            .fill = SlopePair({0.7, 13, 4, 0, 3, SlopeDirection::Falling})};
    CKiriMori road(kCentre, formation, slopes);
    road.Create(CSpTopograph(kGround));
    return road;
}

/// The area between the road and the old ground, from the centre, where they cross, to a daylight point.
Sketch::Points BodyOf(const CKiriMori& road, const RoadFlank& flank) {
    const auto part = [&](const CShape& line) { return line.GetShapePointRange(kCentre.x, flank.daylight.x); };
    Sketch::Points outline = part(road.profile).GetPoints();
    const Sketch::Points ground = part(CShape(kGround)).GetPoints();
    // The ground is added backwards, so the outline goes out along the road and returns along the
    // ground. In forward order its sides would cross.
    outline.insert(outline.end(), ground.rbegin(), ground.rend());
    return outline;
}

void DrawEarthworks(const Sketch& sketch, const CKiriMori& road) {
    sketch.Ground(LowerTo(kGround, road.profile.GetPoints()));
    sketch.Body(BodyOf(road, road.left), Sketch::Material::Fill);
    sketch.Body(BodyOf(road, road.right), Sketch::Material::Cut);
    // Only to the right of the centre, where the cut takes the old ground away.
    sketch.Line(CShape(kGround).GetShapePointRange(kCentre.x, road.right.daylight.x).GetPoints(), Stroke::Former);
    sketch.Line(road.profile.GetPoints(), Stroke::Works);
    sketch.Point(road.left.daylight, "左交点", Side::BelowRight, Role::Computed);
    sketch.Point(road.right.daylight, "右交点", Side::AboveLeft, Role::Computed);
}

/// The width of one half, and an arrow along it that points the way water runs off.
void MarkHalf(const Sketch& sketch, const CDPoint& edge, const char* name) {
    constexpr double kDimensionY = 12;
    sketch.Line({edge, {edge.x, kDimensionY - 2}}, Stroke::Guide);
    sketch.Dimension({edge.x, kDimensionY}, {kCentre.x, kDimensionY}, name, Side::Below);

    // A share of 0 is the centre and 1 the edge; the result is raised by 2.5 to clear the road
    // line.
    const auto above = [&](double share) { return kCentre + (edge - kCentre) * share + CDPoint(0, 2.5); };
    // On a crown the edge is at 29.12 and the centre at 32, so the arrow runs outward, from share
    // 0.3 to 0.85.
    const bool drainsOutward = edge.y < kCentre.y;
    sketch.Arrow(above(drainsOutward ? 0.3 : 0.85), above(drainsOutward ? 0.85 : 0.3), Role::Given);
    sketch.Label(above(0.62) + CDPoint(0, 1), "横断勾配", Side::Above);
}

void MarkCentre(const Sketch& sketch, SweptCoordinate swept) {
    constexpr CDPoint kMark{kCentre.x, 54};
    sketch.Line({{kCentre.x, 10}, kMark}, Stroke::Guide);
    sketch.Point(kCentre, {}, Side::Above, Role::Varied);
    if (swept == SweptCoordinate::Position) {
        sketch.Dimension(kMark - CDPoint(10, 0), kMark + CDPoint(10, 0), "センター位置 X", Side::Above, Role::Varied);
    } else {
        sketch.Dimension(kMark - CDPoint(0, 8), kMark + CDPoint(0, 8), "センター標高 H", Side::Left, Role::Varied);
    }
}

}  // namespace

void DrawKiriMoriFigure(CDC& dc, const CRect& area, const RoadConditions& conditions) {
    const Sketch sketch(dc, area, kExtent);
    // Built again at each call, so a changed sense shows at the next painting.
    const CKiriMori road = PicturedRoad(conditions.formation);
    DrawEarthworks(sketch, road);
    MarkHalf(sketch, road.left.edge, "左側の幅");
    MarkHalf(sketch, road.right.edge, "右側の幅");
    MarkCentre(sketch, conditions.swept);
    sketch.Legend();
}
