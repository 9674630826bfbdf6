#include "earthwork/road/kiri_mori.h"

#include "earthwork/stepped_slope/stepped_slope.h"

CKiriMori::CKiriMori(const CDPoint& roadCentre, const RoadFormation& formation, const SlopeShape& slopes)
    : slopeShape(slopes),
      centre(roadCentre),
      left{formation.GetEdge(roadCentre, RoadSide::Left)},
      right{formation.GetEdge(roadCentre, RoadSide::Right)} {}

bool CKiriMori::Create(const CSpTopograph& ground) {
    profile.RemoveAll();
    const bool leftBuilt = CreateSide(ground, RoadSide::Left);
    profile.Reverse();
    profile.Add(centre);
    const bool rightBuilt = CreateSide(ground, RoadSide::Right);
    if (!leftBuilt || !rightBuilt) {
        return false;
    }
    profile.DelSamePoint();
    profile.StretchEnds(kOnLineDistance);
    fillRange = FindFillRange(ground);
    return true;
}

bool CKiriMori::CreateSide(const CSpTopograph& ground, RoadSide side) {
    RoadFlank& flank = FlankOn(side);
    profile.Add(flank.edge);
    const double groundY = ground.GetY(flank.edge.x);
    if (!isvalids(groundY)) {
        return false;
    }
    // A slope from so near the ground would not stop there: a cut would run on through the air, a fill into the soil.
    if (ground.IsOnLine(flank.edge, kDaylightTolerance)) {
        return true;
    }
    flank.kind = flank.edge.y < groundY ? SideKind::Cut : SideKind::Fill;
    return flank.kind == SideKind::Cut ? CreateHaido(ground, side) : CreateMorido(ground, side);
}

bool CKiriMori::CreateHaido(const CSpTopograph& ground, RoadSide side) {
    return CreateSlope(ground, side, slopeShape.cut.On(side), {ground.GetPolyArray().Bottom().y, ground.Top().y});
}

bool CKiriMori::CreateMorido(const CSpTopograph& ground, RoadSide side) {
    return CreateSlope(ground, side, slopeShape.fill.On(side), {ground.Bottom().y, kMaxCoordinate});
}

bool CKiriMori::CreateSlope(const CShape& ground, RoadSide side, const SlopeTiers& tiers, const ValueRange& band) {
    RoadFlank& flank = FlankOn(side);
    CDPoint end = flank.edge;
    int stepCount = 0;
    for (const CKiriMoriNoriKeijou& tier : tiers) {
        for (int i = 0; i < tier.repeatCount && band.low < end.y && end.y < band.high; ++i) {
            if (!tier.IsComplete() || stepCount >= SteppedSlope::kMaxSteps) {
                return false;
            }
            for (const CDPoint& step : tier.GetSteps(side)) {
                const std::optional<CDPoint> daylight = FindDaylight(ground, end, end + step);
                end = daylight.value_or(end + step);
                profile.Add(end);
                if (daylight) {
                    flank.daylight = end;
                    return true;
                }
                ++stepCount;
            }
        }
    }
    return false;
}

std::optional<ValueRange> CKiriMori::FindFillRange(const CShape& ground) const {
    const bool fillsLeft = left.kind == SideKind::Fill;
    const bool fillsRight = right.kind == SideKind::Fill;
    if (!fillsLeft && !fillsRight) {
        return std::nullopt;
    }
    return ValueRange{fillsLeft ? profile.Left().x : FindEndOfFill(ground, right, left),
                      fillsRight ? profile.Right().x : FindEndOfFill(ground, left, right)};
}

double CKiriMori::FindEndOfFill(const CShape& ground, const RoadFlank& filled, const RoadFlank& other) const {
    for (const CDPoint& edge : {other.edge, filled.edge}) {
        if (const std::optional<CDPoint> crossing = ground.CheckCross(centre, edge)) {
            return crossing->x;
        }
    }
    return other.edge.x;
}
