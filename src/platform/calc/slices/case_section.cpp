#include "platform/calc/slices/case_section.h"

#include <algorithm>
#include <cmath>

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/water_level.h"

namespace {

/// A single force is spread this far (m) to either side. It so gets a slice of its own, whose base has the dip at
/// its very point, and is shared alike in a mirrored section when it stands over a vertex.
constexpr double kForceHalfWidth = 0.001;

std::vector<const CSpOverLoad*> ActingLoads(const CConditionList& list, const CCase& analysisCase) {
    std::vector<const CSpOverLoad*> loads = analysisCase.GetActiveKaju(list);
    std::erase_if(loads, [](const CSpOverLoad* load) { return !load->IsValidSettings(); });
    return loads;
}

ValueRange Footprint(const CSpOverLoad& load) {
    const ValueRange range = *load.GetRangeX();
    return load.IsBunpu() ? range : ValueRange{range.low - kForceHalfWidth, range.high + kForceHalfWidth};
}

std::vector<double> LoadBreaks(std::span<const CSpOverLoad* const> loads, std::span<const double> places) {
    std::vector<double> breaks(places.begin(), places.end());
    for (const CSpOverLoad* load : loads) {
        const ValueRange footprint = Footprint(*load);
        breaks.insert(breaks.end(), {footprint.low, footprint.high});
    }
    return breaks;
}

/// The part of a load that stands on a slice within its footprint.
std::optional<LoadForce> ForceOn(const SliceBody& slice, const CSpOverLoad& load, ValueRange footprint) {
    if (load.IsBunpu()) {
        return load.GetForce(slice.leftX, slice.rightX);
    }
    std::optional<LoadForce> force = load.GetForce(footprint.low, footprint.high);
    if (force) {
        const double covered = std::min(slice.rightX, footprint.high) - std::max(slice.leftX, footprint.low);
        force->down *= covered / footprint.Length();
        force->rightwards *= covered / footprint.Length();
    }
    return force;
}

/// Whether weight and loads push a mass to the left more than to the right. Its slices are those of a slide to the
/// left.
bool LeansLeft(const SlidingMass& mass) {
    double push = 0.0;
    for (const SliceBody& slice : mass.slices) {
        const SliceLoad& load = slice.normalLoad;
        push += (slice.weight + load.down) * slice.sinAlpha + load.horizontal * slice.cosAlpha;
    }
    return push > 0.0;
}

/// Turns a mass that slides to the left into one that slides to the right.
void SlideToRight(SlidingMass& mass) {
    mass.risesToRight = false;
    for (SliceBody& slice : mass.slices) {
        slice.sinAlpha = -slice.sinAlpha;
        for (SliceLoad* load : {&slice.normalLoad, &slice.seismicLoad}) {
            load->horizontal = -load->horizontal;
            load->moment = -load->moment;
        }
    }
}

}  // namespace

CaseSection::CaseSection(const CConditionList& list, const CCase& analysisCase, const CShapeArray& strata,
                         const SectionWater& water, ValueRange range, std::span<const double> places)
    : m_loads(ActingLoads(list, analysisCase)),
      m_strips(strata, water.LineProfile(), analysisCase.GetGanmaW(), LoadBreaks(m_loads, places), range,
               water.Field()),
      m_slicer(m_strips),
      m_crackWaterDepth(analysisCase.GetCrack().waterDepth) {
    for (std::size_t code = 0; code < m_strengths.size(); ++code) {
        const auto type = static_cast<StrengthType>(code);
        const Strength strength = list.GetSlipStrength(type, analysisCase, nullptr, 0.0);
        m_strengths[code] = {type, strength.cohesion, TanPhi(strength.phi)};
    }
}

CalcFault CaseSection::Divide(const CSlideLine& surface, const std::optional<CrackLine>& crack, SlidingMass& mass) {
    const CDPoint& left = surface.GetPoints().front();
    const CDPoint& right = surface.GetPoints().back();
    if (!crack) {
        const CalcFault fault = TraceBase(surface, {left.x, right.x});
        const double rise = surface.HasFixedDirection() ? (surface.IsRightUpper() ? 1.0 : -1.0) : right.y - left.y;
        return fault != CalcFault::None ? fault : DivideBase(rise, mass);
    }

    const bool risesToRight = crack->risesToRight;
    const ValueRange span = risesToRight ? ValueRange{left.x, crack->bottom.x} : ValueRange{crack->bottom.x, right.x};
    if (const CalcFault fault = TraceBase(surface, span); fault != CalcFault::None) {
        return fault;
    }
    AddCrackWall(*crack, risesToRight);
    const CalcFault fault = DivideBase(risesToRight ? 1.0 : -1.0, mass);
    FillCrack(*crack, mass);
    return fault;
}

CalcFault CaseSection::Divide(const Circle& circle, ValueRange span, SlidingMass& mass, StrengthType strength) {
    const BaseStrength& given = m_strengths[static_cast<std::size_t>(strength)];
    if (m_slicer.RunsBelowStrata(circle, span, given)) {
        mass.slices.clear();
        return CalcFault::OutsideSection;
    }
    const Point2D left{span.low, circle.LowerY(span.low)};
    const Point2D right{span.high, circle.LowerY(span.high)};
    m_base.assign(1, {left, right, circle, given});
    return DivideBase(right.y - left.y, mass);
}

/// Makes the base of those parts of the surface that lie within `span` and are not vertical.
CalcFault CaseSection::TraceBase(const CSlideLine& surface, ValueRange span) {
    m_base.clear();
    for (int i = 0; i < surface.GetSegmentCount(); ++i) {
        const Segment segment = surface.GetSegment(i);
        if (segment.to.x < segment.from.x - kOnLineDistance - kRoundOff) {
            return CalcFault::Overhang;
        }
        const double leftX = std::max(segment.from.x, m_base.empty() ? span.low : m_base.back().right.x);
        const double rightX = std::min(segment.to.x, span.high);
        if (surface.IsFreeFace(i) || rightX <= leftX) {
            continue;
        }
        BaseSegment& added = m_base.emplace_back();
        added.left = {leftX, segment.GetY(leftX)};
        added.right = {rightX, segment.GetY(rightX)};
        added.strength = m_strengths.at(static_cast<std::size_t>(surface.GetStrengthType(i)));
        if (segment.arc) {
            added.circle = Circle{{segment.arc->centre.x, segment.arc->centre.y}, segment.arc->radius};
        }
    }
    return m_base.empty() ? CalcFault::NoSlipSurface : CalcFault::None;
}

/// Continues the base up an inclined crack, since the soil over its wall belongs to the mass.
void CaseSection::AddCrackWall(const CrackLine& crack, bool risesToRight) {
    const Point2D top{crack.top.x, crack.top.y};
    const Point2D bottom{crack.bottom.x, crack.bottom.y};
    if (risesToRight && top.x > bottom.x + kSamePointDistance) {
        m_base.push_back({bottom, top, std::nullopt, m_base.back().strength, true});
    } else if (!risesToRight && top.x < bottom.x - kSamePointDistance) {
        m_base.insert(m_base.begin(), {top, bottom, std::nullopt, m_base.front().strength, true});
    }
}

/// Sets the hydrostatic force of the water that stands in the crack.
void CaseSection::FillCrack(const CrackLine& crack, SlidingMass& mass) const {
    const double height = crack.top.y - crack.bottom.y;
    const double depth = std::min(m_crackWaterDepth, height);
    if (depth > 0.0) {
        mass.crackThrust = m_strips.WaterUnitWeight() * depth * depth / 2;
        mass.crackUplift = mass.crackThrust * std::abs(crack.top.x - crack.bottom.x) / height;
    }
}

/// `rise` is the height of the right end over the left. The mass slides towards the lower end, and between level
/// ends the way that it leans.
CalcFault CaseSection::DivideBase(double rise, SlidingMass& mass) {
    if (const CalcFault fault = m_slicer.Divide(m_base, mass); fault != CalcFault::None) {
        return fault;
    }
    for (const CSpOverLoad* load : m_loads) {
        ApplyLoad(*load, mass);
    }
    if (std::abs(rise) < kOnLineDistance ? !LeansLeft(mass) : rise < 0.0) {
        SlideToRight(mass);
    }
    return CalcFault::None;
}

/// Adds a load to the slices of a mass that slides to the left.
void CaseSection::ApplyLoad(const CSpOverLoad& load, SlidingMass& mass) const {
    const ValueRange footprint = Footprint(load);
    auto slice = std::partition_point(mass.slices.begin(), mass.slices.end(),
                                      [&](const SliceBody& s) { return s.rightX <= footprint.low; });
    for (; slice != mass.slices.end() && slice->leftX < footprint.high; ++slice) {
        const std::optional<LoadForce> force = ForceOn(*slice, load, footprint);
        if (!force) {
            continue;
        }
        const auto [x, baseY] = slice->baseMiddle;
        const double height = (isvalids(force->y) ? force->y : m_strips.All()[slice->strip].Ground().At(x)) - baseY;
        if (height < 0.0) {
            continue;
        }
        const auto addTo = [&](SliceLoad& sum) {
            sum.down += force->down;
            sum.horizontal -= force->rightwards;
            sum.moment -= force->rightwards * height;
        };
        if (load.actsInNormal) {
            addTo(slice->normalLoad);
        }
        if (load.actsInSeismic) {
            addTo(slice->seismicLoad);
        }
    }
}
