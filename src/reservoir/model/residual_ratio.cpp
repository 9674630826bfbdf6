#include "reservoir/model/residual_ratio.h"

#include <algorithm>

#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

constexpr double kTolerance = 0.001;

/// The area of the circular segment between a slice's chord and its arc.
double SagArea(const CSlice& slice) {
    const SliceBody& body = slice.GetBody();
    if (!body.IsOnArc()) {
        return 0.0;
    }
    const SideLevels top = slice.GetTopY();
    const double chord = body.Width() * ((top.left - body.leftBaseY) + (top.right - body.rightBaseY)) / 2;
    return std::max(body.area - chord, 0.0);
}

/// The soil between the capped ground and a lower line over the slice, the line kept within the band and above
/// the base; 0 where the line is missing at an edge.
double AreaAbove(double lineLeft, double lineRight, double groundLeft, double groundRight, double low,
                 const SliceBody& body, double sag) {
    if (!AllSet(lineLeft, lineRight)) {
        return 0.0;
    }
    const double left = std::max({std::min(lineLeft, groundLeft), low, body.leftBaseY});
    const double right = std::max({std::min(lineRight, groundRight), low, body.rightBaseY});
    const double onBase = (body.leftBaseY - left) + (body.rightBaseY - right) >= 0.0 ? sag : 0.0;
    return ((groundLeft - left) + (groundRight - right)) * body.Width() / 2 + onBase;
}

}  // namespace

std::optional<ResidualRatio> CalcResidualRatio(const CConditionList& list, const CCase& analysisCase,
                                               const std::vector<CDPoint>& residualLine, double highest,
                                               double drawdown) {
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    const CSpWaterLevel residual(residualLine);
    if (residual.GetValidPoints().size() < 2 || !AllSet(highest, drawdown) || !ground) {
        return std::nullopt;
    }
    // The fitting is tried whatever the document's switch says.
    CSpWaterLevel fitted;
    if (!fitted.CreateFitSuii(*ground, residual)) {
        fitted.SetPoints(residual.GetValidPoints());
    }
    const CSpWaterLevel* water = analysisCase.GetActiveWaterLevel(list);

    // The mass of the case's own slip surface, in its groundwater, whatever the case's formula.
    CCase sliced = analysisCase;
    sliced.SetSikiSelect(Formula::Fellenius);
    CSliceList slices;
    slices.SetSliceArray(list, sliced, nullptr, water, nullptr);

    double drained = 0.0;
    double stays = 0.0;
    for (const CSlice& slice : slices.GetSlices()) {
        const SliceBody& body = slice.GetBody();
        const double xl = body.leftX;
        const double xr = body.rightX;
        double gL = ground->GetY(xl);
        double gR = ground->GetY(xr);
        if (!AllSet(gL, gR) || drawdown - kTolerance > gL || drawdown - kTolerance > gR ||
            highest + kTolerance < body.leftBaseY || highest + kTolerance < body.rightBaseY) {
            continue;
        }
        gL = std::min(gL, highest);
        gR = std::min(gR, highest);
        const double sag = SagArea(slice);
        double wL = water ? water->GetY(xl) : kNotSet;
        double wR = water ? water->GetY(xr) : kNotSet;
        if (!isvalids(wL) && !isvalids(wR)) {
            wL = body.leftBaseY;
            wR = body.rightBaseY;
        }
        const double n = AreaAbove(wL, wR, gL, gR, drawdown, body, sag);
        drained += n;
        const double x = AreaAbove(fitted.GetY(xl), fitted.GetY(xr), gL, gR, drawdown, body, sag);
        if (AllSet(fitted.GetY(xl), fitted.GetY(xr))) {
            stays += std::max(n - x, 0.0);
        }
    }
    return ResidualRatio{.ratio = drained != 0.0 ? stays / drained : 0.0, .meaningful = drained >= stays};
}

std::string ResidualRatioText(const std::optional<ResidualRatio>& ratio) {
    if (!ratio || !ratio->meaningful) {
        return "- ";
    }
    return Format("%.1f", ratio->ratio * 100) + " (%)";
}
