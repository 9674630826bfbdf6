#pragma once

#include <optional>

#include "common/study/slope_geometry.h"
#include "piles/pile_site/kick_up_rule.h"

class CShapeArray;
struct CrackLine;

/// The coordinate by which a pile head is placed on the ground.
enum class PileAxis { X = 0, Elevation = 1 };

/// A slip surface that piles force on a slide: a part of the slide's own, closed by one straight segment to the ground.
/// Its mass moves the way that the slide does, whichever of its ends is higher.
struct PileFace {
    CSpSlideFace surface;
    CDPoint start;  ///< Where that segment leaves the slide's slip surface, to the millimetre.
    CDPoint exit;   ///< Where it meets the ground.

    /// Whether that segment crosses or touches the crack.
    bool CutsThrough(const CrackLine& crack) const;
};

/// A crack may reach this far (m) beyond the end of a face and still count as within it.
inline constexpr double kCrackAllowance = 0.0005;

/// The ground and the slip surface of a slide, on which the faces around a pile are built.
///
/// It speaks of upslope and downslope only, so a mirrored slide gives the mirrored faces. Points that it finds are
/// rounded to the millimetre, and are not set where there is none. A face is empty when its segment misses its goal or
/// has no length, or when nothing of the slip surface lies on its side.
class PileSite {
public:
    /// The ground is borrowed. The slip surface is taken as it is.
    PileSite(const CSpTopograph& ground, const CSlideLine& slipSurface);

    /// The case's ground with the uppermost piece of its slip surface fitted to it; empty when there is no such piece.
    static std::optional<PileSite> OfCase(const StudyContext& context);

    /// +1 when upslope is to the right, otherwise -1.
    double Upslope() const { return UpslopeOf(m_slipSurface); }
    bool IsOverSlide(double x) const;

    /// Completes a point of which the coordinate `given` is set: the first such point of the ground, coming down the
    /// slope.
    CDPoint OnGround(CDPoint point, PileAxis given) const;
    CDPoint OnSlipSurface(double x) const;

    /// The θ of a kick-up segment that ends at `point`; not set when the stratum that it asks for is missing or has no
    /// φ.
    double GetKickUpAngle(const KickUpRule& rule, const CDPoint& point) const;

    // The upslope mass rides over the piles, at `angle` above the horizontal. `tolerance` is that of the crossing.

    std::optional<PileFace> KickUpTo(const CDPoint& exit, double angle, StrengthType strength, double tolerance) const;
    std::optional<PileFace> KickUpFrom(const CDPoint& start, double angle, StrengthType strength,
                                       double tolerance) const;

    /// The downslope mass parts from the piles along a segment that leans downslope by `angle` from the vertical.
    std::optional<PileFace> SlideBelow(const CDPoint& exit, double angle, StrengthType strength) const;

    /// The upslope mass, cut off vertically. The cut has the strength of that part of the slip surface if it has just
    /// one, otherwise the back-calculated one.
    std::optional<PileFace> MassAbove(const CDPoint& exit) const;

private:
    enum class Part { Upslope, Downslope };

    /// Where a ray meets a line. Its angle counts from the upslope horizontal, downwards first.
    std::optional<CDPoint> Cast(const CDPoint& from, double angle, const CShape& goal, double tolerance) const;
    std::optional<PileFace> Join(Part part, const std::optional<CDPoint>& start, const CDPoint& exit,
                                 std::optional<StrengthType> strength) const;

    const CShapeArray& m_strata;
    CSlideDrawObj m_slipSurface;
    CShape m_ground;  ///< Runs down the slope.
};
