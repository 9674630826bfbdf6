#include "platform/input/shapes/slide_face.h"

#include <algorithm>
#include <cmath>

#include "platform/base/archive.h"

namespace {

bool LiesOnLowerHalf(const CDPoint& point, const CDPoint& centre, double radius) {
    return point.IsValidPoint() && point.y <= centre.y + kOnLineDistance &&
           std::abs(Hypot(point, centre) - radius) <= kOnLineDistance;
}

/// The line from its first point until it reaches x, which lies in the direction `sense` (+1 right, -1 left).
CSlideDrawObj PartUpTo(const CSlideLine& line, double x, double sense) {
    CSlideDrawObj part;
    part.SetName(line.GetName());
    for (int i = 0; i < line.GetSegmentCount(); ++i) {
        const Segment segment = line.GetSegment(i);
        const double beyond = sense * (segment.to.x - x);
        part.AddPart(line, i, segment.from, beyond > kRoundOff ? CDPoint(x, segment.GetY(x)) : segment.to);
        if (beyond >= -kRoundOff) {
            break;
        }
    }
    return part;
}

}  // namespace

CSlideLine::CSlideLine(std::vector<CDPoint> points, StrengthType strength) {
    CSlideLine::SetPoints(std::move(points));
    SetFullareaStrengthType(strength);
}

StrengthType CSlideLine::GetStrengthType(int segment) const {
    return m_courses.at(static_cast<std::size_t>(segment)).strength;
}

void CSlideLine::SetStrengthType(int segment, StrengthType type) {
    m_courses.at(static_cast<std::size_t>(segment)).strength = type;
}

void CSlideLine::SetFullareaStrengthType(StrengthType type) {
    for (Course& course : m_courses) {
        course.strength = type;
    }
}

std::optional<StrengthType> CSlideLine::GetFullareaStrengthType() const {
    if (m_courses.empty() ||
        std::ranges::adjacent_find(m_courses, std::not_equal_to{}, &Course::strength) != m_courses.end()) {
        return std::nullopt;
    }
    return m_courses.front().strength;
}

bool CSlideLine::IsFreeFace(int segment) const {
    const CDPoint run = GetAt(segment + 1) - GetAt(segment);
    const double width = std::abs(run.x);
    return width <= kOnLineDistance + kRoundOff && std::abs(run.y) >= 10 * width;
}

bool CSlideLine::HasStrengthType(StrengthType type) const {
    for (int i = 0; i < GetStrengthSize(); ++i) {
        if (GetStrengthType(i) == type && !IsFreeFace(i)) {
            return true;
        }
    }
    return false;
}

bool CSlideLine::IsIncludeRev() const {
    return HasStrengthType(StrengthType::BackCalculated) || HasStrengthType(StrengthType::BackCalculatedNoCohesion);
}

bool CSlideLine::IsIncludeSiteiti(int which) const {
    switch (which) {
        case 0: return HasStrengthType(StrengthType::Specified1);
        case 1: return HasStrengthType(StrengthType::Specified2);
        default: return false;
    }
}

bool CSlideLine::IsIncludeTisoti() const {
    return HasStrengthType(StrengthType::Stratum) || HasStrengthType(StrengthType::StratumNoCohesion);
}

bool CSlideLine::IsRightUpper() const {
    return m_risesToRight ? *m_risesToRight : CShape::IsRightUpper();
}

const CArc* CSlideLine::GetArcFromPointIndex(int index) const {
    if (index < 0 || index >= GetStrengthSize()) {
        return nullptr;
    }
    const std::optional<CArc>& arc = m_courses[static_cast<std::size_t>(index)].arc;
    return arc ? &*arc : nullptr;
}

const CArc* CSlideLine::GetFirstArc() const {
    const auto found = std::ranges::find_if(m_courses, [](const Course& course) { return course.arc.has_value(); });
    return found == m_courses.end() ? nullptr : &*found->arc;
}

bool CSlideLine::IsSingleArc() const {
    const CArc* first = GetFirstArc();
    return first && std::ranges::all_of(m_courses, [first](const Course& course) {
               return course.arc && course.arc->IsSameCircle(*first);
           });
}

void CSlideLine::AddNewPoint(const CDPoint& point, StrengthType strength) {
    Add(point);
    if (!m_courses.empty()) {
        m_courses.back().strength = strength;
    }
}

void CSlideLine::InsertNewPoint(const CDPoint& point, StrengthType strength) {
    InsertAt(0, point);
    if (!m_courses.empty()) {
        m_courses.front().strength = strength;
    }
}

void CSlideLine::AddArcPoint(const CDPoint& point, const CDPoint& centre, double radius, StrengthType strength) {
    const CArc arc = CArc::Between(centre, radius, GetAt(GetSize() - 1), point);
    AddNewPoint(point, strength);
    m_courses.back().arc = arc;
}

void CSlideLine::AddPart(const CSlideLine& source, int segment, const CDPoint& from, const CDPoint& to) {
    if (IsEmpty()) {
        Add(from);
        m_risesToRight = source.m_risesToRight;
    }
    if (const CArc* arc = source.GetArcFromPointIndex(segment)) {
        AddArcPoint(to, arc->centre, arc->radius, source.GetStrengthType(segment));
    } else {
        AddNewPoint(to, source.GetStrengthType(segment));
    }
}

void CSlideLine::InsertAt(int index, const CDPoint& point) {
    CShape::InsertAt(index, point);
    if (m_courses.empty()) {
        m_courses.resize(static_cast<std::size_t>(GetSegmentCount()));
        return;
    }
    Course& neighbour = m_courses[static_cast<std::size_t>(std::clamp(index - 1, 0, GetStrengthSize() - 1))];
    if (index > 0 && index < GetSize() - 1) {
        neighbour.arc.reset();
    }
    m_courses.insert(m_courses.begin() + std::min(index, GetStrengthSize()), Course{std::nullopt, neighbour.strength});
}

void CSlideLine::RemoveAt(int index) {
    const CDPoint removed = GetAt(index);
    CShape::RemoveAt(index);
    if (m_courses.empty()) {
        return;
    }
    // The segment that led to the point goes. The next one keeps its arc only if the point was a repeated one.
    m_courses.erase(m_courses.begin() + std::max(index - 1, 0));
    if (index > 0 && index < GetSize() && GetAt(index - 1) != removed) {
        m_courses[static_cast<std::size_t>(index - 1)].arc.reset();
    }
}

void CSlideLine::SetAt(int index, const CDPoint& point) {
    CShape::SetAt(index, point);
    for (int segment = std::max(index - 1, 0); segment <= index && segment < GetStrengthSize(); ++segment) {
        m_courses[static_cast<std::size_t>(segment)].arc.reset();
    }
}

void CSlideLine::SetPoints(std::vector<CDPoint> points) {
    CShape::SetPoints(std::move(points));
    m_courses.assign(static_cast<std::size_t>(GetSegmentCount()), Course{});
}

void CSlideLine::ShiftShape(double dx, double dy) {
    CShape::ShiftShape(dx, dy);
    for (Course& course : m_courses) {
        if (course.arc) {
            course.arc->centre.x += dx;
            course.arc->centre.y += dy;
        }
    }
}

void CSlideLine::RotateShape(double angle, double centreX, double centreY) {
    CShape::RotateShape(angle, centreX, centreY);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (Course& course : m_courses) {
        if (course.arc) {
            CDPoint& centre = course.arc->centre;
            const double x = centre.x - centreX;
            const double y = centre.y - centreY;
            centre.x = centreX + c * x - s * y;
            centre.y = centreY + s * x + c * y;
            course.arc->startAngle += angle;
            course.arc->endAngle += angle;
        }
    }
}

void CSlideLine::Reverse() {
    CShape::Reverse();
    std::ranges::reverse(m_courses);
}

SlideHalves CSlideLine::CutAtX(double x) const {
    const auto range = GetShapeRange();
    if (!range || range->Length() <= kRoundOff || !isvalids(x)) {
        return {};
    }
    CSlideDrawObj line(*this);
    line.LeftToRight();
    if (x <= range->low + kRoundOff) {
        return {std::nullopt, std::move(line)};
    }
    if (x >= range->high - kRoundOff) {
        return {std::move(line), std::nullopt};
    }
    SlideHalves halves;
    halves.left = PartUpTo(line, x, 1.0);
    line.Reverse();
    halves.right = PartUpTo(line, x, -1.0);
    halves.right->Reverse();
    return halves;
}

void CSlideLine::Serialize(CArchive& ar) {
    CShape::Serialize(ar);
    for (int i = 0; i < GetSegmentCount(); ++i) {
        SerializeCourse(ar, i);
    }
    ar.Exchange(m_risesToRight);
}

void CSlideLine::SerializeCourse(CArchive& ar, int segment) {
    Course& course = m_courses[static_cast<std::size_t>(segment)];
    StrengthType strength = course.strength;
    bool isArc = course.arc.has_value();
    CArc circle = course.arc.value_or(CArc{});
    ar.ExchangeCode(strength, StrengthType::BackCalculated, StrengthType::Specified2);
    ar.Exchange(isArc);
    if (isArc) {
        ar.Exchange(circle.centre, circle.radius);
    }
    if (ar.IsStoring()) {
        return;
    }
    course.strength = strength;
    if (isArc) {
        const CDPoint& from = GetAt(segment);
        const CDPoint& to = GetAt(segment + 1);
        ar.Require(circle.centre.IsValidPoint() && circle.radius > 0.0 &&
                       LiesOnLowerHalf(from, circle.centre, circle.radius) &&
                       LiesOnLowerHalf(to, circle.centre, circle.radius),
                   "すべり面の円弧がその両端を通りません");
        course.arc = CArc::Between(circle.centre, circle.radius, from, to);
    }
}

CSpSlideFace::CSpSlideFace(std::vector<CDPoint> points, StrengthType strength)
    : CSlideLine(std::move(points), strength) {}

std::unique_ptr<CShape> CSpSlideFace::Copy() const {
    return std::make_unique<CSpSlideFace>(*this);
}

CSlideDrawObj CSpSlideFace::CreateDrawObj() const {
    return CSlideDrawObj(*this);
}

std::unique_ptr<CShape> CSlideDrawObj::Copy() const {
    return std::make_unique<CSlideDrawObj>(*this);
}
