#include "anchor/staged_cut/project_cut_anc_data.h"

#include <algorithm>
#include <cmath>

#include "anchor/simple_check/simple_check_run.h"
#include "common/study/case_relation.h"
#include "platform/cad/dxf_save.h"
#include "platform/drawing/anchor_drawing.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// (S + ΣΔS) / (T + ΣΔT) rounded as a safety factor; not set for a denominator that is not positive.
double StagedFs(double s, double t, double sumDS, double sumDT) {
    if (!AllSet(s, t, sumDS, sumDT) || !(t + sumDT > 0.0)) {
        return kNotSet;
    }
    return CUnitFilter::RoundUnit((s + sumDS) / (t + sumDT), UnitKind::SafetyFactor);
}

}  // namespace

CProjectCutAncData::CProjectCutAncData() {
    line.SetMode(ProjectLineMode::CutWithAnchors);
}

void CProjectCutAncData::SetData(CWnd* view, CConditionList& list, CCase& workCase) {
    line.SetData(view, list, workCase);
    anchors.SetData(&list, &workCase);
}

void CProjectCutAncData::Copy(const CProjectCutAncData& source) {
    if (&source == this) {
        return;
    }
    line.Copy(source.line);
    anchors.Copy(source.anchors);
}

void CProjectCutAncData::Serialize(CArchive& ar) {
    line.Serialize(ar);
    anchors.Serialize(ar);
}

void CProjectCutAncData::DrawBase(CDC& dc, const ViewInf& view) const {
    if (line.Context().list && line.Context().workingCase) {
        line.Draw(dc, view);
    }
    DrawAnchors(dc, view, anchors);
}

bool CProjectCutAncData::DXFSave(CDxfSave& dxf, const ViewInf& view) const {
    if (!GetBaseCase()) {
        return anchors.DXFSave(dxf);
    }
    const bool section = line.DXFSave(dxf, view);
    const bool anchorLines = anchors.DXFSave(dxf);
    return section && anchorLines;
}

const CCase* CProjectCutAncData::GetBaseCase() const {
    const std::optional<CCase>& existing = line.conditions.existingCase;
    return existing ? &*existing : nullptr;
}

void CProjectCutAncData::SetPFsN(double fs) {
    line.plannedFs.normal = fs;
    anchors.plannedFs = fs;
}

void CProjectCutAncData::SetCasePFsN(double fs) {
    if (CCase* workCase = GetCase()) {
        workCase->plannedFs.normal = fs;
    }
    if (CCase* anchorCase = anchors.GetCase(); anchorCase && anchorCase != GetCase()) {
        anchorCase->plannedFs.normal = fs;
    }
}

void CProjectCutAncData::CasePointerCopy(const CProjectCutAncData* other) {
    if (!other || !other->GetpDATA() || !other->GetCase()) {
        return;
    }
    SetData(other->GetWnd(), *other->GetpDATA(), *other->GetCase());
    if (const CCase* existing = other->GetBaseCase()) {
        line.conditions.existingLine = other->line.conditions.existingLine;
        line.conditions.existingCase = *existing;
    }
}

// Step 1 compares the elevations exactly: the dialog writes each anchor's elevation and the check elevations from the
// same numbers.
std::optional<int> CProjectCutAncData::FindStage(double elevation) const {
    for (int i = 0; i < line.study.GetSize(); ++i) {
        if (line.study.GetAt(i).height == elevation) {
            return i;
        }
    }
    return std::nullopt;
}

void CProjectCutAncData::CalculateOnPreCutTerrain(SimplifiedResult& result) const {
    const CConditionList& list = *GetpDATA();
    const CProjectLineBase& study = line.study;
    const CaseSources& sources = line.conditions.sources;
    const CCase& existing = *GetBaseCase();

    CaseVariant section{.topography = GroundOf(existing, list)};
    if (const CSpSlideFace* chosen = study.CaseOf(sources.slipSurface).GetActiveSlideFace(list)) {
        section.slipSurface = study.GetExpandSlideFace(existing, *chosen);
    }
    // A calculation case other than the one that gives the water level would otherwise take its own water level.
    if (sources.calculation != sources.waterLevel) {
        const CSpWaterLevel* water = study.CaseOf(sources.waterLevel).GetActiveWaterLevel(list);
        section.waterLevel = water ? *water : CSpWaterLevel();
    }
    CCase calculationCase = study.CaseOf(sources.calculation);
    const Stability stability = EvaluateVariant({GetWnd(), GetpDATA(), &calculationCase}, section);
    result.fsNone = stability.result.fs;
    result.s = stability.totals.resisting;
    result.t = stability.totals.driving;
}

void CProjectCutAncData::Keisan(int a) {
    CAnchor* anchor = anchors.GetArrayAnchor(a);
    if (!anchor || !GetpDATA() || !GetBaseCase()) {
        return;
    }
    const std::optional<int> stage = FindStage(anchor->elevation);
    if (!stage && a > 0) {
        anchor->calculated = 0;
        return;
    }

    SimplifiedResult& result = anchor->simplified;
    if (a == 0 || line.IsHigherThanCutMax(anchor->elevation)) {
        CalculateOnPreCutTerrain(result);
    } else {
        line.Keisan(*stage);
        const CProjectLine& cut = line.study.GetAt(*stage);
        result.fsNone = cut.result.fs;
        result.s = cut.totals.resisting;
        result.t = cut.totals.driving;
        result.cutVolume = line.GetVolume(cut);
        result.fsBefore = result.fsNone;
    }

    // Fs before installation counts the anchors of the stages above. Anchor a − 1 carries their sums, whether or not
    // it acts itself.
    if (a > 0) {
        const CAnchor& previous = *anchors.GetArrayAnchor(a - 1);
        if (previous.ReachesSlipSurface() || previous.simplified.count > 0) {
            result.fsBefore = StagedFs(result.s, result.t, previous.simplified.sumDS, previous.simplified.sumDT);
        }
    }
    anchors.Calc_BetaAngle(a);
    const double fsBefore = result.fsBefore;
    anchors.KeisanVerSimplified(a);
    result.fsBefore = fsBefore;
}

void CProjectCutAncData::SetActiveNum(long n) {
    anchors.SetActiveNum(n);
    const CAnchor* anchor = anchors.GetArrayAnchor(static_cast<int>(n));
    std::optional<int> stage;
    if (anchor && isvalids(anchor->elevation)) {
        for (int i = 0; i < line.study.GetSize() && !stage; ++i) {
            if (std::abs(line.study.GetAt(i).height - anchor->elevation) < 0.0001) {
                stage = i;
            }
        }
    }
    line.SelectStage(stage);
}

double CProjectCutAncData::GetCutBottom() const {
    const WorksEnds& ends = line.conditions.ends;
    if (!GetBaseCase() || !ends.upper.IsValidPoint() || !ends.lower.IsValidPoint()) {
        return kNotSet;
    }
    const double lower = std::min(ends.upper.y, ends.lower.y);
    const double planMinimum = line.study.GetPlanMinimumHeight();
    return isvalids(planMinimum) && planMinimum <= lower ? planMinimum : lower;
}

void CProjectCutAncData::UpdateCheckElevations() {
    std::vector<double>& heights = line.conditions.heights;
    heights.clear();
    if (!isvalids(anchors.dy)) {
        return;
    }
    CAnchorData laid = anchors;
    laid.SetCalcArrayAnchorFix(anchors.direction);
    for (const CAnchor& anchor : laid.GetCalcList()) {
        if (anchor.head.IsValidPoint()) {
            heights.push_back(anchor.head.y - anchors.dy);
        }
    }
    const double bottom = GetCutBottom();
    if (!isvalids(bottom)) {
        return;
    }
    heights.push_back(bottom);
    for (double& height : heights) {
        height = std::max(height, bottom);
    }
}

const CSpSlideFace* CProjectCutAncData::ChosenSlipSurface() const {
    const CCase* existing = GetBaseCase();
    if (!existing || line.conditions.sources.slipSurface != CaseSource::Existing) {
        return nullptr;
    }
    return existing->GetActiveSlideFace(*GetpDATA());
}

void CProjectCutAncData::LayAnchors() {
    const CCase* existing = GetBaseCase();
    if (!GetpDATA() || !GetCase()) {
        return;
    }
    anchors.SetCalcArrayAnchorFix(GetCase()->IsRightUpper(*GetpDATA()) ? 1 : 2);
    const CSpSlideFace* surface = ChosenSlipSurface();
    anchors.Refresh_AllAnchorGeoInfoVerSimplified(surface, surface && existing ? existing : GetCase());
}

int CProjectCutAncData::PrepareStages() {
    const CCase* existing = GetBaseCase();
    if (!GetpDATA() || !GetCase() || !existing) {
        return 0;
    }
    UpdateCheckElevations();
    anchors.Calc_Td();
    LayAnchors();

    const WorksEnds& ends = line.conditions.ends;
    const int count = anchors.GetSizeAllAnchor();
    anchors.AddArrayAnchor(ends.upper.y >= ends.lower.y ? ends.lower : ends.upper);
    CAnchor& mark = *anchors.GetArrayAnchor(count);
    for (int j = count - 1; j >= 0; --j) {
        const CAnchor& acting = *anchors.GetArrayAnchor(j);
        if (acting.ReachesSlipSurface()) {
            mark.resultNormal.beta = acting.resultNormal.beta;
            mark.theta = acting.theta;
            break;
        }
    }

    const double bottom = GetCutBottom();
    for (int i = 0; i <= count; ++i) {
        CAnchor& anchor = *anchors.GetArrayAnchor(i);
        if (i == count) {
            anchor.elevation = bottom;
        } else if (anchor.head.IsValidPoint() && isvalids(anchors.dy)) {
            anchor.elevation = anchor.head.y - anchors.dy;
            if (isvalids(bottom)) {
                anchor.elevation = std::max(anchor.elevation, bottom);
            }
        }
    }
    line.SetArrayData();
    return count + 1;
}

void CProjectCutAncData::FinishStage(int i) {
    CAnchor* anchor = anchors.GetArrayAnchor(i);
    if (!anchor) {
        return;
    }
    MarkRemark(anchors, *anchor);
    if (anchors.IsLastCalcArrayAnchor(i)) {
        anchor->simplified.fsBefore = kNotSet;
    } else if (i == 0) {
        anchor->elevation = GetCutTop();
    }
}
