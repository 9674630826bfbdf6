#include "platform/calc/search/circle_calculator.h"

#include <algorithm>

#include "platform/base/work_progress.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"

namespace {

/// The stretch of a strip over which the circle's lower half runs below the ground. The cover is a concave function
/// of x, so there is one at most.
std::optional<ValueRange> UndergroundIn(const Strip& strip, const Circle& circle) {
    const auto& [centre, radius] = circle;
    const auto isCovered = [&](double x) {
        const double height = strip.Ground().At(x) - circle.centre.y;
        const double offset = x - circle.centre.x;
        return height > 0.0 || height * height + offset * offset < circle.radius * circle.radius;
    };
    const ValueRange reach{std::max(strip.leftX, centre.x - radius), std::min(strip.rightX, centre.x + radius)};
    const bool leftCovered = isCovered(reach.low);
    const bool rightCovered = isCovered(reach.high);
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

/// The stretch below the ground that CSpSlideFace::FromCircle takes too. Empty when there is none, or when it does not
/// come out of the ground at both ends: at a side of the section, or at the height of its centre.
std::optional<ValueRange> FindSpan(const SectionStrips& section, const Circle& circle) {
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
    if ((main.low == leftmost && isBuried(strips.front(), leftmost)) ||
        (main.high == rightmost && isBuried(strips.back(), rightmost))) {
        return std::nullopt;
    }
    return main;
}

std::optional<Crack> CrackOf(const CCase& analysisCase, Formula formula) {
    const bool janbu = formula == Formula::Janbu || formula == Formula::ShinJanbu;
    return janbu && isvalids(analysisCase.GetCrack().x) ? std::optional(analysisCase.GetCrack()) : std::nullopt;
}

}  // namespace

CircleCalculator::CircleCalculator(const CConditionList& list, const CCase& analysisCase, const CSpTopograph& ground,
                                   const CRepeateKey& key, std::unique_ptr<CCalcBase> method)
    : m_ground(ground),
      m_key(key),
      m_method(std::move(method)),
      m_crack(CrackOf(analysisCase, key.formula)),
      m_section(list, analysisCase, ground.GetPolyArray(), analysisCase.GetActiveWaterLevel(list),
                {-kMaxCoordinate, kMaxCoordinate}) {}

std::optional<CRepMeshPoint> CircleCalculator::Calculate(const Circle& circle) {
    PulseWork();
    const std::optional<ValueRange> span = FindSpan(m_section.Strips(), circle);
    if (!span) {
        return std::nullopt;
    }
    const CalcFault fault = Divide(circle, *span);
    if (fault == CalcFault::MissingStrength || fault == CalcFault::MissingUnitWeight) {
        m_missingData = fault;
    }
    if (fault != CalcFault::None || !KeepsLimits(*span)) {
        return std::nullopt;
    }
    const FsPr result = Solve();
    if (!isvalids(result.fs) && !isvalids(result.fsSeismic)) {
        return std::nullopt;
    }
    return CRepMeshPoint{{circle.centre.x, circle.centre.y, circle.radius, span->low, span->high}, result};
}

CalcFault CircleCalculator::Divide(const Circle& circle, ValueRange span) {
    if (!m_crack || !span.Contains(m_crack->x)) {
        return m_section.Divide(circle, span, m_mass);
    }
    const CSpSlideFace arc =
        SlipCircle{circle.centre.x, circle.centre.y, circle.radius, span.low, span.high}.ToSlideFace();
    return m_section.Divide(arc, m_crack->Locate(m_ground, arc), m_mass);
}

bool CircleCalculator::KeepsLimits(ValueRange span) const {
    const auto& [toeLimit, headLimit] = m_key.limits;
    return toeLimit.Admits(m_mass.risesToRight ? span.low : span.high) &&
           headLimit.Admits(m_mass.risesToRight ? span.high : span.low);
}

FsPr CircleCalculator::Solve() {
    const auto solve = [this](bool quake, double plannedFs) {
        m_method->Load(m_mass, {quake, m_key.kh, m_key.poreWater});
        return m_method->Solve(plannedFs, m_key.prForm);
    };
    const Solution normal = m_key.quake == QuakeMode::SeismicOnly ? Solution{} : solve(false, m_key.plannedFs.normal);
    const Solution seismic = m_key.quake == QuakeMode::NormalOnly ? Solution{} : solve(true, m_key.plannedFs.seismic);
    return {normal.fs, seismic.fs, normal.pr, seismic.pr};
}
