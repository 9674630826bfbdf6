#include "host/document/document.h"

#include <atomic>

#include "platform/base/archive.h"
#include "platform/base/work_progress.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/calc/stability.h"
#include "platform/input/shapes/topograph.h"

namespace {

/// The circle of the least Fs as a slip surface, for the drawing of a search.
std::optional<CSpSlideFace> CriticalSurface(const CaseResult& search) {
    const std::optional<SlipCircle>& circle =
        search.criticalCircle ? search.criticalCircle : search.criticalCircleSeismic;
    return circle ? std::optional(circle->ToSlideFace()) : std::nullopt;
}

}  // namespace

Document::Document(SectionData section) : m_section(std::move(section)) {
    const int count = Cases().GetSize();
    for (int index = 0; index < count; ++index) {
        ReportWorkParts(index, count);
        // The search reports on this thread; Cancel stops it, and then the opening.
        std::atomic<bool> stop = false;
        const SearchControl control{.stop = &stop, .progress = [&stop](std::int64_t done, std::int64_t total) {
                                        try {
                                            PulseWork(total > 0 ? static_cast<double>(done) / total : -1.0);
                                        } catch (const WorkCanceled&) {
                                            stop = true;
                                        }
                                    }};
        Calculate(Cases().GetAt(index), control);
        if (stop) {
            throw WorkCanceled();
        }
    }
    m_modified = false;
}

CalcFault Document::Calculate(CCase& analysisCase, const SearchControl& control) {
    // A calculation that runs out of memory must not leave the case without the circles of its last search.
    CRepeatList searches = m_searches;
    CaseResult outcome;
    m_lastSearchCutShort = false;
    try {
        outcome = m_searches.Calculate(Conditions(), analysisCase, control);
    } catch (...) {
        m_searches = std::move(searches);
        throw;
    }
    // The least Fs of the circles that a stopped search reached would pass for the case's, in the view, the reports
    // and the saved document: the case keeps the result of its last complete calculation, and its circles.
    if (outcome.cutShort) {
        m_searches = std::move(searches);
        m_lastSearchCutShort = true;
        return CalcFault::None;
    }
    const CalcFault fault = TakeResults(analysisCase, outcome);
    DropStoredResults(analysisCase);
    if (fault == CalcFault::None) {
        m_results.Add(analysisCase);
    }
    m_modified = true;
    return fault;
}

void Document::ChooseSlipSurface(CCase& analysisCase, int index) {
    analysisCase.SelectOnly(ShapeKind::SlideFace, index);
    analysisCase.results = {};
    DropStoredResults(analysisCase);
    m_modified = true;
}

void Document::ClearSearchResults(CCase& analysisCase) {
    if (CArcCase* arcCase = m_searches.Find(analysisCase)) {
        arcCase->ClearOldResult();
    }
    for (const auto& study : m_studies) {
        study->SearchChanged(analysisCase, true);
    }
    analysisCase.results = {};
    analysisCase.SetRepSlideFace(std::nullopt);
    DropStoredResults(analysisCase);
    m_modified = true;
}

CCase* Document::CreateCase(const CString& name) {
    if (name.empty() || Cases().Find(name)) {
        return nullptr;
    }
    CCase& created = Cases().Add({});
    created.SetCaseName(name);
    m_modified = true;
    return &created;
}

void Document::CompleteNewCase() {
    UpdateResults(Cases().GetAt(Cases().GetSize() - 1));
}

bool Document::EndPanel(CountermeasureKind kind) {
    const bool changes = m_hub.EndPanel(kind);
    if (changes) {
        SetModified();
    }
    return changes;
}

void Document::OpenCountermeasure(CountermeasureKind kind, CCase& analysisCase, CWnd& view, ViewInf& viewInfo) {
    if (m_hub.IsUseTaisaku()) {
        return;
    }
    const int slipSurfaces = Conditions().GetShapeCount(ShapeKind::SlideFace);
    m_hub.currentKind = kind;
    m_hub.currentCase = &analysisCase;
    CArcCase* arcCase = m_searches.FindOrAdd(analysisCase);
    m_searches.SetActiveCase(&analysisCase);
    m_searches.SetActiveArcCase(arcCase);
    m_hub.ShowDlg({&view, Conditions(), m_results, m_section.geology, viewInfo, arcCase,
                   arcCase ? &m_searches : nullptr, &Cases()});

    // Slip surfaces that a countermeasure adds stay after Cancel, and no message announces them.
    if (Conditions().GetShapeCount(ShapeKind::SlideFace) != slipSurfaces) {
        m_modified = true;
    }
}

void Document::Serialize(CArchive& ar) {
    ar.Exchange(m_section.conditions, m_section.cases, m_section.geology, m_results, m_searches);
    for (const auto& study : m_studies) {
        study->SerializeBeforeKinds(ar);
    }
    ar.Exchange(m_hub);
    if (ar.IsLoading()) {
        // The grounds of the countermeasures' steps take the soils of the section just read.
        m_hub.SetTaisakuStratumProp(m_section.conditions);
    }
    for (const auto& study : m_studies) {
        study->SerializeAfterKinds(ar, Parts());
    }
}

CalcFault Document::UpdateResults(CCase& analysisCase) {
    return TakeResults(analysisCase, m_searches.Calculate(Conditions(), analysisCase));
}

CalcFault Document::TakeResults(CCase& analysisCase, const CaseResult& outcome) {
    analysisCase.results = outcome.result;
    analysisCase.SetRepSlideFace(CriticalSurface(outcome));
    return outcome.fault;
}

void Document::DropStoredResults(const CCase& analysisCase) {
    for (int i = m_results.GetSize() - 1; i >= 0; --i) {
        if (m_results.GetAt(i).GetCaseName() == analysisCase.GetCaseName()) {
            m_results.DeleteAt(i);
        }
    }
}
