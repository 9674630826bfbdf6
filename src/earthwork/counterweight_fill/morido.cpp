/*
 * Builds a fill's surface line in `profile`, either up from a given toe or down from a given
 * crest, over ground turned to run uphill. Both ways check the corners against the ground, and
 * only a line that passes is stretched at its ends.
 */
#include "earthwork/counterweight_fill/morido.h"

#include "common/study/slope_geometry.h"

bool CMorido::Create(const CShape& ground, const CSpSlideFace& slipSurface) {
    const double direction = UpslopeOf(slipSurface);
    const CShape uphill = OrientTowards(ground, direction);
    profile.RemoveAll();
    const bool built = slope.designation == Designation::Daylight ? CreateMoridoNoriJiri(uphill, direction)
                                                                  : CreateMoridoTenbaHaba(uphill, direction);
    if (built) {
        profile.StretchEnds(kOnLineDistance);
    }
    return built;
}

bool CMorido::CreateMoridoNoriJiri(const CShape& ground, double direction) {
    // Cleared first, so that no earlier width survives the returns below.
    slope.flatWidth = kNotSet;
    const CDPoint toe = slope.daylight;
    const double crestEndX = FindFlatStartX(ground, direction);
    if (!isvalids(crestEndX) || slope.flatElevation < toe.y) {
        return false;
    }
    const std::optional<StepCount> steps = slope.CountSteps(slope.flatElevation - toe.y);
    if (!steps) {
        return false;
    }
    profile.Add(toe);
    if (ClimbMeetsGround(ground, direction, steps->slopes + steps->berms)) {
        // The toe and the meeting point are left out of the check.
        return CornersStandOn(ground, 1, profile.GetSize() - 1);
    }

    const double run = slope.GetRun(*steps);
    // With the toe at x = 10, the crest end at 40 and a run of 18, the width is 12 and the crest
    // spans 28 to 40.
    slope.flatWidth = std::abs(crestEndX - toe.x) - run;
    if (steps->tail && *steps->tail >= 0.0) {
        profile.Add(toe.x + direction * run, slope.flatElevation);
    }
    // A zero width would repeat the corner before it.
    if (slope.flatWidth != 0.0) {
        profile.Add(toe.x + direction * (run + slope.flatWidth), slope.flatElevation);
    }
    return CornersStandOn(ground, 1, profile.GetSize());
}

bool CMorido::ClimbMeetsGround(const CShape& ground, double direction, int steps) {
    for (int i = 0; i < steps; ++i) {
        const CDPoint from = ProfileEnd();
        const CDPoint to = from + slope.Step(i, direction);
        // A step that starts on the ground could be found to meet it right there, so only one that
        // starts above it is tested.
        const bool startsInTheAir = i > 0 && from.y > ground.GetY(from.x) + kRoundOff;
        const std::optional<CDPoint> meeting = startsInTheAir ? FindDaylight(ground, from, to) : std::nullopt;
        profile.Add(meeting.value_or(to));
        if (meeting) {
            return true;
        }
    }
    return false;
}

bool CMorido::CreateMoridoTenbaHaba(const CShape& ground, double direction) {
    slope.daylight = {};
    const double elevation = slope.flatElevation;
    // The downhill side is the left when the ground climbs to the right, hence the smallest x
    // there.
    const double outermostX = direction > 0 ? ground.GetMinX(elevation) : ground.GetMaxX(elevation);
    const CDPoint start(SetOr(slope.flatX, outermostX), elevation);
    const int firstStepCorner = slope.flatWidth != 0.0 ? 2 : 1;
    return StepFromFlat(ground, start, direction, Sense::Down) &&
           CornersStandOn(ground, firstStepCorner, profile.GetSize() - 1);
}

bool CMorido::GetMoridoPointValidity(const CShape& ground, const CDPoint& point) {
    // The extent is tested first, so GetY is asked only within it.
    return IsOverGround(ground, point.x) && point.y - ground.GetY(point.x) >= -kOnLineDistance;
}

bool CMorido::CornersStandOn(const CShape& ground, int first, int end) const {
    for (int i = first; i < end; ++i) {
        if (!GetMoridoPointValidity(ground, profile.GetAt(i))) {
            return false;
        }
    }
    return true;
}
