#include "common/study/study_data.h"

#include "platform/base/archive.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"

void CStudyData::SetData(CWnd* view, CConditionList& list, CCase& workingCase) {
    SetContext({view, &list, &workingCase});
}

void CStudyData::SetContext(const StudyContext& context) {
    m_context = context;
    for (const auto& study : m_studies) {
        study->SetData(context, GetFill());
    }
}

std::optional<int> CStudyData::IndexOf(const CPlanBase* study) const {
    for (int index = 0; index < GetStudyCount(); ++index) {
        if (m_studies[static_cast<size_t>(index)].get() == study) {
            return index;
        }
    }
    return std::nullopt;
}

void CStudyData::DataCopy(const CStudyData& source) {
    selectedKind = source.selectedKind;
    plannedFs = source.plannedFs;
    slipFaceChoice = source.slipFaceChoice;
    m_caseRegistered = source.m_caseRegistered;
    for (size_t kind = 0; kind < m_studies.size(); ++kind) {
        m_studies[kind]->Copy(*source.m_studies.at(kind));
    }
}

void CStudyData::Copy(const CStudyData& source) {
    DataCopy(source);
    SetContext(source.m_context);
}

void CStudyData::Keisan(int index) {
    m_context.workingCase->plannedFs = plannedFs;
    Selected().SetSlipFaceChoice(slipFaceChoice);
    Selected().Keisan(index);
}

void CStudyData::DeleteTrials() {
    for (const auto& study : m_studies) {
        study->Delete();
    }
}

void CStudyData::Draw(CDC& dc, const ViewInf& view) const {
    Selected().Draw(dc, view);
    DrawReservoirAndCrack(dc, view, *m_context.list, *m_context.workingCase);
}

void CStudyData::AddCase(const CasePrompt& prompt) {
    m_caseRegistered = Selected().AddCase(prompt, m_registeredCases) && RaisesAddCaseFlag();
}

void CStudyData::SerializeSlipFaceChoice(CArchive& ar) {
    ar.ExchangeCode(slipFaceChoice, SlipFaceChoice::MinimumFs, SlipFaceChoice::Lowest, SlipFaceChoice::MinimumFs);
}
