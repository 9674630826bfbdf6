/*
 * Scales a step's displacement to the shape of the moving mass.
 */
#include "newmark/dialog/moving_mass.h"

double MovingMass::Displacement(const DatNewmark& step) const {
    return step.GetDisplacement(circular ? radius : 1.0);
}

// A unit displacement of 0.2 with a = 0.5 and radius 10 gives 0.2 / 0.5 * 10 = 4; the test on a
// prevents a division by zero.
double MovingMass::ArcDisplacement(const DatNewmark& step, const std::optional<ArcPart>& arc) {
    return arc && arc->a != 0.0 ? step.GetDisplacement(1.0) / arc->a * arc->radius : kNotSet;
}
