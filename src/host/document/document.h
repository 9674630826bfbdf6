#pragma once

#include "hub/taisakukou.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/results.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/input/file/section_file.h"

/// An open cross-section with its cases, their stored results and the countermeasure data.
class Document {
public:
    /// An empty document, to be loaded.
    Document() = default;

    /// The document of a section file. Its cases are calculated, so that the result picker has something to offer.
    explicit Document(SectionData section);

    CConditionList& Conditions() { return m_section.conditions; }
    const CConditionList& Conditions() const { return m_section.conditions; }
    CCaseArray& Cases() { return m_section.cases; }
    const CCaseArray& Cases() const { return m_section.cases; }
    CCalcResArray& Results() { return m_results; }
    CRepeatList& Searches() { return m_searches; }
    CTaisakukou& Hub() { return m_hub; }
    const CTaisakukou& Hub() const { return m_hub; }

    /// Whether there is work that has not been saved.
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }

    /// Calculates one of the cases and stores its result in place of any earlier one. A failure stores none. A
    /// search runs under the control; one that its stop cuts short changes nothing, the case keeping its last result.
    CalcFault Calculate(CCase& analysisCase, const SearchControl& control = {});
    /// Whether the last calculation was a search that its stop cut short, and so changed nothing. A stop that comes
    /// after every circle is done cuts nothing short: that search's result is stored.
    bool WasLastSearchCutShort() const { return m_lastSearchCutShort; }

    /// Gives a case another slip surface of the section. The case then has no result until it is calculated.
    void ChooseSlipSurface(CCase& analysisCase, int index);

    /// After a change of a search's conditions: the case's search and its results are gone until it is calculated.
    void ClearSearchResults(CCase& analysisCase);

    /// Adds an empty case for a countermeasure to fill in; null when the name is empty or taken.
    CCase* CreateCase(const CString& name);

    /// The countermeasure has filled in the newest case. It replaces the results that were copied from its base case.
    void CompleteNewCase();

    /// Runs a countermeasure on one of the cases. Its dialogs draw into the view.
    void OpenCountermeasure(CountermeasureKind kind, CCase& analysisCase, CWnd& view, ViewInf& viewInfo);
    /// Ends a panel of steps at its request. Where the kind's row says that some of the panel's edits send no change of
    /// their own, the end marks the document changed, and the answer is true.
    /// the flow counts as one.
    bool EndPanel(CountermeasureKind kind);

    /// What the kinds keep with the document beside their records in the hub, in the order of the file.
    const std::vector<std::unique_ptr<DocumentStudy>>& Studies() { return m_studies; }
    /// The parts of the document that the studies work on.
    DocumentParts Parts() { return {m_section.conditions, m_section.cases, m_searches}; }

    void Serialize(CArchive& ar);

private:
    CalcFault UpdateResults(CCase& analysisCase);
    /// The case's results and the critical circle of its search from a calculation.
    CalcFault TakeResults(CCase& analysisCase, const CaseResult& outcome);
    void DropStoredResults(const CCase& analysisCase);

    SectionData m_section;
    CCalcResArray m_results;
    CRepeatList m_searches;
    std::vector<std::unique_ptr<DocumentStudy>> m_studies = BuiltStudies();
    /// Declared after all that its dialogs borrow, since it closes them when it goes.
    CTaisakukou m_hub;
    bool m_modified = false;
    bool m_lastSearchCutShort = false;
};
