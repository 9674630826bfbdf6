#include "platform/calc/search/repeat_list.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/input/model/case.h"

CaseResult CRepeatList::Calculate(const CConditionList& list, const CCase& analysisCase) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.caseName == analysisCase.GetCaseName(); });
    if (!analysisCase.IsRepeatCaseSetting()) {
        return CalculateCase(list, analysisCase);
    }
    m_entries.push_back({.caseName = analysisCase.GetCaseName()});
    return m_entries.back().arcCase.Search(list, analysisCase);
}

CArcCase* CRepeatList::FindShown(const CCase& analysisCase) {
    const auto found = std::ranges::find(m_entries, analysisCase.GetCaseName(), &Entry::caseName);
    return m_showResult && found != m_entries.end() && found->arcCase.IsArcCalcExist() ? &found->arcCase : nullptr;
}

void CRepeatList::Serialize(CArchive& ar) {
    ar.Exchange(m_entries);
}

void CRepeatList::Entry::Serialize(CArchive& ar) {
    ar.Exchange(caseName, arcCase);
}
