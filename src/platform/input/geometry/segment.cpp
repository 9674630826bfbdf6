#include "platform/input/geometry/segment.h"

#include <algorithm>
#include <numbers>

namespace {

double Dot(const CDPoint& a, const CDPoint& b) {
    return a.x * b.x + a.y * b.y;
}

double Cross(const CDPoint& a, const CDPoint& b) {
    return a.x * b.y - a.y * b.x;
}

/// Exact at both ends, and in a coordinate that the two points share.
CDPoint Interpolate(const CDPoint& a, const CDPoint& b, double fraction) {
    return {std::lerp(a.x, b.x, fraction), std::lerp(a.y, b.y, fraction)};
}

/// The angle, from pi to 2 pi, of the point of a circle's lower half that is nearest to `point`.
double LowerHalfAngle(const CDPoint& centre, const CDPoint& point) {
    const double depth = point.y < centre.y ? centre.y - point.y : 0.0;
    return 2 * std::numbers::pi - std::atan2(depth, point.x - centre.x);
}

/// Whether the boxes around a segment and the straight segment a-b are more than `tolerance` apart.
bool AreBoxesApart(const Segment& segment, const CDPoint& a, const CDPoint& b, double tolerance) {
    const ValueRange xs = segment.GetRangeX();
    return std::max(a.x, b.x) < xs.low - tolerance || std::min(a.x, b.x) > xs.high + tolerance ||
           std::min(a.y, b.y) > std::max(segment.from.y, segment.to.y) + tolerance ||
           std::max(a.y, b.y) < segment.Bottom().y - tolerance;
}

void AppendStraightCrossing(const Segment& segment, const CDPoint& a, const CDPoint& b,
                            std::vector<CDPoint>& crossings) {
    const LineCrossing crossing = CrossLL(segment.from, segment.to, a, b, 0.0);
    if (crossing.IsCrossing()) {
        crossings.push_back(crossing.point);
    }
}

void AppendArcCrossings(const Segment& segment, const CDPoint& a, const CDPoint& b, double tolerance,
                        std::vector<CDPoint>& crossings) {
    const double length = Hypot(a, b);
    if (length == 0.0) {
        return;
    }
    const CArc& arc = *segment.arc;
    const CDPoint direction = (b - a) / length;
    const double offset = std::abs(Cross(direction, arc.centre - a));
    if (offset > arc.radius + tolerance) {
        return;
    }
    const double foot = Dot(direction, arc.centre - a);
    const double halfChord = std::sqrt(std::max((arc.radius - offset) * (arc.radius + offset), 0.0));
    for (const double along : {foot - halfChord, foot + halfChord}) {
        const CDPoint point = a + direction * along;
        if (along >= 0.0 && along <= length && point.y <= arc.centre.y && segment.GetRangeX().Contains(point.x)) {
            crossings.push_back(point);
        }
    }
}

}  // namespace

CArc CArc::Between(const CDPoint& centre, double radius, const CDPoint& a, const CDPoint& b) {
    const double angleA = LowerHalfAngle(centre, a);
    const double angleB = LowerHalfAngle(centre, b);
    return {centre, radius, std::min(angleA, angleB), std::max(angleA, angleB)};
}

CDPoint CArc::PointAt(double angle) const {
    return centre + CDPoint(std::cos(angle), std::sin(angle)) * radius;
}

double CArc::GetY(double x) const {
    const double dx = x - centre.x;
    return centre.y - std::sqrt(std::max((radius - dx) * (radius + dx), 0.0));
}

bool CArc::IsSameCircle(const CArc& other) const {
    return centre == other.centre && std::abs(radius - other.radius) < kSamePointDistance;
}

CDPoint Segment::Bottom() const {
    if (arc && GetRangeX().Contains(arc->centre.x)) {
        return {arc->centre.x, arc->centre.y - arc->radius};
    }
    return to.y < from.y ? to : from;
}

double Segment::GetY(double x) const {
    if (from.x == to.x) {
        return from.y;
    }
    const double fraction = std::clamp((x - from.x) / (to.x - from.x), 0.0, 1.0);
    return arc && fraction > 0.0 && fraction < 1.0 ? arc->GetY(x) : std::lerp(from.y, to.y, fraction);
}

CDPoint Segment::PointAt(double fraction) const {
    if (!arc || fraction == 0.0 || fraction == 1.0) {
        return Interpolate(from, to, fraction);
    }
    return arc->PointAt(std::lerp(arc->startAngle, arc->endAngle, from.x <= to.x ? fraction : 1.0 - fraction));
}

double Segment::FractionNear(const CDPoint& point) const {
    if (!arc || arc->startAngle == arc->endAngle) {
        const CDPoint chord = to - from;
        const double squared = Dot(chord, chord);
        return squared > 0.0 ? std::clamp(Dot(point - from, chord) / squared, 0.0, 1.0) : 0.0;
    }
    const double angle = LowerHalfAngle(arc->centre, point);
    if (angle <= arc->startAngle || angle >= arc->endAngle) {
        return Hypot(point, from) <= Hypot(point, to) ? 0.0 : 1.0;
    }
    const double fromLeft = (angle - arc->startAngle) / (arc->endAngle - arc->startAngle);
    return from.x <= to.x ? fromLeft : 1.0 - fromLeft;
}

void Segment::AppendCrossings(const CDPoint& a, const CDPoint& b, double tolerance,
                              std::vector<CDPoint>& crossings) const {
    const Segment other{a, b};
    const double reach = std::max(tolerance, kRoundOff);
    if (!IsValid() || !other.IsValid() || AreBoxesApart(*this, a, b, reach)) {
        return;
    }
    if (arc) {
        AppendArcCrossings(*this, a, b, reach, crossings);
    } else {
        AppendStraightCrossing(*this, a, b, crossings);
    }

    // Whatever the test above misses by rounding or by the tolerance happens at one of the four ends.
    for (const CDPoint& end : {from, to}) {
        if (Hypot(end, other.NearestPoint(end)) <= reach) {
            crossings.push_back(end);
        }
    }
    for (const CDPoint& end : {a, b}) {
        const CDPoint nearest = NearestPoint(end);
        if (Hypot(end, nearest) <= reach) {
            crossings.push_back(nearest);
        }
    }
}

LineCrossing CrossLL(const CDPoint& a1, const CDPoint& a2, const CDPoint& b1, const CDPoint& b2, double tolerance) {
    constexpr double kParallelSine = 1e-12;
    const double lengthA = Hypot(a1, a2);
    const double lengthB = Hypot(b1, b2);
    const double determinant = Cross(a2 - a1, b2 - b1);
    if (!Segment{a1, a2}.IsValid() || !Segment{b1, b2}.IsValid() ||
        std::abs(determinant) <= kParallelSine * lengthA * lengthB) {
        return {};
    }
    const double alongA = Cross(b1 - a1, b2 - b1) / determinant;
    const double alongB = Cross(b1 - a1, a2 - a1) / determinant;

    // A level or vertical segment gives its coordinate exactly.
    CDPoint point = Interpolate(a1, a2, alongA);
    point.SetPoint(b1.x == b2.x ? b1.x : point.x, b1.y == b2.y ? b1.y : point.y);

    const bool onA = IsRangeValue(alongA * lengthA, 0.0, lengthA, tolerance);
    const bool onB = IsRangeValue(alongB * lengthB, 0.0, lengthB, tolerance);
    return {onA && onB ? CrossKind::Crossing : onA || onB ? CrossKind::OnOne : CrossKind::Apart, point};
}
