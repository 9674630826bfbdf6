#include "platform/calc/search/repeat_list.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/input/model/case.h"

CaseResult CRepeatList::Calculate(const CConditionList& list, const CCase& analysisCase) {
    const auto found = std::ranges::find(m_entries, analysisCase.GetCaseName(), &Entry::caseName);
    if (!analysisCase.IsRepeatCaseSetting()) {
        if (found != m_entries.end()) {
            m_entries.erase(found);
        }
        return CalculateCase(list, analysisCase);
    }
    // The arc case keeps its key and settings from one search of its case to the next.
    Entry& entry =
        found != m_entries.end() ? *found : m_entries.emplace_back(Entry{.caseName = analysisCase.GetCaseName()});
    return entry.arcCase.Search(list, analysisCase);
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
