#include "groundwater_dates/model/date_calculator.h"

#include <algorithm>
#include <map>

#include "common/study/case_variant.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/condition_list.h"

int CPerDateGroundWaterBase::SetDataArray() {
    for (CPerDateGroundWater& date : dates) {
        date.line.RemoveAll();
        date.result = {};
    }
    return static_cast<int>(dates.size());
}

void CPerDateGroundWaterBase::Keisan(int index) {
    CPerDateGroundWater& date = dates.at(index);
    const CSpTopograph* fitTo = CConditionList::GetFitWtoG() ? m_context.Ground() : nullptr;
    // A single point wets no part of the slope, and the dry Fs would pass for that of the observed level.
    if (!date.CreateTikaSuii(gauges, fitTo) || date.line.GetSize() < 2) {
        date.line.RemoveAll();
        return;
    }
    const Stability stability = EvaluateVariant(m_context, {.waterLevel = date.line});
    date.result = {stability.result, stability.totals.poreForce, stability.totals.resisting, stability.totals.driving};
}

bool CPerDateGroundWaterBase::HasShortLine() const {
    const CSpTopograph* ground = m_context.Ground();
    const CSpSlideFace* slipSurface = m_context.SlipSurface();
    if (!ground || !slipSurface) {
        return false;
    }
    const double left = std::max(slipSurface->Left().x, ground->Left().x);
    const double right = std::min(slipSurface->Right().x, ground->Right().x);
    return std::ranges::any_of(dates, [=](const CPerDateGroundWater& date) {
        const std::optional<ValueRange> reach = date.line.GetShapeRange();
        return reach && !(reach->Contains(left, kOnLineDistance) && reach->Contains(right, kOnLineDistance));
    });
}

bool CPerDateGroundWaterBase::AddCase(const CasePrompt& prompt, CCalcResArray& registeredCases) {
    const CPerDateGroundWater* date = FindDate(activeDate);
    return date && !date->line.IsEmpty() &&
           RegisterVariant(m_context, {.waterLevel = date->line}, prompt, registeredCases);
}

void CPerDateGroundWaterBase::RemakeEditWaterLine() {
    m_editLine.RemoveAll();
    m_selectedPoint.ResetPoint();
    const CPerDateGroundWater* date = FindDate(editDate);
    if (!date) {
        return;
    }
    std::vector<CDPoint> points = date->GetGaugePoints(gauges);
    if (editPoint.kind == EditPoint::Kind::Gauge && editPoint.gauge < std::ssize(points)) {
        m_selectedPoint = points[editPoint.gauge];
    } else if (editPoint.kind == EditPoint::Kind::LeftEnd) {
        m_selectedPoint = date->left.end;
    } else if (editPoint.kind == EditPoint::Kind::RightEnd) {
        m_selectedPoint = date->right.end;
    }

    points.insert(points.end(), {date->left.end, date->left.extension, date->right.extension, date->right.end});
    std::map<double, double> lastAtEachX;
    for (const CDPoint& point : points) {
        if (point.IsValidPoint()) {
            lastAtEachX[point.x] = point.y;
        }
    }
    for (const auto& [x, y] : lastAtEachX) {
        m_editLine.Add(x, y);
    }
}

void CPerDateGroundWaterBase::RefreshTheBoringArray() {
    m_borings.clear();
    for (const CPerDateGroundWaterGauge& gauge : gauges) {
        CSpBoring& boring = m_borings.emplace_back();
        boring.SetName(gauge.GetGaugeName());
        boring.x = gauge.GetPositionX();
        boring.top = gauge.GetHeadHigh();
        boring.length = gauge.GetPipeLength();
    }
}

void CPerDateGroundWaterBase::Draw(CDC& dc, const ViewInf& viewInfo) const {
    if (!drawEnabled) {
        return;
    }
    const CPerDateGroundWater* calculated = FindDate(activeDate);
    const bool showsEdit = FindDate(editDate) && (!calculated || drawSwitch == DrawSwitch::EditedLine);
    CaseVariant variant;
    if (showsEdit) {
        variant.waterLevel = m_editLine;
    } else if (calculated) {
        variant.waterLevel = calculated->line;
    }
    DrawVariant(dc, viewInfo, m_context, variant);
    DrawBorings(dc, viewInfo);
    DrawReservoirAndCrack(dc, viewInfo, *m_context.list, *m_context.workingCase);
    if (showsEdit) {
        DrawPoint(dc, viewInfo, m_selectedPoint, true);
    }
}

const CPerDateGroundWater* CPerDateGroundWaterBase::FindDate(std::optional<int> date) const {
    return date && *date >= 0 && *date < std::ssize(dates) ? &dates[*date] : nullptr;
}

void CPerDateGroundWaterBase::DrawBorings(CDC& dc, const ViewInf& viewInfo) const {
    for (CSpBoring boring : m_borings) {
        if (eraseBoringLength) {
            boring.length = 0.0;
        }
        DrawShape(dc, viewInfo, boring);
    }
}
