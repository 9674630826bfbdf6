/*
 * Builds the profile of a soil removal, either back from a given shoulder or forward from a given
 * base. Both ways lay the points from the base uphill, with `direction` turning distances into
 * signed x. Create clears the old profile first, and stretches the ends only after a success.
 */
#include "earthwork/soil_removal/haido.h"

#include <algorithm>
#include <cmath>

#include "common/study/slope_geometry.h"

bool CHaido::Create(const CShape& ground, const CSpSlideFace& slipSurface) {
    const double direction = UpslopeOf(slipSurface);
    const CShape uphill = OrientTowards(ground, direction);
    profile.RemoveAll();
    const bool built = slope.designation == Designation::Daylight ? CreateHaidoNoriKata(uphill, direction)
                                                                  : CreateHaidoKimenHaba(uphill, direction);
    if (built) {
        profile.StretchEnds(kOnLineDistance);
    }
    return built;
}

bool CHaido::GetHaidoPointValidity(const CShape& ground, const CDPoint& point) {
    return IsOverGround(ground, point.x);
}

bool CHaido::CreateHaidoNoriKata(const CShape& ground, double direction) {
    const CDPoint shoulder = slope.daylight;
    const double baseX = FindFlatStartX(ground, -direction);
    // A base level with the shoulder or above it leaves no height to cut.
    if (!isvalids(baseX) || slope.flatElevation >= shoulder.y) {
        return false;
    }
    const std::optional<StepCount> steps = slope.CountSteps(shoulder.y - slope.flatElevation);
    if (!steps) {
        return false;
    }
    // The base takes what the steps leave over: with 30 from its start to the shoulder and a run
    // of 22, it is 8 wide.
    slope.flatWidth = std::abs(shoulder.x - baseX) - slope.GetRun(*steps);

    profile.Add(baseX, slope.flatElevation);
    // Without this test a zero width would add the same point twice.
    if (slope.flatWidth != 0.0) {
        profile.Add(baseX + direction * slope.flatWidth, slope.flatElevation);
    }
    // One index counts slopes and berms together.
    for (int i = 0; i < steps->slopes + steps->berms; ++i) {
        profile.Add(ProfileEnd() + slope.Step(i, direction));
    }
    const bool withinSection = std::ranges::all_of(
        profile.GetPoints(), [&](const CDPoint& point) { return GetHaidoPointValidity(ground, point); });
    if (steps->tail) {
        profile.Add(shoulder);
    }
    return withinSection;
}

bool CHaido::CreateHaidoKimenHaba(const CShape& ground, double direction) {
    // An unset flatX is replaced by the place where the ground has the base's elevation.
    const CDPoint start(SetOr(slope.flatX, ground.GetX(slope.flatElevation)), slope.flatElevation);
    return StepFromFlat(ground, start, direction, Sense::Up);
}
