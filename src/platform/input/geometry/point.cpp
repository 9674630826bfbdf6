#include "platform/input/geometry/point.h"

#include <algorithm>

#include "platform/base/archive.h"

void CDPoint::Serialize(CArchive& ar) {
    ar.Exchange(x, y, flag);
    const auto isSound = [](double value) { return !isvalids(value) || std::abs(value) <= kMaxCoordinate; };
    ar.Require(ar.IsStoring() || (isSound(x) && isSound(y)), "座標が範囲外です");
}

std::optional<ValueRange> Point2DArray::GetRangeY() const {
    std::optional<ValueRange> range;
    for (const Point2D& point : *this) {
        if (point.IsDefined()) {
            range = range ? ValueRange{std::min(range->low, point.y), std::max(range->high, point.y)}
                          : ValueRange{point.y, point.y};
        }
    }
    return range;
}

CDPoint StretchPrimitive(const CDPoint& from, const CDPoint& to, double length) {
    const double distance = Hypot(from, to);
    if (distance < kRoundOff || !from.IsValidPoint() || !to.IsValidPoint()) {
        return to;
    }
    return to + (to - from) * (length / distance);
}

bool IsRangeValue(double value, double bound1, double bound2, double tolerance) {
    return ValueRange{std::min(bound1, bound2), std::max(bound1, bound2)}.Contains(value, tolerance);
}
