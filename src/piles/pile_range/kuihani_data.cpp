#include "piles/pile_range/kuihani_data.h"

#include <utility>

#include "platform/base/archive.h"
#include "platform/base/scoped.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"

void CKuihaniData::SetData(CWnd* view, CConditionList& list, CCase& workingCase) {
    m_context = {view, &list, &workingCase};
    byPosition.SetData(m_context);
    byElevation.SetData(m_context);
    prBeforePiles = {workingCase.results.pr, workingCase.results.prSeismic};
}

void CKuihaniData::DataCopy(const CKuihaniData& source) {
    selectedSweep = source.selectedSweep;
    byPosition.conditions = source.byPosition.conditions;
    byElevation.conditions = source.byElevation.conditions;
    checks = source.checks;
    prBeforePiles = source.prBeforePiles;
}

void CKuihaniData::Copy(const CKuihaniData& source) {
    DataCopy(source);
    if (const StudyContext context = source.m_context; context.workingCase) {
        SetData(context.view, *context.list, *context.workingCase);
    }
}

void CKuihaniData::Serialize(CArchive& ar) {
    ar.Exchange(byPosition, byElevation);
    ar.ExchangeCode(selectedSweep, PileAxis::X, PileAxis::Elevation, PileAxis::X);
    ar.Exchange(checks, prBeforePiles.normal, prBeforePiles.seismic);
}

CKuihaniBase& CKuihaniData::Selected() {
    return const_cast<CKuihaniBase&>(std::as_const(*this).Selected());
}

const CKuihaniBase& CKuihaniData::Selected() const {
    if (selectedSweep == PileAxis::Elevation) {
        return byElevation;
    }
    return byPosition;
}

bool CKuihaniData::CheckInputData() const {
    return Selected().conditions.IsComplete() && checks.IsComplete(m_context.workingCase->HasSeismicCondition());
}

void CKuihaniData::Keisan(int index) {
    const ScopedValue plannedFs(m_context.workingCase->plannedFs, checks.soilAbovePlannedFs);
    Selected().Keisan(index);
}

void CKuihaniData::DeleteKuihani() {
    byPosition.DeleteKuihani();
    byElevation.DeleteKuihani();
}

void CKuihaniData::Draw(CDC& dc, const ViewInf& view) const {
    Selected().Draw(dc, view);
    DrawReservoirAndCrack(dc, view, *m_context.list, *m_context.workingCase);
}

ChosenStrength<KickUpStrength> CKuihaniData::GetHaneageKyoudo() const {
    return {checks.kickUp.strength, GetSegmentStrength(ChangeHaneageKyoudo(checks.kickUp.strength), m_context)};
}

ChosenStrength<LowerStrength> CKuihaniData::GetKahouKyoudo() const {
    return {checks.lower.strength, GetSegmentStrength(ChangeKahouKyoudo(checks.lower.strength), m_context)};
}
