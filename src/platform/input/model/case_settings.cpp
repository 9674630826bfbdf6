#include "platform/input/model/case_settings.h"

#include <cmath>

#include "platform/input/geometry/stored_range.h"
#include "platform/input/shapes/slide_face.h"

void ReservoirSetting::Serialize(CArchive& ar) {
    ar.ExchangeCode(method, ReservoirMethod::None, ReservoirMethod::ReviseUBFilldam);
    ExchangeWithin(ar, stored_range::kSigned, level);
}

std::optional<CrackLine> Crack::Locate(const CShape& ground, const CSlideLine& slipSurface) const {
    if (!AllSet(x, dip)) {
        return std::nullopt;
    }
    const CDPoint top(x, ground.GetY(x));
    const CDPoint below(x, slipSurface.GetMinY(x));
    if (!top.IsValidPoint() || !below.IsValidPoint() || top.y - below.y < kSamePointDistance) {
        return std::nullopt;
    }
    const bool levelEnds = std::abs(slipSurface.Right().y - slipSurface.Left().y) < kOnLineDistance;
    const bool risesToRight =
        levelEnds && !slipSurface.HasFixedDirection() ? ground.IsRightUpper() : slipSurface.IsRightUpper();
    if (dip >= 90.0) {
        return CrackLine{top, below, risesToRight};
    }
    const double direction = risesToRight ? 180.0 + dip : 360.0 - dip;
    const std::optional<CDPoint> bottom = slipSurface.GetCrossPoint(top, direction, kRoundOff);
    return bottom ? std::optional(CrackLine{top, *bottom, risesToRight}) : std::nullopt;
}

void Crack::Serialize(CArchive& ar) {
    ExchangeWithin(ar, stored_range::kSigned, x);
    ExchangeWithin(ar, stored_range::kAcuteAngle, dip);
    ExchangeWithin(ar, stored_range::kNotNegative, waterDepth);
}

int SearchAxis::GetCount() const {
    constexpr double kMostValues = 1e6;
    if (!(pitch > 0.0 && last >= first)) {
        return 0;
    }
    const double count = std::floor((last - first) / pitch + kRoundOff) + 1.0;
    return count <= kMostValues ? static_cast<int>(count) : 0;
}

bool CircleSearchSetting::IsValid() const {
    const double circles = static_cast<double>(centreX.GetCount()) * centreY.GetCount() * radius.GetCount();
    return AllSet(centreX.first, centreY.first) && radius.first > 0.0 && circles >= 1.0 && circles <= kMaxCircles;
}

void CircleSearchSetting::Serialize(CArchive& ar) {
    for (SearchAxis* axis : {&centreX, &centreY, &radius}) {
        ExchangeWithin(ar, stored_range::kSigned, axis->first, axis->last, axis->pitch);
    }
    ar.Require(ar.IsStoring() || IsValid(), "円弧の探索範囲が正しくありません");
}
