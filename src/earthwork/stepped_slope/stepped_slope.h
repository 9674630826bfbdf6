#pragma once

#include <optional>

#include "platform/input/geometry/point.h"

class CShape;

/// Which end of a stepped slope the user fixes. The other one follows from the construction.
enum class Designation {
    Daylight = 0,   ///< The point where the steps meet the ground; the width of the flat follows.
    FlatWidth = 1,  ///< The width of the flat; the daylight point follows.
};

/// How many steps climb a given height: whole slopes and berms in turn, a slope first, and the rest of one more step.
struct StepCount {
    int slopes = 0;
    int berms = 0;
    std::optional<double> tail = {};  ///< The horizontal length of a partial last step.
};

/// The dimensions, in metres, of an earthwork that consists of a flat and of slopes that alternate with berms. In a
/// soil removal the flat is the base and the steps climb to the shoulder; in a fill the flat is the crest and the steps
/// descend to the toe.
struct SteppedSlope {
    /// A construction that has not arrived after so many steps never will, or is no earthwork.
    static constexpr int kMaxSteps = 10'000;

    double gradient = kNotSet;  ///< The n of 1:n: the run of a slope per metre of its height.
    double height = kNotSet;    ///< Of one slope.
    double bermWidth = kNotSet;
    double bermGradient = kNotSet;  ///< Percent; positive when the berm rises with the slopes.
    double flatElevation = kNotSet;
    double flatX = kNotSet;  ///< Where the flat starts. Not set: where its elevation meets the ground.
    double flatWidth = kNotSet;
    CDPoint daylight = {};  ///< The shoulder of a cut, the toe of a fill.
    Designation designation = Designation::Daylight;

    /// The offsets of one slope and of one berm, when they climb towards `direction` (+1 right, -1 left).
    CDPoint SlopeStep(double direction) const { return {direction * gradient * height, height}; }
    CDPoint BermStep(double direction) const { return {direction * bermWidth, bermWidth * bermGradient / 100.0}; }
    /// Slopes and berms alternate, and step 0 is a slope.
    CDPoint Step(int index, double direction) const {
        return index % 2 == 0 ? SlopeStep(direction) : BermStep(direction);
    }
    bool IsLevel() const { return height == 0.0 && BermStep(1.0).y == 0.0; }

    /// Empty when the steps never climb that high.
    std::optional<StepCount> CountSteps(double climb) const;
    /// The horizontal length of those steps.
    double GetRun(const StepCount& steps) const;
};

/// Whether x lies over the ground, give or take a millimetre.
bool IsOverGround(const CShape& ground, double x);

/// A step that comes this near (m) to the ground meets it, and one that starts this near starts on it.
inline constexpr double kDaylightTolerance = 0.0005;

/// Where a step from `from` to `to` meets the ground; empty when it does not, or only at its start.
std::optional<CDPoint> FindDaylight(const CShape& ground, const CDPoint& from, const CDPoint& to);

/// For steps that passed through the ground only at their own corners: of the points other than its start at which
/// `profile` meets the ground, the one that lies farthest back from `direction`. Empty unless there are two meetings
/// and that one has another x than the start.
std::optional<CDPoint> FindDaylightAtCorner(const CShape& ground, const CShape& profile, double direction);

/// Stores or loads the gradient of a berm. Documents before version 103 hold no valid one, so it loads as not set.
void ExchangeBermGradient(CArchive& ar, double& gradient);
