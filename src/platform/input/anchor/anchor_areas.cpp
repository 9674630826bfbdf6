#include "platform/input/anchor/anchor_areas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/geometry/stored_range.h"
#include "platform/input/shapes/shape.h"

namespace {

/// The tables take up to 999 anchors a range; a document may hold a few more, placed one by one.
constexpr int kMostAnchorsPerRange = 9999;

}  // namespace

PolylinePath UphillPath(const CShape& ground) {
    std::vector<CDPoint> points = ground.GetDrawingPoints();
    std::erase_if(points, [](const CDPoint& point) { return !point.IsValidPoint(); });
    const bool leftFirst = points.empty() || points.front().x <= points.back().x;
    if (leftFirst != ground.IsRightUpper()) {
        std::reverse(points.begin(), points.end());
    }
    return PolylinePath(points);
}

CDPoint CAnchorHaitiArea::PointAtElevation(double y) const {
    for (std::size_t i = 0; i + 1 < slope.size(); ++i) {
        const CDPoint& a = slope[i];
        const CDPoint& b = slope[i + 1];
        const double low = std::min(a.y, b.y);
        const double high = std::max(a.y, b.y);
        if (y < low - kRoundOff || y > high + kRoundOff) {
            continue;
        }
        if (high - low < kRoundOff) {
            return a;
        }
        const double t = (y - a.y) / (b.y - a.y);
        return {a.x + t * (b.x - a.x), y};
    }
    return {};
}

CDPoint CAnchorHaitiArea::PointAtX(double x) const {
    for (std::size_t i = 0; i + 1 < slope.size(); ++i) {
        const CDPoint& a = slope[i];
        const CDPoint& b = slope[i + 1];
        if (x < std::min(a.x, b.x) - kRoundOff || x > std::max(a.x, b.x) + kRoundOff) {
            continue;
        }
        if (std::abs(b.x - a.x) < kRoundOff) {
            return {x, std::max(a.y, b.y)};
        }
        return {x, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y)};
    }
    return {};
}

double CAnchorHaitiArea::SlopeLength() const {
    double length = 0.0;
    for (std::size_t i = 0; i + 1 < slope.size(); ++i) {
        length += std::hypot(slope[i + 1].x - slope[i].x, slope[i + 1].y - slope[i].y);
    }
    return length;
}

double CAnchorHaitiArea::SlopeHeight() const {
    return slope.size() < 2 ? kNotSet : std::abs(slope.front().y - slope.back().y);
}

void CAnchorHaitiArea::Serialize(CArchive& ar) {
    ar.Exchange(upper, lower);
    ar.ExchangeCode(groundLine, 0, 1);
    ar.ExchangeCode(referencePoint, 0, 1);
    // More anchors than any table takes would be laid one by one when the range is rebuilt.
    ar.ExchangeCode(count, -1, kMostAnchorsPerRange);
    ExchangeWithin(ar, stored_range::kSigned, firstOffset, spacing);
    ar.Exchange(slope, anchors);
}

CAnchorHaitiArea* CAnchorHaitiAreaArray::GetAt(int index) {
    return index < 0 || index >= GetSize() ? nullptr : &m_areas[static_cast<std::size_t>(index)];
}

const CAnchorHaitiArea* CAnchorHaitiAreaArray::GetAt(int index) const {
    return index < 0 || index >= GetSize() ? nullptr : &m_areas[static_cast<std::size_t>(index)];
}

int CAnchorHaitiAreaArray::GetFullAreaAnchor(CAnchorArray& out) {
    out.clear();
    for (CAnchorHaitiArea& area : m_areas) {
        for (CAnchor& anchor : area.anchors) {
            out.push_back(&anchor);
        }
    }
    return static_cast<int>(out.size());
}

std::vector<const CAnchor*> CAnchorHaitiAreaArray::AllAnchors() const {
    std::vector<const CAnchor*> all;
    for (const CAnchorHaitiArea& area : m_areas) {
        for (const CAnchor& anchor : area.anchors) {
            all.push_back(&anchor);
        }
    }
    return all;
}

int CAnchorHaitiAreaArray::NextId() const {
    int id = 0;
    for (const CAnchorHaitiArea& area : m_areas) {
        for (const CAnchor& anchor : area.anchors) {
            id = std::max(id, anchor.id);
        }
    }
    return id + 1;
}

void CAnchorHaitiAreaArray::CreateAnchorData(const CAnchor& model) {
    for (int range = 0; range < GetSize(); ++range) {
        CreateAnchorData(range, model);
    }
    int id = 1;
    for (CAnchorHaitiArea& area : m_areas) {
        for (CAnchor& anchor : area.anchors) {
            anchor.id = id++;
        }
    }
}

void CAnchorHaitiAreaArray::CreateAnchorData(int range, const CAnchor& model) {
    CAnchorHaitiArea* area = GetAt(range);
    if (!area) {
        return;
    }
    std::vector<CAnchor> previous = std::move(area->anchors);
    area->anchors.clear();
    const bool fromTop = area->referencePoint == 0;
    const bool hasSpacing = isvalids(area->spacing) && area->spacing > 0.0;
    if (area->slope.size() < 2 || area->count <= 0 || !isvalids(area->firstOffset) ||
        (area->count > 1 && !hasSpacing)) {
        return;
    }
    const double top = std::max(area->slope.front().y, area->slope.back().y);
    const double bottom = std::min(area->slope.front().y, area->slope.back().y);
    for (int i = 0; i < area->count; ++i) {
        const double distance = area->firstOffset + (i > 0 ? i * area->spacing : 0.0);
        const double y = fromTop ? top - distance : bottom + distance;
        const CDPoint head = area->PointAtElevation(y);
        if (!head.IsValidPoint()) {
            break;
        }
        CAnchor anchor = model;
        anchor.ClearResults();
        anchor.rangeIndex = range;
        anchor.referencePoint = area->referencePoint;
        anchor.offset = distance;
        anchor.spacing = i == 0 ? kNotSet : area->spacing;
        anchor.head = head;
        anchor.calculated = 1;
        const std::size_t position = area->anchors.size();
        if (position < previous.size() && previous[position].freeLengthEntered != 0) {
            anchor.lengthFree = previous[position].lengthFree;
            anchor.freeLengthEntered = 1;
        }
        area->anchors.push_back(anchor);
    }
}

CAnchor* CAnchorHaitiAreaArray::AddAnchor(int range, int position, const CAnchor& model) {
    CAnchorHaitiArea* area = GetAt(range);
    if (!area) {
        return nullptr;
    }
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(position, 0)), area->anchors.size());
    CAnchor anchor = area->anchors.empty() ? model : area->anchors[std::min(at, area->anchors.size() - 1)];
    anchor.ClearResults();
    anchor.rangeIndex = range;
    anchor.id = NextId();
    return &*area->anchors.insert(area->anchors.begin() + static_cast<std::ptrdiff_t>(at), anchor);
}

bool CAnchorHaitiAreaArray::DeleteAnchor(const CAnchor* anchor) {
    for (CAnchorHaitiArea& area : m_areas) {
        const auto found =
            std::find_if(area.anchors.begin(), area.anchors.end(), [&](const CAnchor& a) { return &a == anchor; });
        if (found != area.anchors.end()) {
            area.anchors.erase(found);
            return true;
        }
    }
    return false;
}

void CAnchorHaitiAreaArray::RemakeAnchorHaiti(int range, CAnchor* anchor, int code, bool risesToRight) {
    CAnchorHaitiArea* area = GetAt(range);
    if (!area || !anchor || area->slope.size() < 2) {
        return;
    }
    const double top = std::max(area->slope.front().y, area->slope.back().y);
    const double bottom = std::min(area->slope.front().y, area->slope.back().y);
    const bool fromTop = area->referencePoint == 0;
    CDPoint head;
    switch (code) {
        case 4:
            if (isvalids(anchor->offset)) {
                head = area->PointAtElevation(fromTop ? top - anchor->offset : bottom + anchor->offset);
            }
            break;
        case 6: head = isvalids(anchor->head.x) ? area->PointAtX(anchor->head.x) : CDPoint(); break;
        case 7: head = isvalids(anchor->head.y) ? area->PointAtElevation(anchor->head.y) : CDPoint(); break;
        default: return;
    }
    if (head.IsValidPoint()) {
        anchor->head = head;
        anchor->offset = fromTop ? top - head.y : head.y - bottom;
    }
    for (std::size_t i = 0; i < area->anchors.size(); ++i) {
        CAnchor& element = area->anchors[i];
        element.spacing = i == 0 || !AllSet(element.offset, area->anchors[i - 1].offset)
                              ? kNotSet
                              : std::abs(element.offset - area->anchors[i - 1].offset);
    }
    if (!area->anchors.empty()) {
        area->firstOffset = area->anchors.front().offset;
    }
    RemakeAnchorBuild(range, anchor, risesToRight);
}

void CAnchorHaitiAreaArray::RemakeAnchorBuild(int range, CAnchor* anchor, bool risesToRight) {
    if (!GetAt(range) || !anchor) {
        return;
    }
    const double length = anchor->GetL();
    const double theta = anchor->theta;
    if (!anchor->head.IsValidPoint() || !AllSet(length, theta)) {
        anchor->tip.ResetPoint();
        return;
    }
    const double radians = theta * 3.14159265358979323846 / 180;
    anchor->tip = {anchor->head.x + (risesToRight ? 1 : -1) * length * std::cos(radians),
                   anchor->head.y - length * std::sin(radians)};
}

void CAnchorHaitiAreaArray::Consistency(const CAnchorHaitiAreaArray& source) {
    std::vector<CAnchorHaitiArea> areas = source.m_areas;
    for (std::size_t r = 0; r < areas.size() && r < m_areas.size(); ++r) {
        for (std::size_t i = 0; i < areas[r].anchors.size() && i < m_areas[r].anchors.size(); ++i) {
            CAnchor& target = areas[r].anchors[i];
            const CAnchor& own = m_areas[r].anchors[i];
            target.forceMode = own.forceMode;
            target.tDirect = own.tDirect;
            target.order = own.order;
        }
    }
    m_areas = std::move(areas);
}

void CAnchorHaitiAreaArray::Serialize(CArchive& ar) {
    ar.Exchange(m_areas);
}

bool CAnchorStepInfo::IsValidData() const {
    return start.IsValidPoint() && end.IsValidPoint() && count > 0 && isvalids(firstOffset) &&
           (count == 1 || (isvalids(pitch) && pitch > 0.0));
}

std::pair<double, double> CAnchorStepInfo::GetAnchorPlaceRange() const {
    if (!start.IsValidPoint() || !end.IsValidPoint()) {
        return {kNotSet, kNotSet};
    }
    return {std::min(start.y, end.y), std::max(start.y, end.y)};
}

std::vector<CDPoint> CAnchorStepInfo::HeadsOn(const CShape* ground) const {
    if (!IsValidData()) {
        return {};
    }
    const PolylinePath path = ground             ? UphillPath(*ground)
                              : start.y <= end.y ? PolylinePath({start, end})
                                                 : PolylinePath({end, start});
    const double atStart = path.DistanceOf(start);
    const double atEnd = path.DistanceOf(end);
    const double upper = std::max(atStart, atEnd);
    const double lower = std::min(atStart, atEnd);
    std::vector<CDPoint> heads;
    for (int k = 0; k < count; ++k) {
        const double at = upper - firstOffset - (k > 0 ? k * pitch : 0.0);
        if (at < lower - kRoundOff) {
            break;
        }
        heads.push_back(path.PointAt(at));
    }
    return heads;
}

void CAnchorStepInfo::Serialize(CArchive& ar) {
    ar.Exchange(start, end, firstOffset, pitch, count);
}
