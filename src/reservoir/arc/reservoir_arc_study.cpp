#include "reservoir/arc/reservoir_arc_study.h"

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/input/model/case_array.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/reservoir_arc_dlg.h"

bool CReservoirArcStudy::Prepare(CCase& analysisCase, CWnd* view, DocumentParts parts) {
    if (!analysisCase.IsRepeatCaseSetting()) {
        return false;
    }
    if (analysisCase.GetCaseName() != m_caseName) {
        m_arc.ClearResult();
        m_caseName = analysisCase.GetCaseName();
    }
    m_workingCase = analysisCase;
    m_arc.SetArcCase(parts.searches.FindOrAdd(analysisCase));
    m_arc.Model().SetData(view, parts.list, m_workingCase);
    return true;
}

void CReservoirArcStudy::Run(CCase& analysisCase, const StudyHost& host, DocumentParts parts) {
    // The document keeps the stages of one case.
    const CString previous = m_caseName;
    if (m_arc.IsResult() > 0 && !previous.empty() && previous != analysisCase.GetCaseName() &&
        ui::MessageBox(
            "ケース「" + previous + "」の湛水斜面計算 (繰返し円弧) の計算結果は消去されます。よろしいですか？",
            {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
        return;
    }
    CWnd& view = host.view;
    Prepare(analysisCase, &view, parts);
    // The conditions come first; without results, Cancel leaves nothing to show.
    const DialogResult conditions = m_arc.ShowTansuiJoukenDlg();
    if (conditions == IDOK) {
        host.modified();
    }
    if (conditions != IDOK && m_arc.IsResult() <= 0) {
        return;
    }
    // The stages window stands beside the section, so that the stage and circle picked in it can be seen.
    host.besideView([&] {
        ReservoirArcDlg(m_arc, analysisCase, view,
                        {.prepare = [&] { Prepare(analysisCase, &view, parts); },
                         .modified = host.modified,
                         .show = [this](bool shown) { m_shown = shown; },
                         .report = host.report})
            .DoModal();
    });
}

std::vector<StudyCommand> CReservoirArcStudy::SearchCommands() {
    return {{"湛水斜面計算 (繰返し円弧)(&W)...", [this](CCase& analysisCase, const StudyHost& host,
                                                        DocumentParts parts) { Run(analysisCase, host, parts); }}};
}

void CReservoirArcStudy::SearchChanged(const CCase& analysisCase, bool resultsGone) {
    if (analysisCase.GetCaseName() != m_caseName) {
        return;
    }
    // The stages were searched under the old conditions too; new filters and drawing apply to them as they stand.
    if (resultsGone) {
        m_arc.ClearResult();
    } else {
        m_arc.RemakeConter(kNotSet);
    }
}

const CArcCase* CReservoirArcStudy::ShownSearch(const CCase& analysisCase) const {
    return IsShownOn(analysisCase) ? &m_arc.ShownSearch() : nullptr;
}

bool CReservoirArcStudy::DrawInPlaceOfSearch(CDC& dc, const ViewInf& view, const CCase& analysisCase,
                                             const std::function<void(const CCase&)>& drawCase) {
    if (!IsShownOn(analysisCase)) {
        return false;
    }
    // The stage's water, mesh and circle, which is the slip surface drawn, not the case's own critical circle.
    CCase shown = analysisCase;
    shown.SetRepSlideFace(m_arc.ShownCircle());
    drawCase(shown);
    m_arc.Draw(dc, view, true);
    return true;
}

void CReservoirArcStudy::SerializeAfterKinds(CArchive& ar, DocumentParts parts) {
    if (QuillonGetDocVer() < kFirstVersionWithReservoirArc) {
        return;
    }
    ar.Exchange(m_caseName);
    if (ar.IsLoading()) {
        // The stages are read on the case that they belong to; without it they are read and dropped.
        m_arc.SetArcCase(nullptr);
        if (CCase* analysisCase = parts.cases.Find(m_caseName);
            analysisCase && !Prepare(*analysisCase, nullptr, parts)) {
            m_caseName.clear();
        }
    }
    m_arc.Serialize_CalcResult(ar);
}
