#pragma once

#include <vector>

#include "platform/base/text.h"
#include "platform/calc/search/arc_case.h"

/// The circle searches of a document: one circle case for each of its cases that has been searched.
class CRepeatList {
public:
    /// As CalculateCase, but keeps what a search finds in place of the case's earlier one.
    CaseResult Calculate(const CConditionList& list, const CCase& analysisCase);

    /// The circle case to show with a case; null when it has none or results are hidden. It is valid until the next
    /// calculation.
    CArcCase* FindShown(const CCase& analysisCase);

    bool IsShowResult() const { return m_showResult; }
    void SetShowResult(bool show) { m_showResult = show; }

    /// The show switch is not stored.
    void Serialize(CArchive& ar);

private:
    struct Entry {
        CString caseName;
        CArcCase arcCase;

        void Serialize(CArchive& ar);
    };

    std::vector<Entry> m_entries;
    bool m_showResult = true;
};
