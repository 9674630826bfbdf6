#include "piles/pile_site/pile_sketch.h"

#include <cmath>

#include "platform/base/angle.h"

namespace {

constexpr SectionExtent kExtent{.left = 0, .right = 110, .bottom = 0, .top = 70};
constexpr CDPoint kToe{10, 16};
constexpr CDPoint kHead{100, 61};

/// How far a pile reaches below the slip surface.
constexpr double kEmbedment = 8.0;

}  // namespace

PileSketch::PileSketch(CDC& dc, const CRect& area)
    : Sketch(dc, area, kExtent),
      m_ground({{0, 15}, kToe, {34, 32}, {66, 48}, kHead, {110, 63}}),
      m_slipSurface(Curve(kToe, {78, 4}, kHead)),
      m_site(m_ground, m_slipSurface) {
    Ground(m_ground.GetPoints());
    Line(m_slipSurface.GetPoints(), Stroke::SlipSurface);
    Legend();
}

PileFace PileSketch::KickUpTo(const CDPoint& exit) const {
    return m_site.KickUpTo(exit, kAngle, StrengthType::Stratum, 0.0).value();
}

void PileSketch::Mass(const PileFace& face, Material material) const {
    const Points& base = face.surface.GetPoints();
    const Points top = m_ground.GetShapePointRange(base.front().x, base.back().x).GetPoints();
    Points outline = base;
    outline.insert(outline.end(), top.rbegin(), top.rend());
    Body(outline, material);
    Line(top, Stroke::Guide);
    Line(base, Stroke::SlipSurface);
    Line({face.start, face.exit}, Stroke::Works);
}

void PileSketch::Pile(const CDPoint& head, double width) const {
    const double tipY = m_slipSurface.GetY(head.x) - kEmbedment;
    if (width == 0.0) {
        Line({head, {head.x, tipY}}, Stroke::Pile);
        return;
    }
    const CDPoint left = GroundAt(head.x - width / 2);
    const CDPoint right = GroundAt(head.x + width / 2);
    Line({left, {left.x, tipY}, {right.x, tipY}, right, left}, Stroke::Works);
}

void PileSketch::KickUpAngle(const PileFace& face, AngleMode mode, Role givenRole) const {
    constexpr double kRadius = 10.0;
    const bool given = mode == AngleMode::Given;
    const Role role = given ? givenRole : Role::Computed;
    const CDPoint run = face.start - face.exit;
    Line({face.start, face.start - CDPoint(kRadius + 4, 0)}, Stroke::Guide);
    Angle(face.start, kRadius, 180.0 + ToDegrees(std::atan2(run.y, run.x)), 180.0, "θ", role);
    if (!given) {
        Label({kExtent.right - 2, kExtent.bottom + 2}, "θ = 45°-φ/2", Side::AboveLeft, role);
    }
}

void PileSketch::SweptHead(const CDPoint& head, PileAxis axis) const {
    constexpr double kReach = 7.0;
    if (axis == PileAxis::X) {
        const CDPoint middle = head + CDPoint(0, 13);
        Line({head, middle}, Stroke::Guide);
        Dimension(middle - CDPoint(kReach, 0), middle + CDPoint(kReach, 0), "水平距離", Side::Above, Role::Varied);
    } else {
        const CDPoint middle = head - CDPoint(26, 0);
        Line({head, middle}, Stroke::Guide);
        Dimension(middle - CDPoint(0, kReach), middle + CDPoint(0, kReach), "標高", Side::Left, Role::Varied);
    }
    Point(head, {}, Side::Above, Role::Varied);
}
