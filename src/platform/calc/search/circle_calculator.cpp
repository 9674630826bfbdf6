#include "platform/calc/search/circle_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/calc/methods/janbu.h"
#include "platform/calc/methods/reservoir.h"
#include "platform/calc/search/circle_reinforcement.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/soils/stratum_prop.h"

namespace {

/// The stretch of a strip over which the circle's lower half runs below the ground. The cover is a concave function
/// of x, so there is one at most.
std::optional<ValueRange> UndergroundIn(const Strip& strip, const Circle& circle) {
    const auto& [centre, radius] = circle;
    const ValueRange reach{std::max(strip.leftX, centre.x - radius), std::min(strip.rightX, centre.x + radius)};
    const double groundLow = strip.Ground().At(reach.low);
    const double groundHigh = strip.Ground().At(reach.high);
    // The ground is straight within the strip: where it stands below the lowest point of the circle at both ends of
    // the reach, by more than rounding could close, it covers none of the circle there.
    if (std::max(groundLow, groundHigh) < centre.y - radius - kOnLineDistance) {
        return std::nullopt;
    }
    const auto isCovered = [&](double x, double ground) {
        const double height = ground - circle.centre.y;
        const double offset = x - circle.centre.x;
        return height > 0.0 || height * height + offset * offset < circle.radius * circle.radius;
    };
    const bool leftCovered = isCovered(reach.low, groundLow);
    const bool rightCovered = isCovered(reach.high, groundHigh);
    if (leftCovered && rightCovered) {
        return reach;
    }
    const std::optional<ValueRange> inside = MeetCircle(circle, strip.Ground());
    if (!inside) {
        return std::nullopt;
    }
    const ValueRange covered{leftCovered ? reach.low : std::max(inside->low, reach.low),
                             rightCovered ? reach.high : std::min(inside->high, reach.high)};
    return covered.Length() > 0.0 ? std::optional(covered) : std::nullopt;
}

/// The stretch below the ground that CSpSlideFace::FromCircle takes too. Empty when there is none, or when it leaves
/// the section at a side still underground. `overhang` tells whether an end is still underground at the height of the
/// centre, where the slip surface rises vertically to the ground.
std::optional<ValueRange> FindSpan(const SectionStrips& section, const Circle& circle, bool& overhang) {
    const std::span<const Strip> strips =
        section.Over(circle.centre.x - circle.radius, circle.centre.x + circle.radius);
    const auto prominence = [&circle](ValueRange span) {
        return ArcProminence(span.Length(), circle.LowerY(span.high) - circle.LowerY(span.low));
    };
    ValueRange main;
    std::optional<ValueRange> current;
    const auto endStretch = [&] {
        if (current && (main.Length() == 0.0 || prominence(*current) > prominence(main))) {
            main = *current;
        }
    };
    for (const Strip& strip : strips) {
        const std::optional<ValueRange> covered = UndergroundIn(strip, circle);
        if (covered && current && covered->low <= current->high + kRoundOff) {
            current->high = covered->high;
        } else if (covered) {
            endStretch();
            current = covered;
        }
    }
    endStretch();
    if (main.Length() < kOnLineDistance) {
        return std::nullopt;
    }

    const auto isBuried = [&circle](const Strip& strip, double x) {
        return strip.Ground().At(x) > circle.LowerY(x) + kOnLineDistance;
    };
    const double leftmost = std::max(strips.front().leftX, circle.centre.x - circle.radius);
    const double rightmost = std::min(strips.back().rightX, circle.centre.x + circle.radius);
    const bool leftBuried = main.low == leftmost && isBuried(strips.front(), leftmost);
    const bool rightBuried = main.high == rightmost && isBuried(strips.back(), rightmost);
    if ((leftBuried && leftmost > circle.centre.x - circle.radius) ||
        (rightBuried && rightmost < circle.centre.x + circle.radius)) {
        return std::nullopt;
    }
    overhang = leftBuried || rightBuried;
    return main;
}

std::optional<Crack> CrackOf(const CCase& analysisCase, Formula formula) {
    const bool janbu = formula == Formula::Janbu || formula == Formula::ShinJanbu;
    return janbu && isvalids(analysisCase.GetCrack().x) ? std::optional(analysisCase.GetCrack()) : std::nullopt;
}

}  // namespace

CircleCalculator::CircleCalculator(const CConditionList& list, const CCase& analysisCase, const CSpTopograph& ground,
                                   const SearchConditions& conditions, std::unique_ptr<CCalcBase> method,
                                   const CircleReinforcement* reinforcement, const SectionWater* water)
    : CircleCalculator(list, analysisCase, ground, conditions, std::move(method),
                       std::span<const CircleReinforcement* const>(&reinforcement, 1), water) {}

CircleCalculator::CircleCalculator(const CConditionList& list, const CCase& analysisCase, const CSpTopograph& ground,
                                   const SearchConditions& conditions, std::unique_ptr<CCalcBase> method,
                                   std::span<const CircleReinforcement* const> reinforcements,
                                   const SectionWater* water)
    : m_ground(ground),
      m_key(conditions.key),
      m_strength(conditions.strength.type),
      m_yieldCoefficient(conditions.yieldCoefficient),
      m_negativeKyAsZero(analysisCase.GetKyMinusTo0()),
      m_reinforcements(reinforcements.begin(), reinforcements.end()),
      m_scratches(reinforcements.size()),
      m_method(std::move(method)),
      m_crack(CrackOf(analysisCase, conditions.key.formula)),
      m_headCrack(conditions.strength.crack && conditions.crackDepth.kind != CrackDepthKind::None &&
                          conditions.crackDepth.Check().empty()
                      ? std::optional(conditions.crackDepth)
                      : std::nullopt),
      m_crackWaterDepth(conditions.strength.crackWaterDepth),
      m_water(water ? *water : SectionWater::OfCase(list, analysisCase, ground)),
      m_section(list, analysisCase, ground.GetPolyArray(), m_water, {-kMaxCoordinate, kMaxCoordinate}) {
    // A stage's own seismic coefficient stands in for the case's; a stage without one has no seismic results.
    if (const std::optional<ReservoirStage>& stage = m_water.Reservoir(); stage && stage->setting.IsStage()) {
        m_key.kh = stage->setting.seismicCoefficient;
        if (!isvalids(m_key.kh) && m_key.HasSeismic()) {
            m_key.quake = m_key.HasNormal() ? QuakeMode::NormalOnly : QuakeMode::SeismicOnly;
            m_noSeismic = true;
        }
    }
    if (m_headCrack) {
        m_section.SetCrackWaterDepth(m_crackWaterDepth);
    }
    if (m_yieldCoefficient && conditions.strength.residual) {
        CShapeArray& strata = m_residualStrata.emplace(ground.GetPolyArray());
        for (CSpStratum& stratum : strata) {
            if (const CStratumProp* soil = stratum.GetPropPtr()) {
                stratum.SetPropPtr(stratum.GetPropIndex(), std::make_shared<const CStratumProp>(soil->Residual()));
            }
        }
        // The residual Ky of a reservoir stage is that of the case's own water, which the stage does not weigh.
        const SectionWater residualWater =
            m_water.Reservoir() ? SectionWater(analysisCase.GetActiveWaterLevel(list)) : m_water;
        m_residualSection.emplace(list, analysisCase, strata, residualWater,
                                  ValueRange{-kMaxCoordinate, kMaxCoordinate});
        if (m_headCrack) {
            m_residualSection->SetCrackWaterDepth(m_crackWaterDepth);
        }
    }
}

std::optional<CRepMeshPoint> CircleCalculator::Calculate(const Circle& circle) {
    CRepMeshPoint record;
    return Calculate(circle, record) ? std::optional(record) : std::nullopt;
}

bool CircleCalculator::Calculate(const Circle& circle, CRepMeshPoint& record) {
    return Calculate(circle, std::span(&record, 1));
}

bool CircleCalculator::Calculate(const Circle& circle, std::span<CRepMeshPoint> records) {
    if (records.size() != m_reinforcements.size() || records.empty()) {
        return false;
    }
    CRepMeshPoint& record = records.front();
    bool overhang = false;
    const std::optional<ValueRange> span = FindSpan(m_section.Strips(), circle, overhang);
    if (!span) {
        return false;
    }
    if (m_water.Reservoir() && EntersBedrock(circle, *span)) {
        return false;
    }
    const CalcFault fault = Divide(m_section, m_mass, circle, *span, overhang);
    if (fault == CalcFault::MissingStrength || fault == CalcFault::MissingUnitWeight) {
        m_missingData = fault;
    }
    if (fault != CalcFault::None || !KeepsLimits(*span)) {
        return false;
    }
    record.circle = {circle.centre.x, circle.centre.y, circle.radius, span->low, span->high};
    record.overhang = overhang;
    if (m_water.Reservoir()) {
        ApplyStage();
    }
    Solve(records);
    if (!isvalids(record.GetRankingFs())) {
        return false;
    }
    record.maxDepth = MaxDepth(circle, *span);
    record.f0 = m_key.formula == Formula::Janbu || m_key.formula == Formula::ShinJanbu ? JanbuCorrectionFactor(m_mass)
                                                                                       : kNotSet;
    record.kyPeak = m_yieldCoefficient ? ::YieldCoefficient(*m_method, m_mass, YieldOptions()) : kNotSet;
    record.kyResidual = m_residualSection ? ResidualYieldCoefficient(circle, *span, overhang) : kNotSet;
    for (CRepMeshPoint& other : records.subspan(1)) {
        const std::array<ReinforcedValues, 2> reinforced = other.reinforced;
        other = record;
        other.reinforced = reinforced;
    }
    return true;
}

CalcFault CircleCalculator::Divide(CaseSection& section, SlidingMass& mass, const Circle& circle, ValueRange span,
                                   bool overhang) {
    const std::optional<Crack> crack = m_headCrack ? HeadCrack(circle, span) : m_crack;
    const bool cracked = crack && span.Contains(crack->x);
    if (!cracked && !overhang) {
        return section.Divide(circle, span, mass, m_strength);
    }
    const CSpSlideFace arc =
        SlipCircle{circle.centre.x, circle.centre.y, circle.radius, span.low, span.high}.ToSlideFace(m_strength);
    if (!overhang) {
        return section.Divide(arc, crack->Locate(m_ground, arc), mass);
    }
    // As a given slip surface: fitted to the ground, which adds the vertical end.
    const std::vector<CSlideDrawObj> pieces = arc.CorrectSlideObj(m_ground);
    if (pieces.empty()) {
        return CalcFault::OutsideSection;
    }
    const CSlideDrawObj& fitted = pieces.front();
    return section.Divide(fitted, cracked ? crack->Locate(m_ground, fitted) : std::nullopt, mass);
}

/// Whether the arc runs below the bedrock line anywhere over the span. The bedrock minus the arc is concave on each
/// straight piece, so its greatest value lies at an end of the piece or where the arc is parallel to it,
/// x = xc + b·R / √(1 + b²) for a piece of gradient b.
bool CircleCalculator::EntersBedrock(const Circle& circle, ValueRange span) const {
    const Profile& bedrock = m_water.Reservoir()->bedrock;
    for (std::size_t i = 1; i < bedrock.size(); ++i) {
        const CDPoint& a = bedrock[i - 1];
        const CDPoint& b = bedrock[i];
        const double left = std::max(a.x, span.low);
        const double right = std::min(b.x, span.high);
        if (!(right > left) || !(b.x > a.x)) {
            continue;
        }
        const double slope = (b.y - a.y) / (b.x - a.x);
        const double tangent = circle.centre.x + slope * circle.radius / std::sqrt(1 + slope * slope);
        for (const double x : {left, right, std::clamp(tangent, left, right)}) {
            if (a.y + slope * (x - a.x) > circle.LowerY(x) + kOnLineDistance) {
                return true;
            }
        }
    }
    return false;
}

/// Weighs the slices as the stage's reservoir method does.
void CircleCalculator::ApplyStage() {
    const std::span<const Strip> strips = m_section.Strips().All();
    m_tops.clear();
    for (const SliceBody& body : m_mass.slices) {
        const Linear& ground = strips[body.strip].Ground();
        m_tops.push_back({ground.At(body.leftX), ground.At(body.rightX)});
    }
    const ReservoirStage& stage = *m_water.Reservoir();
    ApplyReservoir(stage.setting, stage.waterUnitWeight, m_tops, m_mass);
}

bool CircleCalculator::KeepsLimits(ValueRange span) const {
    const auto& [toeLimit, headLimit] = m_key.limits;
    return toeLimit.Admits(m_mass.risesToRight ? span.low : span.high) &&
           headLimit.Admits(m_mass.risesToRight ? span.high : span.low);
}

void CircleCalculator::Solve(std::span<CRepMeshPoint> records) {
    for (CircleScratch& scratch : m_scratches) {
        scratch.Clear();
    }
    CRepMeshPoint& record = records.front();
    for (const Condition condition : kConditions) {
        const bool quake = condition == Condition::Seismic;
        const auto at = static_cast<std::size_t>(condition);
        CircleValues& values = record.Of(condition);
        values = {};
        for (CRepMeshPoint& each : records) {
            each.reinforced[at] = {};
        }
        if (quake ? !m_key.HasSeismic() || m_noSeismic : !m_key.HasNormal()) {
            continue;
        }
        const CCalcInfo info{quake, m_key.kh, m_key.poreWater};
        if (!m_method->Load(m_mass, info)) {
            continue;
        }
        const double plannedFs = quake ? m_key.plannedFs.seismic : m_key.plannedFs.normal;
        // λ scales the seismic Fs, so the Pr that brings it to p.Fs is that of p.Fs / λ.
        const double scale = quake && m_water.Reservoir() ? m_water.Reservoir()->seismicCorrection : 1.0;
        if (scale != 1.0) {
            const Solution solution =
                m_method->Solve(isvalids(plannedFs) ? plannedFs / scale : plannedFs, m_key.prForm);
            values = {isvalids(solution.fs) ? solution.fs * scale : solution.fs, solution.pr,
                      m_method->TotalResistance(solution.fs), m_method->TotalDriving()};
            continue;
        }
        const Solution solution = m_method->Solve(plannedFs, m_key.prForm);
        values = {solution.fs, solution.pr, m_method->TotalResistance(solution.fs), m_method->TotalDriving()};
        for (std::size_t k = 0; k < m_reinforcements.size(); ++k) {
            if (m_reinforcements[k]) {
                records[k].reinforced[at] = m_reinforcements[k]->ReinforceCondition(
                    m_mass, *m_method, info, plannedFs, m_key.prForm, solution, m_scratches[k]);
            }
        }
    }
}

/// The yield coefficient of the same slip surface with the residual strength of every soil; not set where a soil that
/// it crosses has none.
double CircleCalculator::ResidualYieldCoefficient(const Circle& circle, ValueRange span, bool overhang) {
    return Divide(*m_residualSection, m_residualMass, circle, span, overhang) == CalcFault::None
               ? ::YieldCoefficient(*m_method, m_residualMass, YieldOptions())
               : kNotSet;
}

/// The greatest depth below the ground: at the ends of each straight piece of the ground over the arc, or where the
/// arc runs parallel to it, x = xc + b·R / √(1 + b²) for a piece of gradient b.
double CircleCalculator::MaxDepth(const Circle& circle, ValueRange span) const {
    double deepest = 0.0;
    for (const Strip& strip : m_section.Strips().Over(span.low, span.high)) {
        const double left = std::max(strip.leftX, span.low);
        const double right = std::min(strip.rightX, span.high);
        const Linear& ground = strip.Ground();
        const double tangent =
            circle.centre.x + ground.slope * circle.radius / std::sqrt(1 + ground.slope * ground.slope);
        for (const double x : {left, right, std::clamp(tangent, left, right)}) {
            deepest = std::max(deepest, ground.At(x) - circle.LowerY(x));
        }
    }
    return deepest;
}

/// The vertical crack in the head of a circle: where, going in from the head end, the arc first lies the crack depth
/// below the ground, or first meets the crack-depth line. None where the arc never does.
std::optional<Crack> CircleCalculator::HeadCrack(const Circle& circle, ValueRange span) const {
    const auto groundAt = [this](double x) {
        const std::span<const Strip> strips = m_section.Strips().Over(x, x);
        return strips.empty() ? kNotSet : strips.front().Ground().At(x);
    };
    const std::vector<CDPoint>& line = m_headCrack->line;
    const auto target = [&](double x) {
        if (m_headCrack->kind == CrackDepthKind::Depth) {
            const double ground = groundAt(x);
            return isvalids(ground) ? ground - m_headCrack->depth : kNotSet;
        }
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (x >= line[i - 1].x && x <= line[i].x && line[i].x > line[i - 1].x) {
                return std::lerp(line[i - 1].y, line[i].y, (x - line[i - 1].x) / (line[i].x - line[i - 1].x));
            }
        }
        return kNotSet;
    };
    // Positive where the arc lies deeper than the crack reaches.
    const auto beyond = [&](double x) {
        const double y = target(x);
        return isvalids(y) ? y - circle.LowerY(x) : kNotSet;
    };
    const bool headOnRight = circle.LowerY(span.high) > circle.LowerY(span.low);
    const double head = headOnRight ? span.high : span.low;
    const double toe = headOnRight ? span.low : span.high;
    constexpr int kSteps = 200;
    double outside = head;
    for (int i = 1; i <= kSteps; ++i) {
        const double x = std::lerp(head, toe, static_cast<double>(i) / kSteps);
        const double value = beyond(x);
        if (!isvalids(value) || value < 0.0) {
            outside = x;
            continue;
        }
        double inside = x;
        for (int k = 0; k < 50; ++k) {
            const double middle = (outside + inside) / 2;
            const double at = beyond(middle);
            (isvalids(at) && at >= 0.0 ? inside : outside) = middle;
        }
        return Crack{.x = (outside + inside) / 2, .dip = 90.0, .waterDepth = m_crackWaterDepth};
    }
    return std::nullopt;
}
