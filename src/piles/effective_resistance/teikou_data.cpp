#include "piles/effective_resistance/teikou_data.h"

#include "piles/effective_resistance/teikou_figures.h"
#include "platform/base/archive.h"
#include "platform/calc/calc_driver.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"

void CTeikouData::SetData(CWnd* view, CConditionList& list, CCase& workingCase) {
    m_context = {view, &list, &workingCase};
    m_plannedFsOfCase = workingCase.plannedFs;
    seismic = !workingCase.HasNormalCondition();
}

void CTeikouData::Copy(const CTeikouData& source) {
    DataCopy(source);
    if (const StudyContext context = source.m_context; context.workingCase) {
        SetData(context.view, *context.list, *context.workingCase);
    }
}

void CTeikouData::Serialize(CArchive& ar) {
    ar.Exchange(plannedFs);
}

double CTeikouData::PlannedFsOfCase() const {
    return seismic ? m_plannedFsOfCase.seismic : m_plannedFsOfCase.normal;
}

void CTeikouData::Keisan() {
    DeleteTeikou();
    m_context.workingCase->plannedFs = seismic ? ConditionPair{m_plannedFsOfCase.normal, plannedFs}
                                               : ConditionPair{plannedFs, m_plannedFsOfCase.seismic};
    CCase oneCondition = *m_context.workingCase;
    oneCondition.SetQuake(seismic ? QuakeMode::SeismicOnly : QuakeMode::NormalOnly);

    CSliceList slices;
    if (slices.SetSliceArray(*m_context.list, oneCondition) != CalcFault::None) {
        return;
    }
    m_outline = MassOutline(slices, *m_context.Ground(), !oneCondition.UsesShinJanbuCrack());

    CCalcDriver driver;
    driver.CreateCalc(oneCondition);
    driver.SetDataPtr(oneCondition);
    const double fs = driver.KeisanFs(slices);
    const double pr = driver.KeisanPr(plannedFs, slices);
    m_result = ResistanceResult(fs, pr, RuCurve(driver.GetFullRu(slices, seismic, fs), slices.IsRightUpper()));
}

void CTeikouData::DeleteTeikou() {
    m_result = {};
    m_outline = {};
}

CDPoint CTeikouData::GetCrossPoint(int index) const {
    return index >= 0 && index < GetCrossSize() ? m_result.crossPoints[static_cast<size_t>(index)] : CDPoint();
}

void CTeikouData::Draw(CDC& dc, const ViewInf& view) const {
    DrawCase(dc, view, *m_context.list, *m_context.workingCase);
}

void CTeikouData::DrawGraph(CDC& sliceDc, const CRect& sliceRect, CDC& rangeDc, const CRect& rangeRect,
                            FigureMode mode) const {
    DrawSlice(sliceDc, sliceRect, m_outline, mode);
    DrawKuihanni(rangeDc, sliceRect, rangeRect, m_outline, m_result, mode);
}
