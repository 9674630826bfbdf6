#include "platform/calc/search/arc_case.h"

#include <algorithm>
#include <array>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

std::optional<SlipCircle> CircleOf(const sPointValue& value) {
    return value.point ? std::optional(value.point->circle) : std::nullopt;
}

CDPoint CentreOf(const CRepMeshPoint& point) {
    return {point.circle.centreX, point.circle.centreY};
}

CString LabelOf(const CRepMeshPoint& point) {
    return Format("%s Fs = %s\n中心 (%.3f, %.3f)  R = %.3f", isvalids(point.result.fs) ? "常時" : "地震時",
                  CUnitFilter::ValidValStr(point.GetRankingFs(), UnitKind::SafetyFactor).c_str(), point.circle.centreX,
                  point.circle.centreY, point.circle.radius);
}

void DrawSelected(CDC& dc, const ViewInf& view, const CRepMeshPoint& point) {
    const CDPoint centre = CentreOf(point);
    const std::vector<CDPoint> arc = point.circle.ToSlideFace().GetDrawingPoints();
    const auto tools = dc.Select(CPen{ui::PenStyle::Dash, 1, kBlue});
    view.Polyline(dc, arc);
    view.Polyline(dc, std::array{arc.front(), centre, arc.back()});
    centre.Draw(dc, view, true);

    // The label stands on a white ground, since the dots of the mesh lie behind it.
    const CString label = LabelOf(point);
    const CSize size = dc.GetTextExtent(label);
    const CPoint corner = view.ToDevice(centre) + CSize{8, -size.cy - 4};
    dc.FillSolidRect({corner, size}, kWhite);
    dc.SetTextColor(kBlack);
    dc.TextOut(corner, label, {ui::HAlign::Left, ui::VAlign::Top});
}

}  // namespace

CaseResult CArcCase::Search(const CConditionList& list, const CCase& analysisCase) {
    TakeCaseConditions(analysisCase);
    SetResultMesh(CArcSetRadius(analysisCase.search.value()).CalcRepeate(list, analysisCase, m_key));
    const sMeshDataMinMaxInfo extremes = m_mesh->GetMinMaxInfo();
    return {
        .result = {extremes.minFs.value, extremes.minFsSeismic.value, extremes.maxPr.value,
                   extremes.maxPrSeismic.value},
        .criticalCircle = CircleOf(extremes.minFs),
        .criticalCircleSeismic = CircleOf(extremes.minFsSeismic),
        .fault = m_mesh->fault,
    };
}

void CArcCase::TakeCaseConditions(const CCase& analysisCase) {
    const CRepeateKey fromCase = CRepeateKey::FromCase(analysisCase);
    if (!m_ownKey) {
        SetKey(fromCase);
        return;
    }
    m_key.poreWater = fromCase.poreWater;
    m_key.formula = fromCase.formula;
    m_key.prForm = fromCase.prForm;
    m_key.quake = fromCase.quake;
    m_key.kh = fromCase.kh;
    m_key.plannedFs = fromCase.plannedFs;
}

void CArcCase::SetResultMesh(CRepMesh mesh) {
    m_mesh = std::move(mesh);
    SelectLeastFs();
}

const CRepMeshPoint* CArcCase::GetCurrentSelectPoint() const {
    return m_selected ? &m_mesh->points.at(*m_selected) : nullptr;
}

bool CArcCase::SetCurrentSelectPoint(const CDPoint& place, double reach) {
    if (!m_mesh) {
        return false;
    }
    const auto distance = [&place](const CRepMeshPoint& point) { return Hypot(place, CentreOf(point)); };
    const auto nearest = std::ranges::min_element(m_mesh->points, {}, distance);
    if (nearest == m_mesh->points.end() || distance(*nearest) > reach) {
        return false;
    }
    m_selected = static_cast<std::size_t>(nearest - m_mesh->points.begin());
    return true;
}

void CArcCase::Draw(CDC& dc, const ViewInf& view) const {
    if (m_mesh) {
        m_mesh->Draw(dc, view);
    }
    if (const CRepMeshPoint* selected = GetCurrentSelectPoint()) {
        DrawSelected(dc, view, *selected);
    }
}

void CArcCase::Serialize(CArchive& ar) {
    if (QuillonGetDocVer() >= kFirstVersionWithSearchKeys) {
        ar.Exchange(m_ownKey, m_key, m_strength, m_crackDepth, m_weakSoil);
        ar.Require(m_weakSoil >= -1, "弱層の番号が正しくありません");
    }
    if (ar.IsStoring()) {
        ar.Exchange(m_mesh);
        return;
    }
    m_mesh = ar.Load<std::optional<CRepMesh>>();
    SelectLeastFs();
}

void CArcCase::SelectLeastFs() {
    const sMeshDataMinMaxInfo extremes = m_mesh ? m_mesh->GetMinMaxInfo() : sMeshDataMinMaxInfo{};
    const sPointValue& least = extremes.minFs.point ? extremes.minFs : extremes.minFsSeismic;
    m_selected = least.point ? std::optional(static_cast<std::size_t>(least.index)) : std::nullopt;
}
