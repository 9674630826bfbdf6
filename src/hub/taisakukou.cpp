/*
 * Builds the hub's table of kinds from their rows, sends a request to open a dialog down the modal
 * or the modeless path, and passes drawing, reporting, storing and copying on to the states of the
 * kinds. Drawing and reporting follow currentKind, while storing and copying walk the whole table.
 * Cases that a dialog registers gather in registeredCases until they are handed on to the results
 * of the request.
 */
#include "hub/taisakukou.h"

#include <utility>

#include "hub/picker/pick_result.h"
#include "platform/base/document_version.h"

using enum CountermeasureKind;

CTaisakukou::CTaisakukou(std::vector<KindRow> rows) {
    for (KindRow& row : rows) {
        const CountermeasureKind kind = row.kind;
        // A kind that cannot be opened by either way stays out of the menu but still gets its
        // state below, so it can be stored and copied.
        if (row.showModal || row.createModeless) {
            m_menuOrder.push_back(kind);
        }
        m_commands.insert(m_commands.end(), row.commands.begin(), row.commands.end());
        // Needs a statement of its own: inside the braces below, the row would already be moved
        // from when makeState is called.
        auto state = row.makeState();
        m_kinds.emplace(kind, Kind{std::move(row), std::move(state)});
    }
}

// The host closes the other modeless dialogs itself, while the case they work on still exists; a workflow ends with
// the hub.
CTaisakukou::~CTaisakukou() {
    CloseModelessWhere([](const ModelessRules& rules) { return rules.closesWithAll || rules.isWorkflow; });
}

std::vector<CTaisakukou::MenuEntry> CTaisakukou::GetMenuEntries() const {
    std::vector<MenuEntry> entries;
    for (const CountermeasureKind kind : m_menuOrder) {
        entries.push_back({kind, m_kinds.at(kind).row.menuCaption});
    }
    return entries;
}

KindState* CTaisakukou::FindState(CountermeasureKind kind) const {
    const auto found = m_kinds.find(kind);
    return found == m_kinds.end() ? nullptr : found->second.state.get();
}

void CTaisakukou::Open(CountermeasureKind kind, const HubRequest& request) {
    const auto found = m_kinds.find(kind);
    // Both paths below dereference currentCase without a further test.
    if (!currentCase || found == m_kinds.end()) {
        return;
    }
    const KindRow& row = found->second.row;
    if (row.showModal) {
        // A row with both ways to open runs modally. A modeless kind that is already open is left
        // as it is.
        RunModalRequest(row, request);
    } else if (row.createModeless && !m_modeless.contains(kind)) {
        StartModelessRequest(row, request);
    }
}

void CTaisakukou::RunModalRequest(const KindRow& row, HubRequest request) {
    if (!row.modalPicksResult) {
        // The dialog gets a copy, so what it changes there does not reach the current case.
        CCase working = *currentCase;
        row.showModal(*this, request, working);
        HandOnRegisteredCases(request.results);
        return;
    }
    if (std::optional<PickedResult> picked = PickResult(PickRulesOf(row.kind, row.pickRules), *currentCase, request)) {
        picked->analysisCase.ResetUnusedCracks();
        request.view = picked->view;
        row.showModal(*this, request, picked->analysisCase);
        HandOnRegisteredCases(request.results);
    }
}

void CTaisakukou::HandOnRegisteredCases(CCalcResArray& results) {
    results.Add(registeredCases);
    // Emptied at once, or the next dialog to close would hand the same cases on again.
    registeredCases.DeleteAll();
}

const ReportSource* CTaisakukou::GetReportSource() const {
    const KindState* state = FindState(currentKind);
    return state ? state->report : nullptr;
}

std::optional<SectionExtent> CTaisakukou::DrawnExtent() const {
    const KindState* state = FindState(currentKind);
    return state ? state->DrawnExtent() : std::nullopt;
}

void CTaisakukou::Draw(CDC& dc, const ViewInf& viewInfo) {
    if (KindState* state = FindState(currentKind)) {
        state->Draw(dc, viewInfo);
    }
}

// The kinds are kept in the order of their codes, which is the order of the records.
void CTaisakukou::Serialize(CArchive& ar) {
    const int version = QuillonGetDocVer();
    for (auto& [kind, held] : m_kinds) {
        // The same test holds for storing and loading, which keeps the records in step: with a
        // sinceVersion of 12, say, a document of version 11 neither writes nor expects the record.
        if (held.row.stored && version >= held.row.stored->sinceVersion) {
            held.state->Serialize(ar);
        }
    }
}

void CTaisakukou::CopyAll(const CTaisakukou& other) {
    CopyKinds(other, false);
}

void CTaisakukou::CopyAllFromAddCase(const CTaisakukou& other) {
    CopyKinds(other, true);
}

void CTaisakukou::CopyKinds(const CTaisakukou& other, bool fromWorkingCopies) {
    for (auto& [kind, held] : m_kinds) {
        const KindState* source = other.FindState(kind);
        if (held.row.stored && source) {
            held.state->CopyFrom(*source, fromWorkingCopies && held.row.stored->copiesWorkingCopy);
        }
    }
}
