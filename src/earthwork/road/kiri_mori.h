#pragma once

#include <optional>

#include "common/study/plan.h"
#include "earthwork/road/road_formation.h"

/// What leads from an edge of the road to the ground.
enum class SideKind {
    Neither = -1,  ///< The edge lies on the ground, or nothing has been built.
    Cut = 0,
    Fill = 1,
};

/// One side of a road, from the edge of the carriageway outward.
struct RoadFlank {
    CDPoint edge;
    SideKind kind = SideKind::Neither;
    CDPoint daylight = {};  ///< Where the slope meets the ground; not set without a slope that does.
};

/// One position of a road in the section: the carriageway, and on each side a cut or a fill slope up to the ground.
struct CKiriMori : CPlan {
    CKiriMori(const CDPoint& roadCentre, const RoadFormation& formation, const SlopeShape& slopes);

    /// Builds the profile from left to right, and finds the kind and the daylight point of each side. False when a side
    /// does not reach the ground; the profile then shows how far it came.
    ///
    /// The profile overshoots the ground by a millimetre at both ends, so that it is sure to cut through.
    bool Create(const CSpTopograph& ground);

    bool IsPureCut() const { return left.kind == SideKind::Cut && right.kind == SideKind::Cut; }
    /// Whether x lies between the toe of a fill side and the place where the road leaves that fill.
    bool IsInFill(double x) const { return fillRange && fillRange->low < x && x < fillRange->high; }

    SlopeShape slopeShape;
    CDPoint centre;
    RoadFlank left;
    RoadFlank right;
    std::optional<ValueRange> fillRange;  ///< Empty without a fill side.

private:
    RoadFlank& FlankOn(RoadSide side) { return side == RoadSide::Left ? left : right; }

    // Each of these appends one side to the profile, from its edge outward, and tells whether it ends on the ground.

    bool CreateSide(const CSpTopograph& ground, RoadSide side);
    bool CreateHaido(const CSpTopograph& ground, RoadSide side);
    bool CreateMorido(const CSpTopograph& ground, RoadSide side);
    /// A tier goes on only while it lies strictly between the elevations of `band`.
    bool CreateSlope(const CShape& ground, RoadSide side, const SlopeTiers& tiers, const ValueRange& band);

    std::optional<ValueRange> FindFillRange(const CShape& ground) const;
    /// The x at which the carriageway, coming from the edge of a fill side, has passed onto the old ground.
    double FindEndOfFill(const CShape& ground, const RoadFlank& filled, const RoadFlank& other) const;
};
