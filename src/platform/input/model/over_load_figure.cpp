#include <algorithm>
#include <cmath>

#include "platform/base/angle.h"
#include "platform/input/model/labelled_figure.h"
#include "platform/input/model/over_load.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// Adds an arrow that points at `tip`, at an angle in degrees from straight down, and returns its tail.
CDPoint AddArrow(LabelledFigure& figure, const CDPoint& tip, double length, double angle, double headLength) {
    const CDPoint back(-std::sin(ToRadians(angle)), std::cos(ToRadians(angle)));
    const CDPoint tail = tip + back * length;
    const CDPoint neck = tip + back * headLength;
    const CDPoint barb = CDPoint(back.y, -back.x) * (0.35 * headLength);
    figure.strokes.push_back({tail, tip});
    figure.strokes.push_back({neck - barb, tip, neck + barb});
    return tail;
}

CString PressureText(const DistributedLoad& load) {
    constexpr UnitKind kStress = UnitKind::Cohesion;
    CString text = CUnitFilter::ValidValStr(load.leftPressure, kStress);
    if (load.rightPressure != load.leftPressure) {
        text += " - " + CUnitFilter::ValidValStr(load.rightPressure, kStress);
    }
    return "q=" + text + " " + CUnitFilter::UnitText(kStress);
}

/// A row of arrows standing on `foot`, under an outline whose height follows the pressure.
LabelledFigure PressureFigure(const DistributedLoad& load, const CShape& foot, double arrowLength) {
    const double greatest = std::max(load.leftPressure, load.rightPressure);
    const auto heightAt = [&](double x) {
        return greatest > 0.0 ? 0.7 * arrowLength * load.GetPressureAt(x) / greatest : 0.0;
    };

    LabelledFigure figure{.label = PressureText(load)};
    std::vector<CDPoint> outline;
    for (const CDPoint& point : foot.GetPoints()) {
        outline.emplace_back(point.x, point.y + heightAt(point.x));
    }
    figure.strokes.push_back(outline);

    const double left = foot.Left().x;
    const double right = foot.Right().x;
    const double headLength = 0.2 * arrowLength;
    const int gaps = static_cast<int>(std::clamp((right - left) / (0.35 * arrowLength), 1.0, 100.0));
    for (int i = 0; i <= gaps; ++i) {
        const double x = std::lerp(left, right, static_cast<double>(i) / gaps);
        if (heightAt(x) > headLength) {
            AddArrow(figure, {x, foot.GetY(x)}, heightAt(x), 0.0, headLength);
        }
    }
    figure.labelFoot = {(left + right) / 2, CShape(outline).Top().y};
    return figure;
}

LabelledFigure ForceFigure(double force, double angle, const CDPoint& at, double arrowLength) {
    constexpr UnitKind kForce = UnitKind::RestrainingForce;
    LabelledFigure figure{.label =
                              "Q=" + CUnitFilter::ValidValStr(force, kForce) + " " + CUnitFilter::UnitText(kForce)};
    const CDPoint tail = AddArrow(figure, at, 1.4 * arrowLength, angle, 0.3 * arrowLength);
    figure.labelFoot = {tail.x, std::max(tail.y, at.y)};
    return figure;
}

LabelledFigure FigureOf(const CSpOverLoad& load, double arrowLength) {
    if (!load.IsValidSettings() || load.IsEmpty()) {
        return {};
    }
    LabelledFigure figure;
    if (const auto* pressure = std::get_if<DistributedLoad>(&load.setting)) {
        figure = PressureFigure(*pressure, load, arrowLength);
    } else if (const auto* lineLoad = std::get_if<ConcentratedLoad>(&load.setting)) {
        figure = ForceFigure(lineLoad->force, lineLoad->angle, load.GetAt(0), arrowLength);
    } else if (const auto* arbitrary = std::get_if<CArbitST>(&load.setting)) {
        figure = ForceFigure(arbitrary->force, arbitrary->angle, load.GetAt(0), arrowLength);
    }
    figure.labelHeight = 0.25 * arrowLength;
    figure.labelFoot.y += 0.1 * arrowLength;
    return figure;
}

}  // namespace

LabelledFigure CSpOverLoad::Figure() const {
    return FigureOf(*this, m_arrowLength);
}

bool CSpOverLoad::DXFSave(CDxfSave& dxf, const ViewInf& /*view*/) const {
    return FigureOf(*this, m_arrowLength).DXFSave(dxf);
}

bool CSpOverLoad::DXFSaveOn(CDxfSave& dxf, const ViewInf& view, const CShape& ground) const {
    CSpOverLoad laid = *this;
    laid.SetDrawingData(ground);
    return laid.DXFSave(dxf, view);
}
