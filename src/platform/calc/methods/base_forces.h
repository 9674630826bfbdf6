#pragma once

#include "platform/calc/slices/sliding_mass.h"

/// What a horizontal force in the direction of sliding adds to T. On an arc it drives by its moment about the centre,
/// H·h/r with h its depth below the centre; `moment` is the force times its height above the base.
inline double DrivingOfHorizontal(const SliceBody& slice, double force, double moment) {
    return force * slice.cosAlpha - (slice.IsOnArc() && moment != 0.0 ? moment / slice.arcRadius : 0.0);
}

/// T of the weight and the loads, along the base.
inline double StaticDriving(const SliceBody& slice, const SliceLoad& load) {
    return (slice.weight + load.down) * slice.sinAlpha + DrivingOfHorizontal(slice, load.horizontal, load.moment);
}

/// Te of the inertia Kh·W, which acts at the centre of gravity.
inline double SeismicDriving(const SliceBody& slice, double kh) {
    return DrivingOfHorizontal(slice, kh * slice.InertialWeight(), kh * slice.InertialMoment());
}

/// c·b + (W - u·b)·tanφ: the strength of a base whose normal force follows from the balance of vertical forces.
inline double StrengthUnder(const SliceBody& slice, double verticalForce, double porePressure) {
    const double effective = verticalForce - porePressure * slice.Width();
    return slice.cohesion * slice.length * slice.cosAlpha + (effective > 0.0 ? effective * slice.tanPhi : 0.0);
}
