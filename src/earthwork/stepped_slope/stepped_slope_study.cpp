#include "earthwork/stepped_slope/stepped_slope_study.h"

#include "platform/base/archive.h"
#include "platform/base/document_version.h"

namespace {

constexpr int kFirstVersionWithBermGradient = 103;

}  // namespace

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

bool SteppedSlopeConditions::IsComplete() const {
    const SteppedSlope trial = SlopeFor(sweep.start);
    const bool hasSteps = AllSet(trial.gradient, trial.height, trial.bermWidth, trial.bermGradient);
    const bool hasFlat = isvalids(trial.flatElevation) && (!SweepsWidth() || isvalids(slope.flatX));
    const bool hasEnd = IsDaylightGiven() ? trial.daylight.IsValidPoint() : isvalids(trial.flatWidth);
    return sweep.IsUsable() && hasSteps && hasFlat && hasEnd;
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

void SteppedSlopeConditions::SerializeBermGradient(CArchive& ar) {
    ar.Exchange(slope.bermGradient);
    if (ar.IsLoading() && QuillonGetDocVer() < kFirstVersionWithBermGradient) {
        slope.bermGradient = kNotSet;
    }
}
