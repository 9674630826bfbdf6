#include "piles/effective_resistance/resistance_result.h"

#include <algorithm>
#include <functional>

namespace {

/// The share of Pr from which a wedge pile may be considered.
constexpr double kConditionalShare = 0.7;

}  // namespace

ResistanceResult::ResistanceResult(double safetyFactor, double requiredForce, RuCurve ru)
    : fs(safetyFactor),
      pr{requiredForce},
      reducedPr{isvalids(requiredForce) ? kConditionalShare * requiredForce : kNotSet},
      curve(std::move(ru)) {
    if (NeedsPiles() && !curve.GetPoints().empty()) {
        CalcRuCross();
    }
}

void ResistanceResult::CalcRuCross() {
    crossPoints = {curve.GetPoints().front(), curve.GetPoints().back()};
    for (RuLevel* level : {&pr, &reducedPr}) {
        const std::vector<double> crossings = curve.FindCrossings(level->force);
        for (const double x : crossings) {
            crossPoints.emplace_back(x, level->force);
        }
        if (crossings.size() == 1) {
            level->x1 = crossings[0];
        } else if (crossings.size() > 1) {
            level->x1 = std::min(crossings[0], crossings[1]);
            level->x2 = std::max(crossings[0], crossings[1]);
        }
    }
    std::ranges::sort(crossPoints, std::greater(), &CDPoint::x);
}

PileZone ResistanceResult::GetAreaCode(double x1, double x2) const {
    const double ru = curve.GetRu((x1 + x2) / 2);
    if (!isvalids(ru) || ru < reducedPr.force) {
        return PileZone::Restraining;
    }
    return ru < pr.force ? PileZone::ConditionalWedge : PileZone::WedgeOrShear;
}

ValueRange ResistanceResult::GetGraphRange() const {
    ValueRange range = curve.GetRangeY();
    if (NeedsPiles()) {
        range.low = std::min(range.low, reducedPr.force);
        range.high = std::max(range.high, pr.force);
    }
    return range;
}
