/*
 * Turns a tier into offsets for building a slope, and stores the tiers of cut and fill. A record
 * holds the cut before the fill, the left side before the right, and the tiers from the road
 * outward; this order is the stored format.
 */
#include "earthwork/road/slope_shape.h"

#include "earthwork/stepped_slope/stepped_slope.h"
#include "platform/base/archive.h"

namespace {

void SerializePair(CArchive& ar, SlopePair& slopes, SlopeDirection otherDirection) {
    for (SlopeTiers* tiers : {&slopes.left, &slopes.right}) {
        for (CKiriMoriNoriKeijou& tier : *tiers) {
            tier.Serialize(ar, otherDirection);
        }
    }
}

}  // namespace

std::array<CDPoint, 2> CKiriMoriNoriKeijou::GetSteps(RoadSide side) const {
    const double outward = static_cast<int>(side);
    const double upward = direction == SlopeDirection::Rising ? 1.0 : -1.0;
    // On the left, the usual fill (1:1.5, height 5, berm 1.5, level) gives (-7.5, -5) and (-1.5,
    // 0). Unset values are not caught here.
    return {CDPoint(outward * gradient * height, upward * height),
            CDPoint(outward * bermWidth, upward * bermWidth * bermCrossFall / 100.0)};
}

void CKiriMoriNoriKeijou::Serialize(CArchive& ar, SlopeDirection otherDirection) {
    ar.Exchange(gradient, height, bermWidth);
    ExchangeBermGradient(ar, bermCrossFall);
    ar.Exchange(repeatCount);
    ar.ExchangeCode(direction, SlopeDirection::Falling, SlopeDirection::Rising, otherDirection);
}

SlopePair::SlopePair(const CKiriMoriNoriKeijou& firstTier) {
    // Its count stays 0 and its dimensions stay unset; only the direction is taken over.
    const CKiriMoriNoriKeijou unused{.direction = firstTier.direction};
    left = right = {firstTier, unused, unused};
}

void SlopeShape::Serialize(CArchive& ar) {
    // In a stored record only the code 1 makes a cut rise, and only 0 makes a fill fall.
    SerializePair(ar, cut, SlopeDirection::Falling);
    SerializePair(ar, fill, SlopeDirection::Rising);
}
