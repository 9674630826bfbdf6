#include "earthwork/stepped_slope/stepped_slope_study.h"

#include "platform/base/archive.h"

SteppedSlopeConditions::SteppedSlopeConditions(SweptDimension dimension) : swept(dimension) {
    if (SweepsWidth()) {
        slope.designation = Designation::FlatWidth;
        daylightInput = DaylightInput::None;
    }
}

SteppedSlope SteppedSlopeConditions::SlopeFor(double value) const {
    SteppedSlope trial = slope;
    switch (swept) {
        case SweptDimension::FlatElevation: trial.flatElevation = value; break;
        case SweptDimension::FlatWidth: trial.flatWidth = value; break;
        case SweptDimension::SlopeHeight: trial.height = value; break;
        case SweptDimension::SlopeGradient: trial.gradient = value; break;
    }
    if (SweepsWidth()) {
        trial.designation = Designation::FlatWidth;
        trial.daylight = {};
    }
    if (!SweepsWidth() || flatInput == FlatInput::Elevation) {
        trial.flatX = kNotSet;
    }
    return trial;
}

bool SteppedSlopeConditions::HasDimensions() const {
    const SteppedSlope trial = SlopeFor(sweep.start);
    const bool hasSteps = AllSet(trial.gradient, trial.height, trial.bermWidth, trial.bermGradient);
    const bool hasFlat = isvalids(SweepsWidth() && flatInput == FlatInput::X ? trial.flatX : trial.flatElevation);
    return sweep.IsUsable() && hasSteps && hasFlat && (IsDaylightGiven() || isvalids(trial.flatWidth));
}

bool SteppedSlopeConditions::IsComplete() const {
    if (SweepsWidth()) {
        return HasDimensions() && AllSet(slope.flatX, slope.flatElevation);
    }
    return HasDimensions() && (!IsDaylightGiven() || slope.daylight.IsValidPoint());
}

void SteppedSlopeConditions::SerializeDaylight(CArchive& ar) {
    const SteppedSlopeConditions initial(swept);
    ar.ExchangeCode(slope.designation, Designation::Daylight, Designation::FlatWidth, initial.slope.designation);
    ar.ExchangeCode(daylightInput, DaylightInput::X, DaylightInput::Y, initial.daylightInput);
    ar.Exchange(slope.daylight.x, slope.daylight.y);
}

void SteppedSlopeConditions::SerializeFlatInput(CArchive& ar) {
    ar.ExchangeCode(flatInput, FlatInput::Elevation, FlatInput::X, FlatInput::Elevation);
}

double SteppedSlopeTrial::FindFlatStartX(const CShape& ground, double side) const {
    const std::vector<double> crossings = ground.GetAllX(slope.flatElevation);
    if (crossings.size() == 1) {
        return crossings.front();
    }
    double nearest = kNotSet;
    for (const double x : crossings) {
        const bool onThatSide = side * (x - slope.daylight.x) > 0;
        if (onThatSide && (!isvalids(nearest) || side * (nearest - x) > 0)) {
            nearest = x;
        }
    }
    return nearest;
}

bool SteppedSlopeTrial::StepFromFlat(const CShape& ground, const CDPoint& start, double direction, Sense sense) {
    if (!start.IsValidPoint()) {
        return false;
    }
    const double sign = static_cast<int>(sense);
    profile.Add(start);
    if (slope.flatWidth != 0.0 && StepMeetsGround(ground, {sign * direction * slope.flatWidth, 0.0})) {
        return true;
    }
    const double farthestY = (sense == Sense::Up ? ground.Top() : ground.Bottom()).y;
    while (sign * (farthestY - ProfileEnd().y) > 0 && IsOverGround(ground, ProfileEnd().x)) {
        if (slope.IsLevel() || profile.GetSize() > SteppedSlope::kMaxSteps) {
            return false;
        }
        if (StepMeetsGround(ground, slope.SlopeStep(direction) * sign) ||
            StepMeetsGround(ground, slope.BermStep(direction) * sign)) {
            return true;
        }
    }
    const std::optional<CDPoint> daylight = FindDaylightAtCorner(ground, profile, sign * direction);
    if (daylight) {
        slope.daylight = *daylight;
        profile.SetPoints({start, *daylight});
    }
    return daylight.has_value();
}

bool SteppedSlopeTrial::StepMeetsGround(const CShape& ground, const CDPoint& step) {
    const CDPoint from = ProfileEnd();
    const std::optional<CDPoint> daylight = FindDaylight(ground, from, from + step);
    profile.Add(daylight.value_or(from + step));
    if (daylight) {
        slope.daylight = *daylight;
    }
    return daylight.has_value();
}
