#include "platform/input/shapes/shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/angle.h"
#include "platform/base/archive.h"

namespace {

constexpr ValueRange kEveryX{-kMaxCoordinate, kMaxCoordinate};

ValueRange Widened(ValueRange range, double margin) {
    return {range.low - margin, range.high + margin};
}

/// The point with the greatest key, the first on a tie; a point that is not set when there is no other.
template <class Key>
CDPoint Greatest(const std::vector<CDPoint>& points, Key key) {
    CDPoint best;
    for (const CDPoint& point : points) {
        if (point.IsValidPoint() && (!best.IsValidPoint() || key(point) > key(best))) {
            best = point;
        }
    }
    return best;
}

/// The points by ascending key, those that are not set last.
template <class Key>
std::vector<CDPoint> Sorted(std::vector<CDPoint> points, Key key) {
    const auto notSet = std::ranges::stable_partition(points, &CDPoint::IsValidPoint).begin();
    std::ranges::stable_sort(points.begin(), notSet, {}, key);
    return points;
}

/// Orders points that lie on a segment from its start, and keeps one of each group of equal points.
void OrderAlong(const Segment& segment, std::vector<CDPoint>& points) {
    std::ranges::sort(points, {}, [&segment](const CDPoint& point) { return Hypot(segment.from, point); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

/// The point at `end`, moved by `length` away from the next point before `last` that differs from it.
template <class Iterator>
CDPoint MovedOutward(Iterator end, Iterator last, double length) {
    const Iterator inner = std::find_if(end, last, [end](const CDPoint& point) { return point != *end; });
    return inner == last ? *end : StretchPrimitive(*inner, *end, length);
}

}  // namespace

CShape::CShape(std::vector<CDPoint> points) {
    CShape::SetPoints(std::move(points));
}

std::unique_ptr<CShape> CShape::Copy() const {
    return std::make_unique<CShape>(*this);
}

std::vector<CDPoint> CShape::GetValidPoints() const {
    std::vector<CDPoint> points = m_points;
    std::erase_if(points, [](const CDPoint& point) { return !point.IsValidPoint(); });
    return points;
}

int CShape::GetSegmentCount() const {
    return GetSize() > 2 && IsClosed() ? GetSize() : std::max(GetSize() - 1, 0);
}

Segment CShape::GetSegment(int index) const {
    return {GetAt(index), GetAt(index + 1 < GetSize() ? index + 1 : 0), GetArcFromPointIndex(index)};
}

const CArc* CShape::GetArcFromPointIndex(int) const {
    return nullptr;
}

const CArc* CShape::GetArc(double x) const {
    for (int i = 0; i < GetSegmentCount(); ++i) {
        if (const Segment segment = GetSegment(i); segment.IsValid() && segment.GetRangeX().Contains(x)) {
            return segment.arc;
        }
    }
    return nullptr;
}

template <class Visit>
void CShape::VisitSegments(ValueRange range, Visit visit) const {
    int first = 0;
    int last = GetSize() == 1 ? 1 : GetSegmentCount();
    if (!IsClosed() && (m_stepsLeft == 0 || m_stepsRight == 0)) {
        const auto countWhile = [this](auto test) {
            return static_cast<int>(std::ranges::partition_point(m_points, test, &CDPoint::x) - m_points.begin());
        };
        const bool rightward = m_stepsLeft == 0;
        const int before = countWhile([&](double x) { return rightward ? x < range.low : x > range.high; });
        const int notBeyond = countWhile([&](double x) { return rightward ? x <= range.high : x >= range.low; });
        first = std::max(before - 1, 0);
        last = std::min(notBeyond, last);
    }
    for (int i = first; i < last; ++i) {
        const Segment segment = GetSegment(i);
        const ValueRange covered = segment.GetRangeX();
        if (covered.high >= range.low && covered.low <= range.high && segment.IsValid()) {
            visit(segment, i);
        }
    }
}

void CShape::CountStep(int index, int weight) {
    if (index >= 0 && index + 1 < GetSize()) {
        m_stepsRight += GetAt(index + 1).x > GetAt(index).x ? weight : 0;
        m_stepsLeft += GetAt(index + 1).x < GetAt(index).x ? weight : 0;
    }
}

void CShape::InsertAt(int index, const CDPoint& point) {
    if (index < 0 || index > GetSize()) {
        throw std::out_of_range("CShape::InsertAt");
    }
    CountStep(index - 1, -1);
    m_points.insert(m_points.begin() + index, point);
    CountStep(index - 1, 1);
    CountStep(index, 1);
}

void CShape::RemoveAt(int index) {
    if (index < 0 || index >= GetSize()) {
        throw std::out_of_range("CShape::RemoveAt");
    }
    CountStep(index - 1, -1);
    CountStep(index, -1);
    m_points.erase(m_points.begin() + index);
    CountStep(index - 1, 1);
}

void CShape::SetAt(int index, const CDPoint& point) {
    CDPoint& target = m_points.at(static_cast<std::size_t>(index));
    CountStep(index - 1, -1);
    CountStep(index, -1);
    target = point;
    CountStep(index - 1, 1);
    CountStep(index, 1);
}

void CShape::SetPoints(std::vector<CDPoint> points) {
    m_points = std::move(points);
    m_stepsRight = 0;
    m_stepsLeft = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CountStep(i, 1);
    }
}

void CShape::ShiftShape(double dx, double dy) {
    std::vector<CDPoint> moved = m_points;
    for (CDPoint& point : moved) {
        if (point.IsValidPoint()) {
            point.x += dx;
            point.y += dy;
        }
    }
    CShape::SetPoints(std::move(moved));
}

void CShape::RotateShape(double angle, double centreX, double centreY) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<CDPoint> turned = m_points;
    for (CDPoint& point : turned) {
        if (point.IsValidPoint()) {
            const double x = point.x - centreX;
            const double y = point.y - centreY;
            point.x = centreX + c * x - s * y;
            point.y = centreY + s * x + c * y;
        }
    }
    // The steps to the right and to the left are counted again: a turn may reverse some of them.
    CShape::SetPoints(std::move(turned));
}

void CShape::Reverse() {
    std::ranges::reverse(m_points);
    std::swap(m_stepsRight, m_stepsLeft);
}

void CShape::LeftToRight() {
    const auto first = std::ranges::find_if(m_points, &CDPoint::IsValidPoint);
    const auto last = std::ranges::find_if(m_points.rbegin(), m_points.rend(), &CDPoint::IsValidPoint);
    if (first != m_points.end() && first->x > last->x) {
        Reverse();
    }
}

void CShape::Sort(const CDPoint& reference) {
    SetPoints(Sorted(m_points, [&reference](const CDPoint& point) { return Hypot(reference, point); }));
}

void CShape::SortX(bool descending) {
    SetPoints(Sorted(m_points, [descending](const CDPoint& point) { return descending ? -point.x : point.x; }));
}

void CShape::SortY(bool descending) {
    SetPoints(Sorted(m_points, [descending](const CDPoint& point) { return descending ? -point.y : point.y; }));
}

int CShape::FindJustPoint(const CDPoint& point) const {
    const auto found = std::ranges::find(m_points, point);
    return found == m_points.end() ? -1 : static_cast<int>(found - m_points.begin());
}

void CShape::DelSamePoint(double tolerance) {
    for (int i = 1; i < GetSize();) {
        if (Hypot(GetAt(i - 1), GetAt(i)) < tolerance) {
            RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void CShape::StretchEnds(double length) {
    if (GetSize() < 2) {
        return;
    }
    const CDPoint first = MovedOutward(m_points.begin(), m_points.end(), length);
    const CDPoint last = MovedOutward(m_points.rbegin(), m_points.rend(), length);
    SetAt(0, first);
    SetAt(GetSize() - 1, last);
}

CDPoint CShape::Left() const {
    const CDPoint left = Greatest(m_points, [](const CDPoint& point) { return -point.x; });
    return Greatest(m_points,
                    [&left](const CDPoint& point) { return std::pair(point.x <= left.x + kRoundOff, point.y); });
}

CDPoint CShape::Right() const {
    const CDPoint right = Greatest(m_points, [](const CDPoint& point) { return point.x; });
    return Greatest(m_points,
                    [&right](const CDPoint& point) { return std::pair(point.x >= right.x - kRoundOff, point.y); });
}

CDPoint CShape::Top() const {
    return Greatest(m_points, [](const CDPoint& point) { return point.y; });
}

CDPoint CShape::Bottom() const {
    CDPoint bottom = Greatest(m_points, [](const CDPoint& point) { return -point.y; });
    VisitSegments(kEveryX, [&bottom](const Segment& segment, int) {
        if (segment.arc && segment.Bottom().y < bottom.y) {
            bottom = segment.Bottom();
        }
    });
    return bottom;
}

bool CShape::IsRightUpper() const {
    return Right().y > Left().y;
}

std::optional<ValueRange> CShape::GetShapeRange() const {
    const CDPoint left = Left();
    return left.IsValidPoint() ? std::optional(ValueRange{left.x, Right().x}) : std::nullopt;
}

double CShape::GetLength() const {
    double length = 0.0;
    VisitSegments(kEveryX, [&length](const Segment& segment, int) { length += segment.GetLength(); });
    return length;
}

std::optional<ValueRange> CShape::GetRangeYAt(double x) const {
    std::optional<ValueRange> range;
    VisitSegments(Widened({x, x}, kRoundOff), [&](const Segment& segment, int) {
        if (segment.GetRangeX().Length() <= kRoundOff) {
            Include(range, segment.from.y);
            Include(range, segment.to.y);
        } else {
            Include(range, segment.GetY(x));
        }
    });
    return range;
}

double CShape::GetMaxY(double x) const {
    const auto range = GetRangeYAt(x);
    return range ? range->high : kNotSet;
}

double CShape::GetMinY(double x) const {
    const auto range = GetRangeYAt(x);
    return range ? range->low : kNotSet;
}

std::optional<double> CShape::GetNextY(double x, int start) const {
    std::optional<double> y;
    VisitSegments(Widened({x, x}, kRoundOff), [&](const Segment& segment, int index) {
        if (!y && index >= start) {
            y = segment.GetY(x);
        }
    });
    return y;
}

std::vector<double> CShape::FindAllX(double y, int start) const {
    std::vector<double> xs;
    std::vector<CDPoint> crossings;
    VisitSegments(kEveryX, [&](const Segment& segment, int index) {
        if (index < start) {
            return;
        }
        const ValueRange across = Widened(segment.GetRangeX(), 1.0);
        crossings.clear();
        segment.AppendCrossings({across.low, y}, {across.high, y}, 0.0, crossings);
        OrderAlong(segment, crossings);
        for (const CDPoint& crossing : crossings) {
            xs.push_back(crossing.x);
        }
    });
    return xs;
}

std::optional<double> CShape::GetNextX(double y, int start) const {
    const std::vector<double> xs = FindAllX(y, start);
    return xs.empty() ? std::nullopt : std::optional(xs.front());
}

double CShape::GetX(double y) const {
    return GetNextX(y).value_or(kNotSet);
}

double CShape::GetX(double y, double x1, double x2) const {
    return GetShapePointRange(x1, x2).GetX(y);
}

std::vector<double> CShape::GetAllX(double y) const {
    std::vector<double> xs = FindAllX(y, 0);
    std::ranges::sort(xs);
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < kSamePointDistance; }),
             xs.end());
    return xs;
}

double CShape::GetMinX(double y) const {
    const std::vector<double> xs = GetAllX(y);
    return xs.empty() ? kNotSet : xs.front();
}

double CShape::GetMaxX(double y) const {
    const std::vector<double> xs = GetAllX(y);
    return xs.empty() ? kNotSet : xs.back();
}

double CShape::GetMinimumHeight(double leftX, double rightX) const {
    return GetShapePointRange(leftX, rightX).Bottom().y;
}

double CShape::GetMaximumHeight(double leftX, double rightX) const {
    return GetShapePointRange(leftX, rightX).Top().y;
}

CShape CShape::GetShapePointRange(double x1, double x2) const {
    const ValueRange range = ValueRange::Between(SetOr(x1, kEveryX.low), SetOr(x2, kEveryX.high));
    CShape part;
    VisitSegments(Widened(range, kRoundOff), [&](const Segment& segment, int) {
        for (CDPoint end : {segment.from, segment.to}) {
            if (!range.Contains(end.x, kRoundOff)) {
                const double x = std::clamp(end.x, range.low, range.high);
                end = {x, segment.GetY(x)};
            }
            if (part.IsEmpty() || Hypot(part.m_points.back(), end) > kRoundOff) {
                part.Add(end);
            }
        }
    });
    return part;
}

Profile CShape::GetUpperOutline() const {
    std::vector<Segment> segments;
    VisitSegments(kEveryX, [&segments](const Segment& segment, int) { segments.push_back(segment); });
    return UpperOutline(segments);
}

std::vector<CDPoint> CShape::GetCrossPointList(const Segment& segment, double tolerance) const {
    std::vector<CDPoint> crossings;
    VisitSegments(Widened(segment.GetRangeX(), std::max(tolerance, kRoundOff)), [&](const Segment& own, int) {
        if (segment.arc) {
            segment.AppendCrossings(own.from, own.to, tolerance, crossings);
        } else {
            own.AppendCrossings(segment.from, segment.to, tolerance, crossings);
        }
    });
    OrderAlong(segment, crossings);
    return crossings;
}

std::vector<CDPoint> CShape::GetCrossPointList(const CDPoint& from, const CDPoint& to, double tolerance) const {
    return GetCrossPointList(Segment{from, to}, tolerance);
}

std::vector<ShapeCrossing> CShape::GetCrossX(const CShape& other) const {
    std::vector<ShapeCrossing> crossings;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const Segment segment = GetSegment(i);
        if (!segment.IsValid()) {
            continue;
        }
        for (const CDPoint& point : other.GetCrossPointList(segment)) {
            // A meeting on a vertex is found again at the start of the next segment, and a closed line's last segment
            // ends at its first point.
            const bool found = std::ranges::any_of(crossings, [&](const ShapeCrossing& c) { return c.point == point; });
            if (!found) {
                crossings.push_back({point, i});
            }
        }
    }
    return crossings;
}

std::optional<CDPoint> CShape::CheckCross(const CDPoint& from, const CDPoint& to) const {
    const std::vector<CDPoint> crossings = GetCrossPointList(from, to);
    return crossings.empty() ? std::nullopt : std::optional(crossings.front());
}

std::optional<CDPoint> CShape::GetCrossPoint(const CDPoint& from, const CDPoint& to, double tolerance) const {
    const std::vector<CDPoint> crossings = GetCrossPointList(from, to, tolerance);
    if (crossings.empty()) {
        return std::nullopt;
    }
    const double reach = std::max(tolerance, kRoundOff);
    if (!IsOnLine(from, reach)) {
        return crossings.front();
    }
    CDPoint contact = from;
    for (const CDPoint& crossing : crossings) {
        if (!IsOnLine((contact + crossing) / 2, reach)) {
            return crossing;
        }
        contact = crossing;
    }
    return from;
}

std::optional<CDPoint> CShape::GetCrossPoint(const CDPoint& from, double directionDegrees, double tolerance) const {
    if (!isvalids(directionDegrees)) {
        return std::nullopt;
    }
    // Rounding must not tilt a vertical or level ray.
    const auto exact = [](double component) { return std::abs(component) < 1e-12 ? 0.0 : component; };
    const double angle = ToRadians(directionDegrees);
    const CDPoint direction(exact(std::cos(angle)), exact(std::sin(angle)));
    const CDPoint farthest = Greatest(m_points, [&from](const CDPoint& point) { return Hypot(from, point); });
    const double beyondShape = Hypot(from, farthest) + GetLength() + 1.0;
    const std::vector<CDPoint> crossings = GetCrossPointList(from, from + direction * beyondShape, tolerance);
    return crossings.empty() ? std::nullopt : std::optional(crossings.front());
}

std::optional<NearPoint> CShape::GetOnlineNear(const CDPoint& point) const {
    if (!point.IsValidPoint()) {
        return std::nullopt;
    }
    // Nothing that lies farther to the side than the line is above or below the point can be the nearest.
    const double y = GetY(point.x);
    const ValueRange range = isvalids(y) ? Widened({point.x, point.x}, std::abs(y - point.y) + kRoundOff) : kEveryX;
    std::optional<NearPoint> nearest;
    VisitSegments(range, [&](const Segment& segment, int index) {
        const CDPoint candidate = segment.NearestPoint(point);
        const double distance = Hypot(point, candidate);
        if (!nearest || distance < nearest->distance) {
            nearest = NearPoint{candidate, distance, index};
        }
    });
    return nearest;
}

std::optional<NearPoint> CShape::FindNearPoint(const CDPoint& point) const {
    std::optional<NearPoint> nearest;
    for (int i = 0; i < GetSize() && point.IsValidPoint(); ++i) {
        const double distance = Hypot(point, GetAt(i));
        if (GetAt(i).IsValidPoint() && (!nearest || distance < nearest->distance)) {
            nearest = NearPoint{GetAt(i), distance, i};
        }
    }
    return nearest;
}

bool CShape::IsOnLine(const CDPoint& point, double tolerance) const {
    bool isOn = false;
    VisitSegments(Widened({point.x, point.x}, tolerance), [&](const Segment& segment, int) {
        isOn = isOn || Hypot(point, segment.NearestPoint(point)) <= tolerance;
    });
    return isOn;
}

std::vector<CDPoint> CShape::GetDrawingPoints() const {
    constexpr double kChordAngle = ToRadians(0.5);
    std::vector<CDPoint> points;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i).IsValidPoint()) {
            points.push_back(GetAt(i));
        }
        if (const CArc* arc = GetArcFromPointIndex(i)) {
            const double chords = std::ceil((arc->endAngle - arc->startAngle) / kChordAngle);
            for (int k = 1; k < chords; ++k) {
                points.push_back(GetSegment(i).PointAt(k / chords));
            }
        }
    }
    return points;
}

void CShape::Serialize(CArchive& ar) {
    std::vector<CDPoint> points = m_points;
    ar.Exchange(m_name, points);
    if (ar.IsLoading()) {
        SetPoints(std::move(points));
    }
}
