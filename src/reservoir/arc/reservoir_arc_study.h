#pragma once

#include "common/study/document_study.h"
#include "platform/input/model/case.h"
#include "reservoir/arc/tansui_arc.h"

/// The reservoir stages with a circle search, kept with the document on the one case that they were last set up for:
/// "湛水斜面計算 (繰返し円弧)" of the circle-search menu runs them, the document stores their conditions and results,
/// and while their window shows them the view draws the chosen stage in place of the case's own search.
class CReservoirArcStudy final : public DocumentStudy {
public:
    CTansuiArc& Arc() { return m_arc; }
    const CTansuiArc& Arc() const { return m_arc; }
    /// The case of the stages; empty for none.
    const CString& CaseName() const { return m_caseName; }

    /// Sets the stages up on a case with a circle search: its circle case, and a copy of the case to work on. The
    /// conditions stay from case to case; the results belong to the case that they were calculated on. False for a
    /// case without a circle search.
    bool Prepare(CCase& analysisCase, CWnd* view, DocumentParts parts);

    /// Asks before the results of another case go, sets the stages up on this one, and after their conditions opens
    /// their window beside the view.
    void Run(CCase& analysisCase, const StudyHost& host, DocumentParts parts);

    void SerializeAfterKinds(CArchive& ar, DocumentParts parts) override;
    std::vector<StudyCommand> SearchCommands() override;
    void SearchChanged(const CCase& analysisCase, bool resultsGone) override;
    const CArcCase* ShownSearch(const CCase& analysisCase) const override;
    bool DrawInPlaceOfSearch(CDC& dc, const ViewInf& view, const CCase& analysisCase,
                             const std::function<void(const CCase&)>& drawCase) override;

private:
    bool IsShownOn(const CCase& analysisCase) const { return m_shown && analysisCase.GetCaseName() == m_caseName; }

    CString m_caseName;
    CCase m_workingCase;
    CTansuiArc m_arc;
    /// The view shows the stages on their case while this is set.
    bool m_shown = false;
};
