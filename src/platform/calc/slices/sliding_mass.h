#pragma once

#include <optional>
#include <vector>

#include "platform/input/geometry/point.h"
#include "platform/input/shapes/strength_type.h"

/// The circle on which an arc lies.
struct Circle {
    Point2D centre;
    double radius = 0.0;

    /// The elevation of the lower half at x.
    double LowerY(double x) const {
        const double square = (radius - (x - centre.x)) * (radius + (x - centre.x));
        return centre.y - std::sqrt(square > 0.0 ? square : 0.0);
    }

    bool operator==(const Circle& other) const {
        return centre.x == other.centre.x && centre.y == other.centre.y && radius == other.radius;
    }
};

/// What the loads put on one slice, in kN/m.
struct SliceLoad {
    double down = 0.0;        ///< P
    double horizontal = 0.0;  ///< In the direction of sliding.
    double moment = 0.0;      ///< The horizontal force times its height above the middle of the base.
};

/// What the stability methods need to know of one slice. Lengths are in m, forces in kN per metre of slope.
struct SliceBody {
    double leftX = 0.0;
    double rightX = 0.0;
    double leftBaseY = 0.0;
    double rightBaseY = 0.0;
    Point2D baseMiddle;  ///< The middle of the base, on the arc where the base is one.

    double length = 0.0;    ///< l, along the base.
    double sinAlpha = 0.0;  ///< α is the dip of the base, positive where it falls in the direction of sliding.
    double cosAlpha = 1.0;
    double arcRadius = 0.0;  ///< 0 on a straight base.

    double area = 0.0;
    double weight = 0.0;        ///< W, the total weight of the soil.
    double weightMoment = 0.0;  ///< W times the height of its centre of gravity above the middle of the base.
    /// The part of W that is a force without inertia, and its moment as weightMoment has it: the water that stands on
    /// the slice, or, less than 0, the buoyancy that a submerged weight leaves out. An earthquake moves the rest.
    double weightWithoutInertia = 0.0;
    double weightWithoutInertiaMoment = 0.0;
    double porePressure = 0.0;  ///< u (kN/m2), the mean over the base.
    SliceLoad normalLoad;
    SliceLoad seismicLoad;

    double cohesion = 0.0;  ///< c (kN/m2)
    double tanPhi = 0.0;
    StrengthType strengthType = StrengthType::Stratum;
    bool onCrack = false;  ///< The base is the wall of an inclined crack, which bears nothing.

    std::size_t strip = 0;  ///< The strip of the section in which the slice stands.

    double Width() const { return rightX - leftX; }
    /// The weight on which Kh acts, and its moment.
    double InertialWeight() const { return weight - weightWithoutInertia; }
    double InertialMoment() const { return weightMoment - weightWithoutInertiaMoment; }
    const SliceLoad& LoadUnder(bool quake) const { return quake ? seismicLoad : normalLoad; }
    bool IsOnArc() const { return arcRadius > 0.0; }
};

/// The soil above one slip surface, divided into slices from left to right.
struct SlidingMass {
    std::vector<SliceBody> slices;
    bool risesToRight = false;         ///< The head is on the right, and the mass slides to the left.
    double crackThrust = 0.0;          ///< The horizontal push of the water in the crack (kN/m).
    double crackUplift = 0.0;          ///< Its upward push, where the crack is inclined.
    std::optional<Circle> mainCircle;  ///< That of the slip surface's widest arc.
    bool chordsOfMainCircle = false;   ///< Every base but the wall of a crack is a chord of mainCircle.
};
