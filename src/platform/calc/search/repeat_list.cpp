/*
 * Keeps one circle search per case name and routes a case's calculation through it. Calculate
 * either searches with the case's entry, adding one when there is none, or drops that entry and
 * runs the plain calculation. The lookups match by the same name and hand out pointers into the
 * list. The active case and arc case are borrowed pointers, so erasing an entry and loading both
 * have to take them into account.
 */
#include "platform/calc/search/repeat_list.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/input/model/case.h"

CaseResult CRepeatList::Calculate(const CConditionList& list, const CCase& analysisCase, const SearchControl& control) {
    const auto found = std::ranges::find(m_entries, analysisCase.GetCaseName(), &Entry::caseName);
    if (!analysisCase.IsRepeatCaseSetting()) {
        // The active arc case stays even when its case no longer has a search setting:
        // m_activeArcCase points into this entry, and erasing it would leave that pointer
        // dangling.
        if (found != m_entries.end() && &found->arcCase != m_activeArcCase) {
            m_entries.erase(found);
        }
        return CalculateCase(list, analysisCase);
    }
    // The arc case keeps its key and settings from one search of its case to the next.
    Entry& entry =
        found != m_entries.end() ? *found : m_entries.emplace_back(Entry{.caseName = analysisCase.GetCaseName()});
    return entry.arcCase.Search(list, analysisCase, control);
}

CArcCase* CRepeatList::FindShown(const CCase& analysisCase) {
    // Find runs before the show switch is tested, so an arc case without a key receives one even
    // while results are hidden.
    CArcCase* arcCase = Find(analysisCase);
    return m_showResult && arcCase && arcCase->IsArcCalcExist() ? arcCase : nullptr;
}

CArcCase* CRepeatList::Find(const CCase& analysisCase) {
    const auto found = std::ranges::find(m_entries, analysisCase.GetCaseName(), &Entry::caseName);
    if (found == m_entries.end()) {
        return nullptr;
    }
    // An arc case of an older document stored no key: it takes its case's, as a new one does, so that its circles
    // are ranked by the conditions that they were calculated under.
    if (!found->arcCase.HasOwnKey()) {
        found->arcCase.TakeCaseConditions(analysisCase);
        found->arcCase.ApplyKey();
    }
    return &found->arcCase;
}

CArcCase* CRepeatList::FindOrAdd(const CCase& analysisCase) {
    if (!analysisCase.IsRepeatCaseSetting()) {
        return nullptr;
    }
    if (CArcCase* found = Find(analysisCase)) {
        return found;
    }
    CArcCase& added = m_entries.emplace_back(Entry{.caseName = analysisCase.GetCaseName()}).arcCase;
    added.TakeCaseConditions(analysisCase);
    return &added;
}

std::unique_ptr<CArcSet> CRepeatList::GetActiveArcset(const CArcCase& arcCase) const {
    // The search setting is dereferenced below, so the case must first confirm that it has one.
    // The caller owns the returned set.
    if (!m_activeCase || !m_activeCase->IsRepeatCaseSetting() || arcCase.GetSpecialSwitches().AnyOn()) {
        return nullptr;
    }
    return std::make_unique<CArcSetRadius>(*m_activeCase->search);
}

void CRepeatList::Serialize(CArchive& ar) {
    const std::size_t count = ar.ExchangeCount(m_entries.size());
    if (ar.IsLoading()) {
        m_entries.clear();
        for (std::size_t i = 0; i < count; ++i) {
            m_entries.emplace_back().Serialize(ar);
        }
    } else {
        for (Entry& entry : m_entries) {
            entry.Serialize(ar);
        }
    }
    // Loading has destroyed the entries that m_activeArcCase could point to, so both active
    // pointers are dropped and must be set again afterwards.
    if (ar.IsLoading()) {
        m_activeCase = nullptr;
        m_activeArcCase = nullptr;
    }
}

void CRepeatList::Entry::Serialize(CArchive& ar) {
    ar.Exchange(caseName, arcCase);
}
