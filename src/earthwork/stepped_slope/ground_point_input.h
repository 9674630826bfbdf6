#pragma once

#include <optional>

#include "common/study_ui/study_page.h"

class CPlanBase;

/// The two fields of a point on the case's ground: the user enters one coordinate, and the other fills itself.
///
/// The fields are not bound, because the derived coordinate must keep its full precision. Rounded to the millimetre,
/// the point could lie above the ground, and a level cut from it would end where it enters the slope.
class GroundPointInput {
public:
    enum class Axis { X, Y };

    /// The study gives the ground; `x` and `y` are among its conditions.
    GroundPointInput(const CPlanBase& study, double& x, double& y);

    /// Reads the other coordinate from the ground (not set where there is none) and shows both.
    void ShowDerivedFrom(Axis given);
    /// Enables the field of that coordinate only, or neither.
    void Enable(std::optional<Axis> given);

    /// Rounds the derived coordinate half up to its shown decimals, whatever the program's rounding settings are.
    bool roundsDerived = false;

    ui::NumberField xField{kCoordinateField.format};
    ui::NumberField yField{kCoordinateField.format};

private:
    void OnEntry(Axis given);
    void DeriveFrom(Axis given);

    const CPlanBase& m_study;
    double& m_x;
    double& m_y;
};
