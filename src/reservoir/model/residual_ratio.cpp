#include "reservoir/model/residual_ratio.h"

#include <algorithm>
#include <cmath>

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

std::optional<ResidualRatio> CalcResidualRatioOverBedrock(const CConditionList& list, const CCase& analysisCase,
                                                          const std::vector<CDPoint>& residualLine,
                                                          const std::vector<CDPoint>& bedrockLine, double highest,
                                                          double drawdown) {
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    const CSpWaterLevel residual(residualLine);
    if (residual.GetValidPoints().size() < 2 || !AllSet(highest, drawdown) || !ground || ground->IsEmpty()) {
        return std::nullopt;
    }
    const CSpWaterLevel bedrock(bedrockLine);
    const bool withBedrock = bedrock.GetValidPoints().size() >= 2;
    const CSpWaterLevel* water = analysisCase.GetActiveWaterLevel(list);
    if (!water && !withBedrock) {
        return std::nullopt;
    }
    // From here on a groundwater line of fewer than two points counts as none: the soil then drains down to the
    // drawdown level.
    if (water && water->GetValidPoints().size() < 2) {
        water = nullptr;
    }
    CSpWaterLevel fitted;
    if (!fitted.CreateFitSuii(*ground, residual)) {
        fitted.SetPoints(residual.GetValidPoints());
    }

    // Columns between every corner of the lines, none wider than a two-hundredth of the ground.
    const double left = ground->Left().x;
    const double right = ground->Right().x;
    std::vector<double> edges{left, right};
    for (const CShape* shape : {static_cast<const CShape*>(ground), static_cast<const CShape*>(&fitted),
                                static_cast<const CShape*>(&bedrock), static_cast<const CShape*>(water)}) {
        if (shape) {
            for (const CDPoint& point : shape->GetValidPoints()) {
                if (point.x > left && point.x < right) {
                    edges.push_back(point.x);
                }
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<double> xs;
    const double widest = (right - left) / 200;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int parts = std::max(1, static_cast<int>(std::ceil((edges[i + 1] - edges[i]) / widest)));
        for (int k = 0; k < parts; ++k) {
            xs.push_back(edges[i] + (edges[i + 1] - edges[i]) * k / parts);
        }
    }
    xs.push_back(right);

    const auto at = [](const CShape* shape, double x) { return shape ? shape->GetY(x) : kNotSet; };
    const bool fromLeft = analysisCase.IsRightUpper(list);
    const std::size_t count = xs.size() - 1;
    double drained = 0.0;
    double stays = 0.0;
    int counted = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = fromLeft ? n : count - 1 - n;
        const double xl = xs[i];
        const double xr = xs[i + 1];
        const double width = xr - xl;
        double gL = ground->GetY(xl);
        double gR = ground->GetY(xr);
        const double bL = withBedrock ? bedrock.GetY(xl) : kNotSet;
        const double bR = withBedrock ? bedrock.GetY(xr) : kNotSet;
        const double wTopL = at(water, xl);
        const double wTopR = at(water, xr);
        const double tL = isvalids(wTopL) ? (isvalids(bL) ? std::max(wTopL, bL) : wTopL) : bL;
        const double tR = isvalids(wTopR) ? (isvalids(bR) ? std::max(wTopR, bR) : wTopR) : bR;
        if (!AllSet(gL, gR) || drawdown - kTolerance > gL || drawdown - kTolerance > gR) {
            continue;
        }
        if (AllSet(tL, tR) && (highest + kTolerance < tL || highest + kTolerance < tR)) {
            // Inland of the first column that stands above the reservoir nothing more counts.
            if (counted > 0) {
                break;
            }
            continue;
        }
        ++counted;
        gL = std::min(gL, highest);
        gR = std::min(gR, highest);
        // The soil above a lower line, kept within the band and above the bedrock.
        const auto above = [&](double lowL, double lowR) {
            if (!AllSet(lowL, lowR)) {
                return 0.0;
            }
            lowL = std::max(std::min(lowL, gL), drawdown);
            lowR = std::max(std::min(lowR, gR), drawdown);
            if (AllSet(bL, bR)) {
                lowL = std::max(lowL, bL);
                lowR = std::max(lowR, bR);
            }
            return ((gL - lowL) + (gR - lowR)) * width / 2;
        };
        const double n0 = water ? above(wTopL, wTopR) : above(drawdown, drawdown);
        drained += n0;
        const double rL = fitted.GetY(xl);
        const double rR = fitted.GetY(xr);
        if (AllSet(rL, rR)) {
            stays += std::max(n0 - above(rL, rR), 0.0);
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
