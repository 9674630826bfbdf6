#include "piles/pile_site/pile_site.h"

#include "common/study/study_context.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/units/unit_filter.h"

namespace {

constexpr double kStraightDown = 90.0;

double RoundX(double x) {
    return CUnitFilter::RoundUnit2(x, UnitKind::X);
}

double RoundY(double y) {
    return CUnitFilter::RoundUnit2(y, UnitKind::Elevation);
}

CDPoint Rounded(const CDPoint& point) {
    return {RoundX(point.x), RoundY(point.y)};
}

}  // namespace

bool PileFace::CutsThrough(const CrackLine& crack) const {
    return CrossLL(exit, start, crack.top, crack.bottom, kOnLineDistance).IsCrossing();
}

PileSite::PileSite(const CSpTopograph& ground, const CSlideLine& slipSurface)
    : m_strata(ground.GetPolyArray()), m_slipSurface(slipSurface), m_ground(OrientTowards(ground, -Upslope())) {}

std::optional<PileSite> PileSite::OfCase(const StudyContext& context) {
    std::optional<CSpSlideFace> slipSurface = context.FittedSlipSurface();
    if (!slipSurface) {
        return std::nullopt;
    }
    // Between level ends, only the slices tell which way the slide goes.
    if (CSliceList slices; slices.SetSliceArray(*context.list, *context.workingCase) == CalcFault::None) {
        slipSurface->FixDirection(slices.IsRightUpper());
    }
    return PileSite(*context.Ground(), *slipSurface);
}

bool PileSite::IsOverSlide(double x) const {
    const std::optional<ValueRange> range = m_slipSurface.GetShapeRange();
    return range && range->Contains(x);
}

CDPoint PileSite::OnGround(CDPoint point, PileAxis given) const {
    if (given == PileAxis::X) {
        point.y = RoundY(m_ground.GetNextY(point.x).value_or(kNotSet));
    } else {
        point.x = RoundX(m_ground.GetNextX(point.y).value_or(kNotSet));
    }
    return point;
}

CDPoint PileSite::OnSlipSurface(double x) const {
    return {x, RoundY(m_slipSurface.GetY(x))};
}

double PileSite::GetKickUpAngle(const KickUpRule& rule, const CDPoint& point) const {
    if (rule.IsAngleGiven()) {
        return rule.angle;
    }
    const CSpStratum* stratum = point.IsValidPoint() ? m_strata.FindNearShape(point) : nullptr;
    const CStratumProp* soil = stratum ? stratum->GetPropPtr() : nullptr;
    return soil ? PassiveAngle(soil->phi) : kNotSet;
}

std::optional<PileFace> PileSite::KickUpTo(const CDPoint& exit, double angle, StrengthType strength,
                                           double tolerance) const {
    if (!isvalids(angle)) {
        return std::nullopt;
    }
    return Join(Part::Upslope, Cast(exit, angle, m_slipSurface, tolerance), exit, strength);
}

std::optional<PileFace> PileSite::KickUpFrom(const CDPoint& start, double angle, StrengthType strength,
                                             double tolerance) const {
    const std::optional<CDPoint> exit =
        isvalids(angle) ? Cast(start, 180.0 + angle, m_ground, tolerance) : std::nullopt;
    return exit ? Join(Part::Upslope, start, Rounded(*exit), strength) : std::nullopt;
}

std::optional<PileFace> PileSite::SlideBelow(const CDPoint& exit, double angle, StrengthType strength) const {
    if (!isvalids(angle)) {
        return std::nullopt;
    }
    return Join(Part::Downslope, Cast(exit, kStraightDown + angle, m_slipSurface, 0.0), exit, strength);
}

std::optional<PileFace> PileSite::MassAbove(const CDPoint& exit) const {
    return Join(Part::Upslope, Cast(exit, kStraightDown, m_slipSurface, 0.0), exit, std::nullopt);
}

std::optional<CDPoint> PileSite::Cast(const CDPoint& from, double angle, const CShape& goal, double tolerance) const {
    if (!from.IsValidPoint()) {
        return std::nullopt;
    }
    const std::optional<CDPoint> hit = goal.GetCrossPoint(from, Upslope() > 0.0 ? -angle : 180.0 + angle, tolerance);
    return hit == from ? std::nullopt : hit;
}

std::optional<PileFace> PileSite::Join(Part part, const std::optional<CDPoint>& start, const CDPoint& exit,
                                       std::optional<StrengthType> strength) const {
    if (!start) {
        return std::nullopt;
    }
    // The cut is made at the unrounded point, so that a vertical segment stays vertical and never overhangs.
    SlideHalves halves = m_slipSurface.CutAtX(start->x);
    const bool keepsRight = (part == Part::Upslope) == (Upslope() > 0.0);
    std::optional<CSlideDrawObj>& kept = keepsRight ? halves.right : halves.left;
    if (!kept) {
        return std::nullopt;
    }
    const StrengthType type = strength.value_or(kept->GetFullareaStrengthType().value_or(StrengthType::BackCalculated));
    if (keepsRight) {
        kept->InsertNewPoint(exit, type);
    } else {
        kept->AddNewPoint(exit, type);
    }
    kept->FixDirection(m_slipSurface.IsRightUpper());
    return PileFace{kept->TransSpSlide(), Rounded(*start), exit};
}
