#pragma once

#include "platform/base/not_set.h"
#include "platform/input/shapes/strength_type.h"

class CSpSlideFace;

/// A circular slip surface: the lower arc of a circle between the two places where it meets the ground.
struct SlipCircle {
    double centreX = kNotSet;
    double centreY = kNotSet;
    double radius = kNotSet;
    double leftX = kNotSet;
    double rightX = kNotSet;

    /// The arc as a slip surface whose every part has the strength of one type.
    CSpSlideFace ToSlideFace(StrengthType strength = StrengthType::Stratum) const;

    bool operator==(const SlipCircle&) const = default;
};
