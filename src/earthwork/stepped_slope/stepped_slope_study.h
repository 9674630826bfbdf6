#pragma once

#include <vector>

#include "common/study/plan_base.h"
#include "common/study/sweep.h"
#include "earthwork/stepped_slope/stepped_slope.h"

/// The dimension that a study varies, in the order of the dialog's tabs.
enum class SweptDimension { FlatElevation, FlatWidth, SlopeHeight, SlopeGradient };

/// Which coordinate of the daylight point the user enters; the other is read from the ground.
enum class DaylightInput { None = -1, X = 0, Y = 1 };

/// The same for the start of the flat.
enum class FlatInput { Elevation = 0, X = 1 };

/// The conditions of a study that varies one dimension of a stepped slope.
///
/// The study of the flat's width starts from the flat and always finds the daylight point. The other three leave the
/// designation to the user and start the flat where its elevation meets the ground.
struct SteppedSlopeConditions {
    explicit SteppedSlopeConditions(SweptDimension dimension = SweptDimension::FlatElevation);

    SweptDimension swept;
    Sweep sweep;
    SteppedSlope slope;  ///< The dimensions that stay the same.
    DaylightInput daylightInput = DaylightInput::X;
    FlatInput flatInput = FlatInput::Elevation;

    bool IsDaylightGiven() const { return !SweepsWidth() && slope.designation == Designation::Daylight; }
    bool SweepsWidth() const { return swept == SweptDimension::FlatWidth; }

    /// The dimensions of the trial for one value of the sweep.
    SteppedSlope SlopeFor(double value) const;
    /// Whether the sweep can end and the user has entered every dimension that a trial needs.
    bool HasDimensions() const;
    /// Whether, besides, the point that places the earthwork has both its coordinates.
    bool IsComplete() const;

    // Parts of the stored records. An unknown code loads as its initial value.

    /// The designation, the daylight input and the daylight point.
    void SerializeDaylight(CArchive& ar);
    void SerializeFlatInput(CArchive& ar);
};

/// One trial of such a study. Its construction fills in the dimension that was not given.
struct SteppedSlopeTrial : CPlan {
    SteppedSlope slope;

protected:
    /// Which way the steps go from the flat: up in a cut, down in a fill.
    enum class Sense { Up = 1, Down = -1 };

    const CDPoint& ProfileEnd() const { return profile.GetPoints().back(); }

    /// The x at which the flat's elevation meets the ground: the only one, or else the nearest that lies towards
    /// `side` (+1 right, -1 left) of the daylight point. Not set when there is none.
    double FindFlatStartX(const CShape& ground, double side) const;

    /// Lays out the flat from `start` and then step after step until the ground is met, which gives the daylight point.
    /// The ground rises towards `direction`. False without a start, and when the steps never arrive.
    bool StepFromFlat(const CShape& ground, const CDPoint& start, double direction, Sense sense);

private:
    /// Adds a step to the profile, or as much of it as reaches the ground; true in that case, with the daylight set.
    bool StepMeetsGround(const CShape& ground, const CDPoint& step);
};

/// Such a study, up to the construction and calculation of its trials and its stored record.
template <class Trial>
class SteppedSlopeStudy : public Study<SteppedSlopeConditions, Trial> {
public:
    bool CheckInputData() const override { return this->conditions.IsComplete(); }

protected:
    explicit SteppedSlopeStudy(SweptDimension swept) { this->conditions = SteppedSlopeConditions(swept); }

    std::vector<Trial> MakeTrials() const override {
        std::vector<Trial> trials;
        for (const double value : this->conditions.sweep.Values()) {
            trials.emplace_back().slope = this->conditions.SlopeFor(value);
        }
        return trials;
    }
};
