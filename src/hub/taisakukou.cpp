#include "hub/taisakukou.h"

#include <utility>

#include "hub/picker/pick_result.h"
#include "platform/base/document_version.h"

using enum CountermeasureKind;

namespace {

/// A kind's place in a document.
struct StoredKind {
    CountermeasureKind kind;
    int sinceVersion;
    /// Whether a copy made during a registration takes the data of the kind's open dialog.
    bool copiesWorkingCopy;
};

/// The order of the records, which every saved document relies on. Groundwater by date has a work file of its own.
constexpr StoredKind kStoredKinds[] = {
    {SoilRemoval, 0, true},          {CounterweightFill, 0, true},    {RoadCutAndFill, 0, true},
    {GroundwaterLowering, 0, true},  {PileKickUp, 0, true},           {Reservoir, 0, false},
    {EffectiveResistance, 0, false}, {PileRange, 0, false},           {PlannedCutLine, 300, true},
    {PlannedFillLine, 300, true},    {SimpleAnchorCheck, 300, false}, {StagedCutWithAnchors, 300, true},
    {NewmarkByHost, 390, false},     {Seepage, 398, false},           {SimpleSeepage, 407, false},
    {NewmarkOfResult, 410, false},   {FirstAnchorDriver, 424, false}, {SecondAnchorDriver, 424, false},
    {ThirdAnchorDriver, 424, false}, {ResidentialLand, 451, false},   {Geotextile, 460, false},
};

}  // namespace

CTaisakukou::CTaisakukou(std::vector<KindRow> rows) {
    for (KindRow& row : rows) {
        const CountermeasureKind kind = row.kind;
        if (row.showModal || row.createModeless) {
            m_menuOrder.push_back(kind);
        }
        auto state = row.makeState();
        m_kinds.emplace(kind, Kind{std::move(row), std::move(state)});
    }
}

// The host closes the seepage and residential-land dialogs itself, while the case they work on still exists.
CTaisakukou::~CTaisakukou() {
    CloseAllModelessDialog();
    DestroyGeotextDialog();
}

std::vector<CTaisakukou::MenuEntry> CTaisakukou::GetMenuEntries() const {
    std::vector<MenuEntry> entries;
    for (const CountermeasureKind kind : m_menuOrder) {
        entries.push_back({kind, m_kinds.at(kind).row.menuCaption});
    }
    return entries;
}

bool CTaisakukou::IsNewmark() const {
    return currentKind == NewmarkByHost && (!currentCase || currentCase->IsRepeatCaseSetting());
}

KindState* CTaisakukou::FindState(CountermeasureKind kind) const {
    const auto found = m_kinds.find(kind);
    return found == m_kinds.end() ? nullptr : found->second.state.get();
}

void CTaisakukou::Open(CountermeasureKind kind, const HubRequest& request) {
    const auto found = m_kinds.find(kind);
    if (!currentCase || found == m_kinds.end()) {
        return;
    }
    const KindRow& row = found->second.row;
    if (row.showModal) {
        RunModalRequest(row, request);
    } else if (row.createModeless && !m_modeless.contains(kind)) {
        StartModelessRequest(row, request);
    }
}

void CTaisakukou::RunModalRequest(const KindRow& row, HubRequest request) {
    if (std::optional<PickedResult> picked = PickResult(row.kind, *currentCase, request)) {
        picked->analysisCase.ResetUnusedCracks();
        request.view = picked->view;
        row.showModal(*this, request, picked->analysisCase);
        HandOnRegisteredCases(request.results);
    }
}

void CTaisakukou::HandOnRegisteredCases(CCalcResArray& results) {
    results.Add(registeredCases);
    registeredCases.DeleteAll();
}

const ReportSource* CTaisakukou::GetReportSource() const {
    const KindState* state = FindState(currentKind);
    return state ? state->report : nullptr;
}

void CTaisakukou::Draw(CDC& dc, const ViewInf& viewInfo) {
    if (KindState* state = FindState(currentKind)) {
        state->Draw(dc, viewInfo);
    }
}

void CTaisakukou::Serialize(CArchive& ar) {
    const int version = QuillonGetDocVer();
    for (const StoredKind& stored : kStoredKinds) {
        if (KindState* state = FindState(stored.kind); state && version >= stored.sinceVersion) {
            state->Serialize(ar);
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
    for (const StoredKind& stored : kStoredKinds) {
        KindState* target = FindState(stored.kind);
        const KindState* source = other.FindState(stored.kind);
        if (target && source) {
            target->CopyFrom(*source, fromWorkingCopies && stored.copiesWorkingCopy);
        }
    }
}
