#pragma once

#include <array>

#include "platform/input/geometry/point.h"

/// A side of the road. The value is the sign of x on the way outward.
enum class RoadSide { Left = -1, Right = 1 };

/// Which way a slope goes as it leaves the road.
enum class SlopeDirection { Falling = 0, Rising = 1 };

/// One tier of a road's slope: a slope face and the berm after it, repeated. Lengths are in metres.
struct CKiriMoriNoriKeijou {
    double gradient = kNotSet;  ///< The n of 1:n: the run of a face per metre of its height.
    double height = kNotSet;    ///< Of one face.
    double bermWidth = kNotSet;
    double bermCrossFall = kNotSet;  ///< Percent; positive when the berm goes the way of the faces.
    int repeatCount = 0;             ///< The tier has at most so many faces.
    SlopeDirection direction = SlopeDirection::Falling;

    bool IsComplete() const { return AllSet(gradient, height, bermWidth, bermCrossFall); }
    /// The offsets of one face and of its berm, away from the road.
    std::array<CDPoint, 2> GetSteps(RoadSide side) const;

    /// A stored direction that is neither code loads as `otherDirection`.
    void Serialize(CArchive& ar, SlopeDirection otherDirection);

    bool operator==(const CKiriMoriNoriKeijou&) const = default;
};

/// The tiers of one slope, from the road outward.
using SlopeTiers = std::array<CKiriMoriNoriKeijou, 3>;

/// The slopes of one kind, cut or fill, for both sides of the road.
struct SlopePair {
    /// Both sides have this tier, and two unused ones of the same direction.
    explicit SlopePair(const CKiriMoriNoriKeijou& firstTier);

    const SlopeTiers& On(RoadSide side) const { return side == RoadSide::Left ? left : right; }

    SlopeTiers left;
    SlopeTiers right;

    bool operator==(const SlopePair&) const = default;
};

/// The slopes that lead from the edges of a road to the ground, whichever the ground calls for.
struct SlopeShape {
    static constexpr CKiriMoriNoriKeijou kUsualCut{1.0, 7.0, 1.5, 0.0, 10, SlopeDirection::Rising};
    static constexpr CKiriMoriNoriKeijou kUsualFill{1.5, 5.0, 1.5, 0.0, 10, SlopeDirection::Falling};

    SlopePair cut{kUsualCut};
    SlopePair fill{kUsualFill};

    void Serialize(CArchive& ar);

    bool operator==(const SlopeShape&) const = default;
};
