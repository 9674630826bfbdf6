#include "platform/input/shapes/shape_array.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/input/geometry/region.h"
#include "platform/input/shapes/topograph.h"

namespace {

/// Studies lengthen their lines by 1 mm to be sure that they meet the ground; up to this much (m) is taken back.
constexpr double kMaxOvershoot = 0.002;

/// The polygon between a line and an elevation that lies above or below all of it.
Ring RingBetween(Profile line, double elevation) {
    line.emplace_back(line.back().x, elevation);
    line.emplace_back(line.front().x, elevation);
    return line;
}

/// The end of a line, drawn back towards `inner` to the ground if it has only just passed through that.
CDPoint WithoutOvershoot(const CDPoint& end, const CDPoint& inner, const CShape& ground) {
    const CDPoint reach = StretchPrimitive(inner, end, -std::min(kMaxOvershoot, Hypot(inner, end)));
    CDPoint stop = ground.CheckCross(end, reach).value_or(end);
    stop.x = std::clamp(stop.x, std::min(end.x, inner.x), std::max(end.x, inner.x));
    return stop;
}

/// The bodies between the ground and the parts of `line` above it.
std::vector<Ring> FillBodies(const Profile& line, const CShape& ground) {
    const CShape within = CShape(line).GetShapePointRange(ground.Left().x, ground.Right().x);
    if (within.GetSize() < 2) {
        return {};
    }
    const double bottom = std::min(within.Bottom().y, ground.Bottom().y) - 1.0;
    return Subtract(RingBetween(within.GetPoints(), bottom), RingBetween(ground.GetPoints(), bottom - 1.0));
}

}  // namespace

int CShapeArray::Add(CSpStratum stratum) {
    m_strata.push_back(std::move(stratum));
    return GetSize() - 1;
}

void CShapeArray::BindProps(std::span<const std::shared_ptr<CStratumProp>> props) {
    for (CSpStratum& stratum : m_strata) {
        const int index = stratum.GetPropIndex();
        if (index >= 0 && index < std::ssize(props)) {
            stratum.SetPropPtr(index, props[static_cast<std::size_t>(index)]);
        } else {
            stratum.SetPropPtr(CSpStratum::kNewGround, nullptr);
        }
    }
}

CDPoint CShapeArray::Bottom() const {
    CShape bottoms;
    for (const CSpStratum& stratum : m_strata) {
        bottoms.Add(stratum.Bottom());
    }
    return bottoms.Bottom();
}

double CShapeArray::GetArea() const {
    double area = 0.0;
    for (const CSpStratum& stratum : m_strata) {
        area += stratum.GetArea();
    }
    return area;
}

const CSpStratum* CShapeArray::FindPolygon(const CDPoint& point) const {
    const auto found = std::ranges::find_if(m_strata, [&point](const CSpStratum& s) { return s.Contains(point); });
    return found == m_strata.end() ? nullptr : &*found;
}

const CSpStratum* CShapeArray::FindNearShape(const CDPoint& point) const {
    if (const CSpStratum* holder = FindPolygon(point)) {
        return holder;
    }
    const CSpStratum* nearest = nullptr;
    double least = 0.0;
    for (const CSpStratum& stratum : m_strata) {
        const auto near = stratum.GetOnlineNear(point);
        if (near && (!nearest || near->distance < least - kRoundOff)) {
            nearest = &stratum;
            least = near->distance;
        }
    }
    return nearest;
}

Profile CShapeArray::GetUpperOutline() const {
    std::vector<Segment> edges;
    for (const CSpStratum& stratum : m_strata) {
        for (int i = 0; i < stratum.GetSegmentCount(); ++i) {
            if (const Segment edge = stratum.GetSegment(i); edge.IsValid()) {
                edges.push_back(edge);
            }
        }
    }
    return UpperOutline(edges);
}

std::optional<CSpTopograph> CShapeArray::CreateTopoFromStratum() const {
    CSpTopograph topograph(GetUpperOutline());
    if (topograph.IsEmpty()) {
        return std::nullopt;
    }
    topograph.SetPolyArray(*this);
    return topograph;
}

CShapeArray CShapeArray::CutAbove(const Profile& line) const {
    if (line.empty()) {
        return *this;
    }
    const auto [lowest, highest] = std::ranges::minmax(line, {}, &CDPoint::y);
    CShapeArray remains;
    for (const CSpStratum& stratum : m_strata) {
        const double top = stratum.Top().y;
        if (top <= lowest.y || stratum.Right().x <= line.front().x || stratum.Left().x >= line.back().x) {
            remains.Add(stratum);
            continue;
        }
        for (Ring& ring : Subtract(stratum.GetValidPoints(), RingBetween(line, std::max(top, highest.y) + 1.0))) {
            remains.m_strata.emplace_back(stratum).SetPoints(std::move(ring));
        }
    }
    return remains;
}

CShapeArray CShapeArray::CutPolyWithLine(const CShape& line) const {
    return CutAbove(line.GetUpperOutline());
}

CShapeArray CShapeArray::CreatePlanPolygon(const CShape& line) const {
    const CShape ground(GetUpperOutline());
    Profile plan = line.GetUpperOutline();
    if (ground.IsEmpty() || plan.empty()) {
        return *this;
    }
    plan.front() = WithoutOvershoot(plan.front(), plan[1], ground);
    plan.back() = WithoutOvershoot(plan.back(), plan[plan.size() - 2], ground);

    CShapeArray strata = CutAbove(plan);
    for (Ring& body : FillBodies(plan, ground)) {
        strata.Add(CSpStratum(std::move(body)));
    }
    return strata;
}

void CShapeArray::Serialize(CArchive& ar) {
    ar.Exchange(m_strata);
}

void CShapeArray::ShiftShape(double dx, double dy) {
    for (CSpStratum& stratum : m_strata) {
        stratum.ShiftShape(dx, dy);
    }
}

void CShapeArray::RotateShape(double angle, double centreX, double centreY) {
    for (CSpStratum& stratum : m_strata) {
        stratum.RotateShape(angle, centreX, centreY);
    }
}
