#include "common/study_ui/planned_fs_binding.h"

#include "common/planned_fs.h"
#include "platform/input/model/case.h"

void WritePlannedFs(double ConditionPair::*condition, double value, ConditionPair& ofStudy, CCase& workingCase) {
    ofStudy.*condition = workingCase.plannedFs.*condition = value;
}

void PlannedFsBinding::Complete(ConditionPair& ofStudy, const CCase& workingCase) {
    CompletePlannedFs(ofStudy, workingCase.plannedFs);
}

void PlannedFsBinding::Show(const ConditionPair& ofStudy, const CCase& workingCase) {
    sheet.Show(m_policy.opening == PlannedFsOpening::OfStudy ? ofStudy : workingCase.plannedFs, workingCase);
}

void PlannedFsBinding::Take(ConditionPair& ofStudy, CCase& workingCase) const {
    const ConditionPair shown = sheet.GetValues();
    WritePlannedFs(&ConditionPair::normal, shown.normal, ofStudy, workingCase);
    if (workingCase.HasSeismicCondition() || m_policy.unusedSeismic == UnusedSeismicFs::Overwritten) {
        WritePlannedFs(&ConditionPair::seismic, shown.seismic, ofStudy, workingCase);
    }
}

void PlannedFsBinding::TakeEditsInto(ConditionPair& ofStudy, std::function<void()> afterEdit) {
    sheet.OnValueChange([this, &ofStudy, afterEdit = std::move(afterEdit)](double ConditionPair::*condition) {
        if (m_policy.edit == PlannedFsEdit::AtOnce) {
            ofStudy.*condition = SetOr(sheet.GetValues().*condition, 0.0);
        }
        afterEdit();
    });
}
