#include "hub/anchor_workflow_rows.h"

#include "anchor/workflow/anc_option_flow_dlg.h"
#include "hub/taisakukou.h"
#include "platform/base/document_version.h"
#include "platform/drawing/anchor_drawing.h"
#include "platform/input/model/condition_list.h"
#include "platform/reinforcement/anchor_driver.h"

using enum CountermeasureKind;

namespace {

/// The section of a check's case with its anchors over it, at the check's selected step.
void DrawCheck(const CAnchorDriver& driver, CDC& dc, const ViewInf& viewInfo) {
    DrawAnchorCheck(dc, viewInfo, driver);
}

/// One check of the workflow, which the view draws while the panel shows one of its steps.
class AnchorDriverState final : public KindState {
public:
    explicit AnchorDriverState(AnchorCalcMode mode) : driver(mode) {}

    void Draw(CDC& dc, const ViewInf& viewInfo) override { DrawCheck(driver, dc, viewInfo); }
    void Serialize(CArchive& ar) override { driver.Serialize(ar); }
    void CopyFrom(const KindState& other, bool /*fromWorkingCopy*/) override {
        driver.Copy(dynamic_cast<const AnchorDriverState&>(other).driver);
    }

    CAnchorDriver driver;
};

/// The panel's kind draws the check of the step that the panel shows.
class WorkflowState final : public KindState {
public:
    void Draw(CDC& dc, const ViewInf& viewInfo) override {
        if (panel) {
            DrawCheck(panel->GetDrawnDriver(), dc, viewInfo);
        }
    }
    void Serialize(CArchive& /*ar*/) override {}
    void CopyFrom(const KindState& /*other*/, bool /*fromWorkingCopy*/) override {}
    void DetachDialog() override {
        KindState::DetachDialog();
        panel = nullptr;
    }

    const CAncOptionFlowDlg* panel = nullptr;
};

CAnchorDriver& DriverOf(CTaisakukou& hub, CountermeasureKind kind) {
    return WorkflowDriver(hub, kind);
}

ModelessStart CreatePanel(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    const AncOptionContext context{.view = request.view,
                                   .analysisCase = &workingCase,
                                   .list = &request.list,
                                   .arcCase = workingCase.IsRepeatCaseSetting() ? request.arcCase : nullptr,
                                   .repeatList = request.repeatList,
                                   .viewInfo = &request.viewInfo,
                                   .results = &request.results,
                                   .cases = request.cases};
    CAnchorDriver& d19 = DriverOf(hub, FirstAnchorDriver);
    CAnchorDriver& d20 = DriverOf(hub, SecondAnchorDriver);
    CAnchorDriver& d21 = DriverOf(hub, ThirdAnchorDriver);
    auto panel = std::make_unique<CAncOptionFlowDlg>(context, AncOptionDrivers{d19, d20, d21});
    panel->SetupAnchorDrivers();
    CAncOptionFlowDlg& shown = *panel;
    dynamic_cast<WorkflowState&>(hub.StateOf(AnchorWorkflow)).panel = &shown;
    // However the panel closes: its open step is cancelled and the search conditions come back before it goes, and
    // then the checks forget the case, which is the panel's.
    const auto onClose = [&shown, &d19, &d20, &d21] {
        shown.PrepareClose();
        for (CAnchorDriver* driver : {&d19, &d20, &d21}) {
            driver->SetVornelData(nullptr, nullptr);
            driver->SetViewInfo(nullptr);
            driver->data.SetData(nullptr, nullptr);
        }
    };
    return {std::move(panel), onClose};
}

constexpr Storage kDriverRecord{.sinceVersion = kFirstVersionWithAnchorDrivers};

KindRow DriverRow(CountermeasureKind kind, AnchorCalcMode mode) {
    return {.kind = kind,
            .menuCaption = {},
            .makeState = [mode] { return std::make_unique<AnchorDriverState>(mode); },
            .stored = kDriverRecord};
}

}  // namespace

CAnchorDriver& WorkflowDriver(CTaisakukou& hub, CountermeasureKind kind) {
    return dynamic_cast<AnchorDriverState&>(hub.StateOf(kind)).driver;
}

void CTaisakukou::SetTaisakuStratumProp(const CConditionList& list) {
    CAnchorDriver& topDown = DriverOf(*this, ThirdAnchorDriver);
    if (!topDown.IsResultExistSomewhere()) {
        return;
    }
    for (CConstructionData::Stage& stage : topDown.construction.stages) {
        if (stage.strata) {
            list.SetStratumPropOfTopograph(*stage.strata);
        }
    }
}

std::vector<KindRow> AnchorWorkflowRows() {
    return {
        DriverRow(FirstAnchorDriver, AnchorCalcMode::AfterInstallation),
        DriverRow(SecondAnchorDriver, AnchorCalcMode::ByOrder),
        DriverRow(ThirdAnchorDriver, AnchorCalcMode::TopDown),
        // The workflow sets the formula itself and so keeps the crack settings of every formula.
        {.kind = AnchorWorkflow,
         .menuCaption = "アンカー照査（オプション）",
         .makeState = [] { return std::make_unique<WorkflowState>(); },
         .createModeless = CreatePanel,
         .modeless = {.picker = Picker::ForFixedSlipSurface,
                      .isWorkflow = true,
                      .keepsUnusedCracks = true,
                      .closesWithAll = true},
         .stored = std::nullopt,
         .pickRules = PickRules{.caption = "アンカー照査時の計算結果の選択 (オプション)"}},
    };
}
