#include "earthwork/soil_removal/haido.h"

#include <algorithm>
#include <cmath>

bool CHaido::Create(const CShape& ground, const CSpSlideFace& slipSurface) {
    const double direction = slipSurface.IsRightUpper() ? 1.0 : -1.0;
    const CShape uphill = OrientUphill(ground, direction);
    profile.RemoveAll();
    const bool built = slope.designation == Designation::Daylight ? CreateHaidoNoriKata(uphill, direction)
                                                                  : CreateHaidoKimenHaba(uphill, direction);
    if (built) {
        profile.StretchEnds(kOnLineDistance);
    }
    return built;
}

bool CHaido::CreateHaidoNoriKata(const CShape& ground, double direction) {
    const CDPoint shoulder = slope.daylight;
    const double baseX = FindBaseX(ground, direction);
    if (!isvalids(baseX) || slope.flatElevation >= shoulder.y) {
        return false;
    }
    const std::optional<StepCount> steps = slope.CountSteps(shoulder.y - slope.flatElevation);
    if (!steps) {
        return false;
    }
    slope.flatWidth = std::abs(shoulder.x - baseX) - slope.GetRun(*steps);

    profile.Add(baseX, slope.flatElevation);
    if (slope.flatWidth != 0.0) {
        profile.Add(baseX + direction * slope.flatWidth, slope.flatElevation);
    }
    for (int i = 0; i < steps->slopes + steps->berms; ++i) {
        profile.Add(ProfileEnd() + (i % 2 == 0 ? slope.SlopeStep(direction) : slope.BermStep(direction)));
    }
    const bool withinSection =
        std::ranges::all_of(profile.GetPoints(), [&](const CDPoint& point) { return IsOverGround(ground, point.x); });
    if (steps->tail) {
        profile.Add(shoulder);
    }
    return withinSection;
}

double CHaido::FindBaseX(const CShape& ground, double direction) const {
    const std::vector<double> crossings = ground.GetAllX(slope.flatElevation);
    if (crossings.size() == 1) {
        return crossings.front();
    }
    double nearest = kNotSet;
    for (const double x : crossings) {
        const bool belowShoulder = direction * (slope.daylight.x - x) > 0;
        if (belowShoulder && (!isvalids(nearest) || direction * (x - nearest) > 0)) {
            nearest = x;
        }
    }
    return nearest;
}

bool CHaido::CreateHaidoKimenHaba(const CShape& ground, double direction) {
    const CDPoint start(isvalids(slope.flatX) ? slope.flatX : ground.GetX(slope.flatElevation), slope.flatElevation);
    if (!start.IsValidPoint()) {
        return false;
    }
    profile.Add(start);
    if (slope.flatWidth != 0.0 && StepMeetsGround(ground, {direction * slope.flatWidth, 0.0})) {
        return true;
    }
    const double top = ground.Top().y;
    while (ProfileEnd().y < top && IsOverGround(ground, ProfileEnd().x)) {
        if (slope.IsLevel() || profile.GetSize() > SteppedSlope::kMaxSteps) {
            return false;
        }
        if (StepMeetsGround(ground, slope.SlopeStep(direction)) || StepMeetsGround(ground, slope.BermStep(direction))) {
            return true;
        }
    }
    const std::optional<CDPoint> shoulder = FindDaylightAtCorner(ground, profile, direction);
    if (shoulder) {
        slope.daylight = *shoulder;
        profile.SetPoints({start, *shoulder});
    }
    return shoulder.has_value();
}

bool CHaido::StepMeetsGround(const CShape& ground, const CDPoint& step) {
    const CDPoint from = ProfileEnd();
    const std::optional<CDPoint> shoulder = FindDaylight(ground, from, from + step);
    profile.Add(shoulder.value_or(from + step));
    if (shoulder) {
        slope.daylight = *shoulder;
    }
    return shoulder.has_value();
}
