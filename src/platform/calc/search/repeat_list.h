#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/base/text.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"

/// One unsigned value for each stratum of the document's section, which the list hands to its searches; all 0 at
/// first.
struct sRepeatListStratumInfo {
    sRepeatListStratumInfo() = default;
    explicit sRepeatListStratumInfo(std::size_t strata) : values(strata, 0u) {}

    std::vector<unsigned> values;
};

/// The circle searches of a document: one circle case for each of its cases that has been searched.
class CRepeatList {
public:
    /// As CalculateCase, but keeps what a search finds in place of the case's earlier one.
    CaseResult Calculate(const CConditionList& list, const CCase& analysisCase, const SearchControl& control = {});

    /// The circle case to show with a case; null when it has none or results are hidden. It is valid until the next
    /// calculation.
    CArcCase* FindShown(const CCase& analysisCase);
    /// The circle case of a case, shown or not; null when it has none. One of an older document, which has no key of
    /// its own, takes the case's conditions here.
    CArcCase* Find(const CCase& analysisCase);
    /// The circle case of a case, made empty when it has none; null for a case without a search setting.
    CArcCase* FindOrAdd(const CCase& analysisCase);

    /// The strata of the document's section; borrowed.
    void SetTopographPtr(const CShapeArray* strata) { m_strata = strata; }
    const CShapeArray* GetTopographPtr() const { return m_strata; }

    /// The case whose search the countermeasure works on; borrowed.
    void SetActiveCase(const CCase* analysisCase) { m_activeCase = analysisCase; }
    const CCase* GetActiveCase() const { return m_activeCase; }
    void SetActiveArcCase(CArcCase* arcCase) { m_activeArcCase = arcCase; }
    CArcCase* GetActiveArcCase() const { return m_activeArcCase; }
    /// The set of circles of the active case's search setting; null without one. Only the radius kind is built, and
    /// an arc case with a special search switch on has no set that can run.
    std::unique_ptr<CArcSet> GetActiveArcset(const CArcCase& arcCase) const;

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

    /// A list, so that an arc case that a countermeasure borrows stays where it is when others come and go.
    std::list<Entry> m_entries;
    bool m_showResult = true;
    const CShapeArray* m_strata = nullptr;
    const CCase* m_activeCase = nullptr;
    CArcCase* m_activeArcCase = nullptr;
};
