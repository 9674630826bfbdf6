// The life of the dialogs that stay open beside the section view.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/report_content.h"
#include "hub/picker/pick_result.h"
#include "hub/taisakukou.h"
#include "platform/ui/application.h"
#include "platform/ui/prompts.h"

using enum CountermeasureKind;

namespace {

/// For which current cases a request starts with the result picker.
enum class Picker { Always, Never, ForFixedSlipSurface, ForCircleSearch };

/// What becomes of the picked result. Without one, a dialog works on the host's current case.
enum class PickedCase {
    Copied,           ///< the dialog works on a copy of it
    ReplacesCurrent,  ///< it stands in the host's current case until the dialog closes
    Unused,
};

/// How the dialog of a modeless kind starts and ends.
struct ModelessRules {
    CountermeasureKind kind;
    Picker picker;
    PickedCase pickedCase;
    bool needsTopography = false;
    /// A panel of steps. It keeps the view it was given, and the current case is given up when it ends.
    bool isWorkflow = false;
};

constexpr ModelessRules kModelessRules[] = {
    {SimpleAnchorCheck, Picker::Always, PickedCase::Copied},
    {StagedCutWithAnchors, Picker::Always, PickedCase::Copied},
    {.kind = Seepage,
     .picker = Picker::ForFixedSlipSurface,
     .pickedCase = PickedCase::ReplacesCurrent,
     .needsTopography = true},
    {.kind = SimpleSeepage, .picker = Picker::Never, .pickedCase = PickedCase::Unused, .needsTopography = true},
    {.kind = AnchorWorkflow,
     .picker = Picker::ForFixedSlipSurface,
     .pickedCase = PickedCase::Copied,
     .isWorkflow = true},
    {.kind = ResidentialLand,
     .picker = Picker::ForCircleSearch,
     .pickedCase = PickedCase::Unused,
     .needsTopography = true},
    {.kind = Geotextile, .picker = Picker::ForFixedSlipSurface, .pickedCase = PickedCase::Copied, .isWorkflow = true},
};

const ModelessRules& RulesOf(CountermeasureKind kind) {
    const auto* rules = std::ranges::find(kModelessRules, kind, &ModelessRules::kind);
    if (rules == std::end(kModelessRules)) {
        throw std::logic_error("not a modeless kind");
    }
    return *rules;
}

bool StartsWithPicker(const ModelessRules& rules, const CCase& currentCase) {
    const Picker forThisCase =
        currentCase.IsRepeatCaseSetting() ? Picker::ForCircleSearch : Picker::ForFixedSlipSurface;
    return rules.picker == Picker::Always || rules.picker == forThisCase;
}

}  // namespace

void CTaisakukou::StartModelessRequest(const KindRow& row, HubRequest request) {
    const ModelessRules& rules = RulesOf(row.kind);
    if (!StartsWithPicker(rules, *currentCase)) {
        ShowModeless(row, request, nullptr);
        return;
    }
    std::optional<PickedResult> picked = PickResult(row.kind, *currentCase, request);
    if (!picked) {
        if (rules.isWorkflow) {
            currentCase = nullptr;
        } else {
            currentKind = None;
        }
        return;
    }
    // The geotextile check admits no formula that reads a crack, so it loses both; the anchor check keeps its own.
    if (row.kind != AnchorWorkflow) {
        picked->analysisCase.ResetUnusedCracks();
    }
    if (!rules.isWorkflow) {
        request.view = picked->view;
    }
    ShowModeless(row, request, rules.pickedCase == PickedCase::Unused ? nullptr : &picked->analysisCase);
}

void CTaisakukou::ShowModeless(const KindRow& row, const HubRequest& request, const CCase* picked) {
    const ModelessRules& rules = RulesOf(row.kind);
    if (rules.needsTopography && !(picked ? picked : currentCase)->GetActiveTopograph(request.list)) {
        ui::MessageBox("データがありません");
        return;
    }

    KindState& state = *FindState(row.kind);
    OpenModeless open{.start = {}, .request = request, .workingCase = currentCase, .replacedCase = {}};
    if (picked && rules.pickedCase == PickedCase::ReplacesCurrent) {
        open.replacedCase = std::exchange(*currentCase, *picked);
    } else if (picked) {
        open.workingCase = &(state.workingCase = *picked);
    }

    currentKind = row.kind;
    dialogInUse = true;
    open.start = row.createModeless(*this, request, *open.workingCase);
    CModelessDlg& dialog = *open.start.dialog;
    state.report = dynamic_cast<const ReportSource*>(&dialog);
    m_modeless.emplace(row.kind, std::move(open));
    dialog.Create(request.view);
    request.InvalidateView();
}

void CTaisakukou::DestroyModelessDialog(CountermeasureKind kind) {
    currentKind = None;
    dialogInUse = false;
    if (auto node = m_modeless.extract(kind)) {
        CloseModeless(kind, node.mapped());
    }
}

void CTaisakukou::CloseModeless(CountermeasureKind kind, OpenModeless& open) {
    if (open.start.onClose) {
        open.start.onClose();
    }
    FindState(kind)->DetachDialog();
    ui::DeleteLater(std::move(open.start.dialog));
    HandOnRegisteredCases(open.request.results);

    if (open.replacedCase) {
        *open.workingCase = std::move(*open.replacedCase);
    }
    if (RulesOf(kind).isWorkflow) {
        open.workingCase->SetRepSlideFace(std::nullopt);
        currentCase = nullptr;
    }
    open.request.InvalidateView();
}

void CTaisakukou::CloseAllModelessDialog() {
    DestroyAnchorDialog();
    DestroyCutAncDialog();
    DestroyAncOptionDialog();
}

// The last open dialog decides, so one that is registering a case lifts the claim of those before it too.
bool CTaisakukou::IsUseTaisaku() const {
    return m_modeless.empty() ? !m_projectDialogs.empty()
                              : !m_modeless.rbegin()->second.start.dialog->IsRegisteringCase();
}

void CTaisakukou::SetShapeMousePoint(const CDPoint& point) {
    if (!m_modeless.empty()) {
        m_modeless.begin()->second.start.dialog->ForwardMousePoint(point.x, point.y);
    }
}

void CTaisakukou::SetMouseMove(CDC& dc, const ViewInf& viewInfo, const CDPoint& point) {
    if (const auto found = m_modeless.find(SimpleSeepage); found != m_modeless.end()) {
        found->second.start.dialog->SetMouseMove(dc, viewInfo, point);
    }
}
