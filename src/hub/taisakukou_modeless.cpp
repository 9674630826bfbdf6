// The life of the dialogs that stay open beside the section view.

#include <algorithm>
#include <utility>

#include "common/report_content.h"
#include "hub/picker/pick_result.h"
#include "hub/taisakukou.h"
#include "platform/ui/application.h"
#include "platform/ui/prompts.h"

using enum CountermeasureKind;

namespace {

bool StartsWithPicker(const ModelessRules& rules, const CCase& currentCase) {
    // A row set to ForCircleSearch asks for a result only when the case repeats its circles, one
    // set to ForFixedSlipSurface only when it does not. Always asks in both.
    const Picker forThisCase =
        currentCase.IsRepeatCaseSetting() ? Picker::ForCircleSearch : Picker::ForFixedSlipSurface;
    return rules.picker == Picker::Always || rules.picker == forThisCase;
}

}  // namespace

void CTaisakukou::StartModelessRequest(const KindRow& row, HubRequest request) {
    const ModelessRules& rules = row.modeless;
    if (!StartsWithPicker(rules, *currentCase)) {
        ShowModeless(row, request, nullptr);
        return;
    }
    std::optional<PickedResult> picked = PickResult(PickRulesOf(row.kind, row.pickRules), *currentCase, request);
    if (!picked) {
        // After Cancel a workflow gives up the current case, so Open does nothing until a case is
        // set again. Other kinds give up only the current kind.
        if (rules.isWorkflow) {
            currentCase = nullptr;
        } else {
            currentKind = None;
        }
        return;
    }
    if (!rules.keepsUnusedCracks) {
        picked->analysisCase.ResetUnusedCracks();
    }
    if (!rules.isWorkflow) {
        request.view = picked->view;
    }
    // An unused pick still had to be made to get this far, but the dialog then works on the
    // current case.
    ShowModeless(row, request, rules.pickedCase == PickedCase::Unused ? nullptr : &picked->analysisCase);
}

void CTaisakukou::ShowModeless(const KindRow& row, const HubRequest& request, const CCase* picked) {
    const ModelessRules& rules = row.modeless;
    // Tests the case that the dialog would work on, before any state is changed, so returning here
    // leaves nothing to undo.
    if (rules.needsTopography && !(picked ? picked : currentCase)->GetActiveTopograph(request.list)) {
        ui::MessageBox("データがありません");
        return;
    }

    KindState& state = *FindState(row.kind);
    OpenModeless open{.start = {}, .request = request, .workingCase = currentCase, .replacedCase = {}};
    if (picked && rules.pickedCase == PickedCase::ReplacesCurrent) {
        // The current case keeps its address and takes the picked contents, so whoever points to
        // it sees the picked result. Its former contents wait in replacedCase until CloseModeless
        // moves them back.
        open.replacedCase = std::exchange(*currentCase, *picked);
    } else if (picked) {
        // Here the current case stays untouched. The copy belongs to the kind's state, because the
        // picked case itself ends with StartModelessRequest.
        open.workingCase = &(state.workingCase = *picked);
    }

    currentKind = row.kind;
    dialogInUse = true;
    open.start = row.createModeless(*this, request, *open.workingCase);
    CModelessDlg& dialog = *open.start.dialog;
    // Null when the dialog has nothing to print, which GetReportSource passes on.
    state.report = dynamic_cast<const ReportSource*>(&dialog);
    // Entered before Create, so a call back into the hub during creation finds the dialog open.
    // The reference used below names the dialog itself and not the moved entry.
    m_modeless.emplace(row.kind, std::move(open));
    dialog.Create(request.view);
    request.InvalidateView();
}

void CTaisakukou::DestroyModelessDialog(CountermeasureKind kind) {
    currentKind = None;
    dialogInUse = false;
    // The entry leaves the map before closing starts, so a nested call for the same kind finds
    // nothing to close twice.
    if (auto node = m_modeless.extract(kind)) {
        CloseModeless(kind, node.mapped());
    }
}

void CTaisakukou::CloseModeless(CountermeasureKind kind, OpenModeless& open) {
    // Runs first, while the dialog still exists and the working case still holds the picked
    // result.
    if (open.start.onClose) {
        open.start.onClose();
    }
    FindState(kind)->DetachDialog();
    // Deletion is left to DeleteLater because the dialog itself may be the caller, by way of
    // EndPanel.
    ui::DeleteLater(std::move(open.start.dialog));
    HandOnRegisteredCases(open.request.results);

    if (open.replacedCase) {
        *open.workingCase = std::move(*open.replacedCase);
    }
    // The slip face is reset through workingCase, which stays valid whatever currentCase has
    // become since the dialog opened.
    if (m_kinds.at(kind).row.modeless.isWorkflow) {
        open.workingCase->SetRepSlideFace(std::nullopt);
        currentCase = nullptr;
    }
    open.request.InvalidateView();
}

bool CTaisakukou::EndPanel(CountermeasureKind kind) {
    DestroyModelessDialog(kind);
    const auto found = m_kinds.find(kind);
    // The answer comes from the row alone, whether or not a dialog was open; a kind that is not
    // built gives false.
    return found != m_kinds.end() && found->second.row.modeless.endChangesDocument;
}

void CTaisakukou::CloseAllModelessDialog() {
    CloseModelessWhere([](const ModelessRules& rules) { return rules.closesWithAll; });
}

// Each kind is ended whether its dialog is open or not, so that no current kind is left behind.
void CTaisakukou::CloseModelessWhere(bool (*closes)(const ModelessRules&)) {
    std::vector<CountermeasureKind> closing;
    for (const auto& [kind, entry] : m_kinds) {
        if (entry.row.createModeless && closes(entry.row.modeless)) {
            closing.push_back(kind);
        }
    }
    for (const CountermeasureKind kind : closing) {
        DestroyModelessDialog(kind);
    }
}

// The last open dialog decides, so one that is registering a case lifts the claim of those before it too.
bool CTaisakukou::IsUseTaisaku() const {
    // Last means the highest kind code, as the map is sorted by it, and not the latest opened.
    // Planned-line dialogs count only while no modeless one is open.
    return m_modeless.empty() ? !m_projectDialogs.empty()
                              : !m_modeless.rbegin()->second.start.dialog->IsRegisteringCase();
}

void CTaisakukou::SetShapeMousePoint(const CDPoint& point) {
    if (!m_modeless.empty()) {
        m_modeless.begin()->second.start.dialog->ForwardMousePoint(point.x, point.y);
    }
}

void CTaisakukou::SetMouseMove(CDC& dc, const ViewInf& viewInfo, const CDPoint& point) {
    for (auto& [kind, open] : m_modeless) {
        if (m_kinds.at(kind).row.modeless.takesMouseMoves) {
            open.start.dialog->SetMouseMove(dc, viewInfo, point);
        }
    }
}
