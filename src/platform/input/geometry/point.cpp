#include "platform/input/geometry/point.h"

#include <algorithm>

#include "platform/base/archive.h"

void CDPoint::Serialize(CArchive& ar) {
    ar.Exchange(x, y, flag);
    const auto isSound = [](double value) { return !isvalids(value) || std::abs(value) <= kMaxCoordinate; };
    ar.Require(ar.IsStoring() || (isSound(x) && isSound(y)), "座標が範囲外です");
}

void Include(std::optional<ValueRange>& range, double value) {
    range = range ? ValueRange{std::min(range->low, value), std::max(range->high, value)} : ValueRange{value, value};
}

std::optional<ValueRange> Point2DArray::GetRangeY() const {
    std::optional<ValueRange> range;
    for (const Point2D& point : *this) {
        if (point.IsDefined()) {
            Include(range, point.y);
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
    return ValueRange::Between(bound1, bound2).Contains(value, tolerance);
}
