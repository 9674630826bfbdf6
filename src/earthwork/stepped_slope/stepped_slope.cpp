#include "earthwork/stepped_slope/stepped_slope.h"

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/input/shapes/shape.h"

std::optional<StepCount> SteppedSlope::CountSteps(double climb) const {
    StepCount steps;
    double climbed = 0.0;
    // Without the allowance, a rounding error in `climb` would add a whole berm.
    while (climbed < climb - kRoundOff) {
        if (steps.slopes + steps.berms == kMaxSteps) {
            return std::nullopt;
        }
        const bool slopeIsNext = steps.slopes == steps.berms;
        climbed += slopeIsNext ? height : BermStep(1.0).y;
        ++(slopeIsNext ? steps.slopes : steps.berms);
    }
    if (const double overshoot = climbed - climb; overshoot > kRoundOff) {
        // A partial berm, too, is shortened by the gradient of the slopes. Stored designs rely on that.
        const bool endsOnSlope = steps.slopes > steps.berms;
        steps.tail = (endsOnSlope ? gradient * height : bermWidth) - overshoot * gradient;
        --(endsOnSlope ? steps.slopes : steps.berms);
    }
    return steps;
}

double SteppedSlope::GetRun(const StepCount& steps) const {
    return steps.slopes * gradient * height + steps.berms * bermWidth + steps.tail.value_or(0.0);
}

bool IsOverGround(const CShape& ground, double x) {
    const std::optional<ValueRange> range = ground.GetShapeRange();
    return range && range->Contains(x, kOnLineDistance);
}

std::optional<CDPoint> FindDaylight(const CShape& ground, const CDPoint& from, const CDPoint& to) {
    const std::optional<CDPoint> crossing = ground.GetCrossPoint(from, to, kDaylightTolerance);
    return crossing && Hypot(from, *crossing) > kDaylightTolerance ? crossing : std::nullopt;
}

std::optional<CDPoint> FindDaylightAtCorner(const CShape& ground, const CShape& profile, double direction) {
    CShape steps(profile.GetPoints());
    steps.DelSamePoint();
    CShape meetings;
    for (int i = 0; i < steps.GetSegmentCount(); ++i) {
        const Segment step = steps.GetSegment(i);
        for (const CDPoint& point : ground.GetCrossPointList(step.from, step.to)) {
            meetings.Add(point);
        }
    }
    meetings.SortX(direction < 0);
    meetings.DelSamePoint();
    if (meetings.GetSize() < 2) {
        return std::nullopt;
    }
    const CDPoint& start = profile.GetAt(0);
    const CDPoint& found = meetings.GetAt(meetings.GetAt(0) == start ? 1 : 0);
    return found.x != start.x ? std::optional(found) : std::nullopt;
}

void ExchangeBermGradient(CArchive& ar, double& gradient) {
    constexpr int kFirstVersionWithBermGradient = 103;
    ar.Exchange(gradient);
    if (ar.IsLoading() && QuillonGetDocVer() < kFirstVersionWithBermGradient) {
        gradient = kNotSet;
    }
}
