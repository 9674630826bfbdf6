#include "reservoir/model/residual_ratio.h"

#include <algorithm>

#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

constexpr double kTolerance = 0.001;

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

    // The mass of the case's own slip surface, in its groundwater, whatever the case's formula. The slices also end
    // where the residual line, the two levels and the groundwater meet the ground, the slip surface or one another,
    // so that every area below is a sum of exact trapezoids.
    CCase sliced = analysisCase;
    sliced.SetSikiSelect(Formula::Fellenius);
    const double left = ground->Left().x;
    const double right = ground->Right().x;
    std::vector<CShape> dividing{fitted, CShape({{left, highest}, {right, highest}}),
                                 CShape({{left, drawdown}, {right, drawdown}})};
    if (water) {
        dividing.push_back(*water);
    }
    CSliceList slices;
    slices.SetUniqueShape(&dividing);
    slices.SetSliceArray(list, sliced, nullptr, water, nullptr);
    slices.EraseUniqueShape();

    double drained = 0.0;
    double stays = 0.0;
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = *slices.GetSlicePtr(i);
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
        const double sag = slice.GetKoArea();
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
