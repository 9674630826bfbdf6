#include "earthwork/planned_line/study/project_line_conditions.h"

#include "common/study/study_context.h"
#include "platform/calc/calc_res_array.h"

namespace {

bool HoldsCaseNamed(const CCalcResArray& results, const CString& name) {
    for (int i = 0; i < results.GetSize(); ++i) {
        if (results.GetAt(i).GetCaseName() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

CaseSources CaseSources::DefaultFor(ProjectLineMode mode) {
    const CaseSource source = mode == ProjectLineMode::Fill ? CaseSource::Planned : CaseSource::Existing;
    return {source, source, source};
}

ConditionFault ProjectLineConditions::FindRelationFault(const StudyContext& context,
                                                        const CCalcResArray& results) const {
    const CCase& planned = *context.workingCase;
    if (!existingCase) {
        return ConditionFault::NoExistingCase;
    }
    if (existingCase->GetCaseName() == planned.GetCaseName()) {
        return ConditionFault::SameCase;
    }
    if (!HoldsCaseNamed(results, existingCase->GetCaseName())) {
        return ConditionFault::CaseNotStored;
    }
    if (existingCase->GetSikiSelect() != planned.GetSikiSelect()) {
        return ConditionFault::OtherFormula;
    }
    return AreBeforeAndAfter(*existingCase, planned, *context.list, ChangeOf(mode)) ? ConditionFault::None
                                                                                    : ConditionFault::NotBeforeAndAfter;
}

ConditionFault ProjectLineConditions::FindFault(const StudyContext& context, const CCalcResArray& results) const {
    if (existingLine.IsEmpty()) {
        return ConditionFault::NoExistingLine;
    }
    if (const ConditionFault fault = FindRelationFault(context, results); fault != ConditionFault::None) {
        return fault;
    }
    if (!ends.EncloseStretch()) {
        return ConditionFault::NoEnds;
    }
    return heights.empty() ? ConditionFault::NoHeights : ConditionFault::None;
}
