#pragma once

#include "common/figure/sketch.h"
#include "piles/pile_site/pile_site.h"
#include "platform/input/shapes/topograph.h"

class CDC;

/// The figure of a slide that rises to the right, with the strokes that the pages of the pile studies share. Its faces
/// come from the real construction.
class PileSketch : public Sketch {
public:
    /// The θ and the pile position at which the figures are drawn.
    static constexpr double kAngle = 30.0;
    static constexpr double kPileX = 46.0;

    /// Draws the ground, the slip surface and the legend.
    PileSketch(CDC& dc, const CRect& area);

    const PileSite& Site() const { return m_site; }
    CDPoint GroundAt(double x) const { return m_site.OnGround({x, kNotSet}, PileAxis::X); }
    PileFace KickUpTo(const CDPoint& exit) const;

    /// Shades the mass that slides on a face and draws its new segment.
    void Mass(const PileFace& face, Material material) const;
    /// A pile from the ground to below the slip surface; without a width, its axis.
    void Pile(const CDPoint& head, double width = 0.0) const;
    /// Marks the θ of a kick-up segment at its start.
    void KickUpAngle(const PileFace& face, AngleMode mode, Role givenRole = Role::Given) const;
    /// Shows along which coordinate the pile head moves.
    void SweptHead(const CDPoint& head, PileAxis axis) const;

private:
    CSpTopograph m_ground;
    CSpSlideFace m_slipSurface;
    PileSite m_site;
};
