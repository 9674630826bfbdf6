#include "earthwork/planned_line/study/project_line_data.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/condition_list.h"

namespace {

constexpr int kFirstVersionWithPitch = 302;
constexpr int kFirstVersionWithSources = 449;

void SerializeMode(CArchive& ar, ProjectLineMode& mode) {
    using enum ProjectLineMode;
    ar.Exchange(mode);
    ar.Require(mode == Cut || mode == Fill || mode == CutWithAnchors, "計画線の区分が正しくありません");
}

void SerializeSource(CArchive& ar, CaseSource& source) {
    ar.ExchangeCode(source, CaseSource::Existing, CaseSource::Planned, CaseSource::Existing);
}

}  // namespace

void CProjectLineData::SetMode(ProjectLineMode mode) {
    conditions.mode = mode;
    conditions.sources = CaseSources::DefaultFor(mode);
}

void CProjectLineData::SetBaseCase(const CCase& existing) {
    conditions.existingCase = existing;
    conditions.existingLine.CopyPoints(study.ExistingGround());
    CheckCrossShape();
}

void CProjectLineData::ClearBaseCase() {
    conditions.existingCase.reset();
    conditions.ends = {};
}

void CProjectLineData::CheckCrossShape() {
    conditions.ends = FindWorksEnds(study.PlannedGround(), conditions.existingLine);
}

int CProjectLineData::SetArrayData() {
    // Both cases are to use one back-calculated strength, as long as both have any.
    const CConditionList& list = *Context().list;
    const int strengthSet = Context().workingCase->GetCFID(list);
    if (conditions.existingCase && strengthSet >= 0 && conditions.existingCase->GetCFID(list) >= 0) {
        conditions.existingCase->SetCFID(strengthSet);
    }
    return study.SetDataArray();
}

void CProjectLineData::Keisan(int index) {
    // No seismic safety factor is planned for the time of construction, so that of the planned case holds.
    plannedFs.seismic = Context().workingCase->plannedFs.seismic;
    CFillStudyData::Keisan(index);
}

bool CProjectLineData::IsKeisanSuccess() const {
    for (int i = 0; i < study.GetSize(); ++i) {
        if (GetVolume(study.GetAt(i)) > 0.0) {
            return true;
        }
    }
    return false;
}

double CProjectLineData::GetVolume(const CProjectLine& stage) const {
    return conditions.IsFill() ? stage.volumes.fill : stage.volumes.cut;
}

void CProjectLineData::SelectStage(std::optional<int> index) {
    study.SetActiveNum(index);
    if (const CProjectLine* stage = study.GetActive()) {
        study.highlightedHeight = GetHeightEditIndex(stage->height);
    }
}

std::optional<int> CProjectLineData::GetHeightEditIndex(double height) const {
    constexpr double kHalfMillimetre = 0.0005;
    const std::vector<double>& heights = conditions.heights;
    const auto found = std::ranges::find_if(heights, [&](double h) { return std::abs(h - height) < kHalfMillimetre; });
    return found == heights.end() ? std::nullopt : std::optional(static_cast<int>(found - heights.begin()));
}

void CProjectLineData::Draw(CDC& dc, const ViewInf& view) const {
    study.Draw(dc, view);
    DrawReservoirAndCrack(dc, view, *Context().list, study.CaseOf(CaseSource::Existing));
}

void CProjectLineData::Serialize(CArchive& ar) {
    const int version = QuillonGetDocVer();
    CaseSources& sources = conditions.sources;
    WorksEnds& ends = conditions.ends;

    ar.Exchange(study, fill);
    ExchangeWithin(ar, stored_range::kNotNegative, plannedFs.normal);
    SerializeMode(ar, conditions.mode);
    SerializeSource(ar, sources.waterLevel);
    SerializeSlipFaceChoice(ar);
    ar.Exchange(ends.upper.x, ends.upper.y, ends.lower.x, ends.lower.y);
    for (double& value : conditions.reserved) {
        ar.Exchange(value);
    }
    if (version >= kFirstVersionWithPitch) {
        ar.Exchange(conditions.pitch);
    }
    ar.Exchange(conditions.existingCase);
    if (version >= kFirstVersionWithSources) {
        SerializeSource(ar, sources.slipSurface);
        SerializeSource(ar, sources.calculation);
    } else if (ar.IsLoading()) {
        // This replaces the source of the water level too, although it was stored.
        sources = CaseSources::DefaultFor(conditions.mode);
    }
}
