#include "anchor/workflow/anc_option_flow_dlg.h"

#include <algorithm>
#include <utility>

#include "anchor/checks/order_check_dlg.h"
#include "anchor/checks/printing_check.h"
#include "anchor/checks/repeat_check_dlg.h"
#include "anchor/checks/top_down_check_dlg.h"
#include "anchor/post_check/anchor_post_check_dlg.h"
#include "anchor/tendon/talvex_link.h"
#include "anchor/workflow/anc_option_calc_cond_dlg.h"
#include "anchor/workflow/anc_option_force_dlg.h"
#include "anchor/workflow/anc_option_haiti_dlg.h"
#include "anchor/workflow/anc_option_pre_cut_dlg.h"
#include "anchor/workflow/anc_option_tendon_dlg.h"
#include "anchor/workflow/anchor_link_import.h"
#include "anchor/workflow/pre_cut_case.h"
#include "anchor/workflow/workflow_input.h"
#include "common/countermeasure_kind.h"
#include "common/dialogs/wait_message_dlg.h"
#include "platform/base/files.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/ui/application.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kWhiteFace = 0xFFFFFF;
constexpr int kRangeCount = 20;
constexpr COLORREF kTendonFace = 0xF8FFE4;  // RGB(228, 255, 248)

/// How the panel handles a step: which check it edits, whether it keeps a backup, and what its end does.
enum class StepKind { CalcCond, Placement, Tendon, Force, ForceOrder, PreCut, TopDownForce, NotBuilt };

StepKind KindOf(int step) {
    switch (step) {
        case CAncOptionFlowDlg::kCalcCond: return StepKind::CalcCond;
        case CAncOptionFlowDlg::kHaiti: return StepKind::Placement;
        case CAncOptionFlowDlg::kTendon: return StepKind::Tendon;
        case CAncOptionFlowDlg::kForce: return StepKind::Force;
        case CAncOptionFlowDlg::kForceOrder: return StepKind::ForceOrder;
        case CAncOptionFlowDlg::kPreCut: return StepKind::PreCut;
        case CAncOptionFlowDlg::kTopDownForce: return StepKind::TopDownForce;
        default: return StepKind::NotBuilt;
    }
}

constexpr const char* kCaptions[CAncOptionFlowDlg::kStepCount] = {"繰り返し円弧条件",
                                                                  "計算条件",
                                                                  "アンカー配置",
                                                                  "テンドン・アンカー体",
                                                                  "アンカー力の設定",
                                                                  "打設後の安全率照査",
                                                                  "アンカー力/\n打設順番",
                                                                  "照査",
                                                                  "切土前地形",
                                                                  "アンカー力",
                                                                  "照査",
                                                                  "Talvexから取得",
                                                                  "閉じる"};

}  // namespace

bool CAncOptionFlowDlg::IsStepBuilt(int step) {
    return step == kClose || step == kLinkImport || step == kPostCheck || step == kOrderCheck ||
           step == kTopDownCheck || KindOf(step) != StepKind::NotBuilt;
}

CAncOptionFlowDlg::CAncOptionFlowDlg(AncOptionContext context, AncOptionDrivers drivers)
    : CModelessDlg(nullptr, "アンカー照査 (オプション)"),
      m_context(context),
      m_d19(drivers.afterInstallation),
      m_d20(drivers.byOrder),
      m_d21(drivers.topDown) {
    for (int step = 0; step < kStepCount; ++step) {
        m_buttons[step] = std::make_unique<CRoundColorButton>(kCaptions[step]);
    }
    const auto handle = [this](int step, void (CAncOptionFlowDlg::*handler)()) {
        m_buttons[step]->OnClick([this, handler] { (this->*handler)(); });
    };
    handle(kCalcCond, &CAncOptionFlowDlg::OnButtonCalcCond);
    handle(kHaiti, &CAncOptionFlowDlg::OnButtonHaiti);
    handle(kTendon, &CAncOptionFlowDlg::OnButtonTendon);
    handle(kForce, &CAncOptionFlowDlg::OnButtonForce);
    handle(kPostCheck, &CAncOptionFlowDlg::OnButtonPostCheck);
    handle(kForceOrder, &CAncOptionFlowDlg::OnButtonForceOrder);
    handle(kOrderCheck, &CAncOptionFlowDlg::OnButtonOrderCheck);
    handle(kPreCut, &CAncOptionFlowDlg::OnButtonPreCut);
    handle(kTopDownForce, &CAncOptionFlowDlg::OnButtonTopDownForce);
    handle(kTopDownCheck, &CAncOptionFlowDlg::OnButtonTopDownCheck);
    handle(kLinkImport, &CAncOptionFlowDlg::OnButtonLinkImport);
    handle(kClose, &CAncOptionFlowDlg::OnButtonClose);
    m_buttons[kLinkImport]->normalColors.background = kWhiteFace;
    m_buttons[kTendon]->normalColors.background = kTendonFace;
    const auto button = [this](int step) -> CRoundColorButton& { return *m_buttons[step]; };
    SetLayout(ui::Column{
        ui::Group{"計画地形での安全率照査", ui::Column{button(kLinkImport), button(kCalcCond), button(kHaiti),
                                                       button(kTendon), button(kForce), button(kPostCheck)}},
        ui::Row{ui::Stretch{}, "↓", ui::Stretch{}, "↓", ui::Stretch{}},
        ui::Group{"打設順序による照査", ui::Column{button(kForceOrder), button(kOrderCheck)}},
        ui::Group{"逆巻き施工による照査", ui::Column{button(kPreCut), button(kTopDownForce), button(kTopDownCheck)}},
        button(kClose),
    });
    m_buttons[0]->ShowWindow(false);
}

CAncOptionFlowDlg::~CAncOptionFlowDlg() {
    CollectSubDialog(false);
}

void CAncOptionFlowDlg::OnInitDialog() {
    m_buttons[0]->ShowWindow(false);
    EnableStepButtons(true);
    if (m_context.view) {
        const CRect view = m_context.view->GetWindowRect();
        const CRect panel = GetWindowRect();
        const double width = panel.Width();
        const double left = std::max(view.left - width, 0.0);
        MoveWindow(CRect(left, view.top - 10, left + width, view.top - 10 + panel.Height()));
    }
}

CAnchorDriver& CAncOptionFlowDlg::GetDrawnDriver() const {
    if (m_currentStep == kForceOrder || m_currentStep == kOrderCheck) {
        return m_d20;
    }
    if (m_currentStep >= kPreCut && m_currentStep <= kTopDownCheck) {
        return m_d21;
    }
    return m_d19;
}

void CAncOptionFlowDlg::SetupAnchorDrivers() {
    m_d19.SetMode(AnchorCalcMode::AfterInstallation);
    m_d20.SetMode(AnchorCalcMode::ByOrder);
    m_d21.SetMode(AnchorCalcMode::TopDown);
    if (CArcCase* arc = m_context.arcCase) {
        // The checks cannot run the special searches: they are switched off while the panel is open.
        m_savedSwitches = arc->GetSpecialSwitches();
        SpecialSearchSwitches& switches = arc->GetSpecialSwitches();
        switches.followWeakStratum = switches.throughPoints = switches.withLine = false;
        switches.fourth = 1;
        m_savedKey = arc->GetKey();
        m_savedStrength = arc->GetStrength();
        CRepeateKey key = arc->GetKey();
        key.keepEveryCircle = true;
        arc->SetKey(key);
    }
    CWaitMessageDlg wait(nullptr, "アンカー照査", "アンカー照査の計算結果データを整理しています。",
                         "しばらくお待ちください...");
    wait.Show();
    for (CAnchorDriver* driver : {&m_d19, &m_d20, &m_d21}) {
        driver->SetViewInfo(m_context.viewInfo);
        driver->SetVornelData(m_context.analysisCase, m_context.list, m_context.arcCase, m_context.repeatList);
        if (!driver->searchKey) {
            // A check that has never searched starts from the conditions of the case's search.
            TakeArcCaseKeyToDriver(*driver);
        }
        PutDriverKeyToArcCase(*driver);
        if (driver->IsResultExistSomewhere()) {
            driver->RemakeContour(true);
        }
        driver->data.SetData(m_context.list, m_context.analysisCase);
        // The placement table always offers its twenty ranges; the empty ones lay nothing.
        if (driver->data.areas.GetSize() < kRangeCount) {
            driver->data.areas.SetSize(kRangeCount);
        }
    }
    wait.DestroyWindow();
}

ReportContent CAncOptionFlowDlg::GetReportContent() const {
    return PrintingCheck::Content().value_or(ReportContent{.title = GetWindowText()});
}

void CAncOptionFlowDlg::ForwardMousePoint(double x, double y) {
    if (m_sub && m_subStep == kHaiti) {
        m_sub->SendMouseClick(x, y);
    } else if (auto* topDown = dynamic_cast<CAncOptionTopDownCheckDlg*>(m_check.get())) {
        topDown->SetMousePoint(CDPoint(x, y));
    }
}

CAnchorDriver& CAncOptionFlowDlg::DriverOfStep(int step) const {
    switch (step) {
        case kForceOrder:
        case kOrderCheck: return m_d20;
        case kPreCut:
        case kTopDownForce:
        case kTopDownCheck: return m_d21;
        default: return m_d19;
    }
}

std::unique_ptr<CAncOptionStepDlg> CAncOptionFlowDlg::MakeStepDialog(int step) {
    switch (KindOf(step)) {
        case StepKind::CalcCond: return std::make_unique<CAncOptionCalcCondDlg>(this, m_d19);
        case StepKind::Placement: return std::make_unique<CAncOptionHaitiDlg>(this, m_d19);
        case StepKind::Tendon: return std::make_unique<CAncOptionTendonDlg>(this, m_d19);
        case StepKind::Force: return std::make_unique<CAncOptionForceDlg>(this, m_d19, m_d19);
        case StepKind::ForceOrder: return std::make_unique<CAncOptionForceOrderDlg>(this, m_d20, m_d19);
        case StepKind::PreCut:
            return std::make_unique<CAncOptionPreCutDlg>(this, m_d21, m_context.results, m_context.cases);
        case StepKind::TopDownForce: return std::make_unique<CAncOptionForceDlg>(this, m_d21, m_d19);
        default: return nullptr;
    }
}

// The check after installation opens on the case's own slip surface, or over the circles of its search.
void CAncOptionFlowDlg::OnButtonPostCheck() {
    if (m_sub || m_check) {
        return;
    }
    const AnchorCheckContext context{
        .view = m_context.view, .list = m_context.list, .stored = m_context.results, .panel = this};
    PutDriverKeyToArcCase(m_d19);
    if (m_context.arcCase) {
        auto dialog = std::make_unique<CAncOptionRepeatCheckDlg>(m_d19, context, this);
        if (m_savedKey) {
            dialog->SetCondKeys(*m_savedKey, m_savedStrength);
        }
        dialog->savedRect = m_rects[kPostCheck];
        m_check = std::move(dialog);
    } else {
        m_check = std::make_unique<CAnchorPostCheckDlg>(m_d19, context, this);
    }
    DropStaleResults(m_d19);
    m_subStep = kPostCheck;
    m_check->Create(this);
    InvalidateView();
    SetCurrentStep(kPostCheck);
}

// The checks by installation order and by top-down construction open on their own driver, with the check after
// installation as the reference whose conditions they may copy; each reopens where the user left it, and its detail
// dialog where the check after installation left its own.
void CAncOptionFlowDlg::OpenStagedCheck(int step) {
    if (m_sub || m_check) {
        return;
    }
    CAnchorDriver& driver = DriverOfStep(step);
    PutDriverKeyToArcCase(driver);
    const AnchorCheckContext context{
        .view = m_context.view, .list = m_context.list, .stored = m_context.results, .panel = this};
    if (step == kOrderCheck) {
        auto dialog = std::make_unique<CAncOptionOrderCheckDlg>(driver, m_d19, context, this);
        dialog->savedRect = m_rects[step];
        dialog->detailRect = m_rects[kPostCheck];
        m_check = std::move(dialog);
    } else {
        auto dialog = std::make_unique<CAncOptionTopDownCheckDlg>(driver, m_d19, context, this);
        dialog->savedRect = m_rects[step];
        dialog->detailRect = m_rects[kPostCheck];
        m_check = std::move(dialog);
    }
    DropStaleResults(driver);
    if (step == kTopDownCheck) {
        CheckPreCutCase();
    }
    m_subStep = step;
    m_check->Create(this);
    InvalidateView();
    SetCurrentStep(step);
}

void CAncOptionFlowDlg::DropStaleResults(CAnchorDriver& driver) {
    if (!driver.IsResultExistSomewhere()) {
        return;
    }
    if (CArcCase* arc = m_context.arcCase) {
        CRepWeakCrackKey crack;
        crack.SetData(*arc);
        if (driver.IsSameArcCondition({arc->GetKey(), arc->GetStrength()}, crack)) {
            return;
        }
        ui::MessageBox("計算条件が前回と変わりましたので、計算結果をクリアしました。",
                       {.icon = ui::MessageIcon::Information, .caption = "アンカー照査"});
        driver.lastArcCondition.Init();
    } else if (driver.IsSameFixCalcCondition(false)) {
        return;
    }
    driver.ClearData_Result();
    NotifyChanged();
}

void CAncOptionFlowDlg::CollectCheck() {
    std::unique_ptr<ui::CDialog> dialog = std::move(m_check);
    const int step = std::exchange(m_subStep, 0);
    if (auto* circles = dynamic_cast<CAncOptionRepeatCheckDlg*>(dialog.get())) {
        m_rects[step] = circles->savedRect;
        // The formula chosen in the check after installation is that of all three checks: the other two
        // calculated under the earlier one.
        if (circles->IsRepeatCondChanged()) {
            CopyCalcFormulaToDrivers(m_d19);
            ClearResults(20);
            ClearResults(21);
        }
        TakeArcCaseKeyToDriver(m_d19);
    } else if (auto* order = dynamic_cast<CAncOptionOrderCheckDlg*>(dialog.get())) {
        m_rects[step] = order->savedRect;
        m_rects[kPostCheck] = order->detailRect;
        TakeArcCaseKeyToDriver(m_d20);
    } else if (auto* topDown = dynamic_cast<CAncOptionTopDownCheckDlg*>(dialog.get())) {
        m_rects[step] = topDown->savedRect;
        m_rects[kPostCheck] = topDown->detailRect;
        TakeArcCaseKeyToDriver(m_d21);
    }
    ui::DeleteLater(std::move(dialog));
}

void CAncOptionFlowDlg::OpenStep(int step) {
    if (m_sub || m_check || !IsStepBuilt(step)) {
        return;
    }
    std::unique_ptr<CAncOptionStepDlg> dialog = MakeStepDialog(step);
    if (!dialog) {
        return;
    }
    CAnchorDriver& driver = DriverOfStep(step);
    dialog->SetView(m_context.view);
    if (step != kCalcCond && step != kPreCut) {
        dialog->SetSavedRect(m_rects[step]);
    }
    dialog->OnReport([this](bool ok) { OnSubDialogEnd(ok); });
    if (step == kPreCut) {
        CheckPreCutCase();
    }
    BackupDriver(driver);
    if (step == kTopDownForce) {
        CheckPreCutCase();
    }
    m_sub = std::move(dialog);
    m_subStep = step;
    m_sub->Create(this);
    InvalidateView();
    SetCurrentStep(step);
}

LRESULT CAncOptionFlowDlg::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == kStepEndedMessage) {
        OnSubDialogEnd(wParam == 1);
        return 0;
    }
    return CModelessDlg::WindowProc(message, wParam, lParam);
}

void CAncOptionFlowDlg::OnSubDialogEnd(bool ok) {
    CollectSubDialog(ok);
    EnableStepButtons(true);
    InvalidateView();
}

void CAncOptionFlowDlg::CollectSubDialog(bool ok) {
    if (m_check) {
        CollectCheck();
        return;
    }
    if (!m_sub) {
        return;
    }
    std::unique_ptr<CAncOptionStepDlg> dialog = std::move(m_sub);
    const int step = std::exchange(m_subStep, 0);
    dialog->Abandon();
    if (step != kCalcCond && step != kPreCut) {
        m_rects[step] = dialog->GetSavedRect();
    }
    if (!ok) {
        RestoreBackup();
    } else {
        switch (KindOf(step)) {
            case StepKind::CalcCond: {
                const auto& conditions = static_cast<const CAncOptionCalcCondDlg&>(*dialog);
                conditions.CopyCondTo(m_d20);
                conditions.CopyCondTo(m_d21);
                if (conditions.IsChangedFrom(m_backup)) {
                    ClearResults(-1);
                }
                break;
            }
            case StepKind::Placement: {
                const auto& placement = static_cast<const CAncOptionHaitiDlg&>(*dialog);
                placement.CopyHaitiData(m_d20);
                placement.CopyHaitiData(m_d21);
                if (placement.IsHaitiChanged(m_backup)) {
                    ClearResults(-1);
                }
                break;
            }
            case StepKind::Tendon: CollectTendon(static_cast<CAncOptionTendonDlg&>(*dialog)); break;
            case StepKind::PreCut:
                NotifyChanged();
                ClearResults(21);
                break;
            case StepKind::Force:
            case StepKind::ForceOrder:
            case StepKind::TopDownForce:
                if (static_cast<CAncOptionForceDlg&>(*dialog).IsForceChanged(m_backup)) {
                    ClearResults(static_cast<int>(DriverOfStep(step).GetMode()));
                }
                break;
            default: break;
        }
        m_edited = nullptr;
    }
    // The report comes from the dialog's own handler, which must return before the dialog goes.
    ui::DeleteLater(std::move(dialog));
}

// Each check is judged by its own force modes, so a check whose anchors take their force from the allowable force
// loses its results while the others keep theirs.
void CAncOptionFlowDlg::CollectTendon(const CAncOptionTendonDlg& dialog) {
    dialog.CopyTendonSettingsTo(m_d20);
    dialog.CopyTendonSettingsTo(m_d21);
    for (CAnchorDriver* driver : {&m_d19, &m_d20, &m_d21}) {
        if (dialog.IsResultClearNeeded(m_backup, *driver)) {
            ClearResults(static_cast<int>(driver->GetMode()));
        }
    }
}

void CAncOptionFlowDlg::SetCurrentStep(int step) {
    for (int i = 0; i < kStepCount; ++i) {
        if (m_buttons[i]->GetHighlight() != (i == step)) {
            m_buttons[i]->SetCurrent(i == step);
            m_buttons[i]->Invalidate();
        }
    }
    m_currentStep = step;
    EnableStepButtons(false);
}

void CAncOptionFlowDlg::EnableStepButtons(bool enable) {
    for (int step = 0; step < kStepCount; ++step) {
        m_buttons[step]->EnableWindow(enable && IsStepBuilt(step));
    }
}

void CAncOptionFlowDlg::BackupDriver(CAnchorDriver& driver) {
    m_backup.Copy(driver);
    m_edited = &driver;
}

void CAncOptionFlowDlg::RestoreBackup() {
    if (m_edited) {
        m_edited->data.Copy(m_backup.data);
        m_edited->data.SetData(m_context.list, m_context.analysisCase);
        m_edited = nullptr;
    }
}

void CAncOptionFlowDlg::ClearResults(int mode) {
    for (CAnchorDriver* driver : {&m_d19, &m_d20, &m_d21}) {
        if (mode == -1 || mode == static_cast<int>(driver->GetMode())) {
            driver->ClearData_Result();
            driver->data.SetActiveNum(-1);
            driver->construction.selectedStage = -1;
        }
    }
}

void CAncOptionFlowDlg::PutDriverKeyToArcCase(CAnchorDriver& driver) {
    CArcCase* arc = m_context.arcCase;
    if (!arc || !driver.searchKey) {
        return;
    }
    arc->SetKey(driver.searchKey->key);
    arc->GetStrength() = driver.searchKey->strength;
}

void CAncOptionFlowDlg::TakeArcCaseKeyToDriver(CAnchorDriver& driver) {
    if (const CArcCase* arc = m_context.arcCase) {
        driver.searchKey.emplace().Copy(arc->GetKey(), arc->GetStrength());
    }
}

void CAncOptionFlowDlg::CopyCalcFormulaToDrivers(const CAnchorDriver& source) {
    const CArcCase* arc = source.GetArcCase();
    if (!m_context.arcCase || !arc) {
        return;
    }
    for (CAnchorDriver* driver : {&m_d19, &m_d20, &m_d21}) {
        if (!driver->searchKey) {
            driver->searchKey.emplace().Copy(arc->GetKey(), arc->GetStrength());
        }
        driver->searchKey->SetCalcSikiToAnchor(arc->GetKey(), arc->GetStrength());
    }
}

void CAncOptionFlowDlg::RestoreArcCaseKey() {
    if (std::exchange(m_arcRestored, true)) {
        return;
    }
    for (CAnchorDriver* driver : {&m_d19, &m_d20, &m_d21}) {
        driver->data.currentArea = -1;
    }
    if (CArcCase* arc = m_context.arcCase; arc && m_savedKey) {
        arc->SetKey(*m_savedKey);
        arc->GetStrength() = m_savedStrength;
        // The setting after the switches that setup set to 1 stays so.
        SpecialSearchSwitches& switches = arc->GetSpecialSwitches();
        switches.followWeakStratum = m_savedSwitches.followWeakStratum;
        switches.throughPoints = m_savedSwitches.throughPoints;
        switches.withLine = m_savedSwitches.withLine;
    }
}

void CAncOptionFlowDlg::PrepareClose() {
    CollectSubDialog(false);
    RestoreArcCaseKey();
}

// The whole file is read before anything changes, so that a broken one leaves the checks as they were.
void CAncOptionFlowDlg::OnButtonLinkImport() {
    const ui::MessageOptions asking{.icon = ui::MessageIcon::Question};
    const CString program = _GetRegistratedTalvexPath();
    if (program.empty() || !IsFileRead(program)) {
        ui::MessageBox(kNoTalvexMessage, asking);
        return;
    }
    const CString file = LinkFilePath(program);
    if (!IsFileRead(file)) {
        ui::MessageBox(
            "この機能は「Talvex」(自動計算)が起動中のみ有効です。"
            "\n自動計算結果画面の「指定」にチェックをつけて、再度実行して下さい。"
            "\n\n（ただし、Talvex Ver15.02以降の対応となります）",
            asking);
        return;
    }
    CAnchorData imported;  // the file's placement, kept aside until the user confirms
    try {
        imported.ReadAnchorXML(file, m_context.analysisCase->GetActiveTopograph(*m_context.list));
    } catch (const DataError& error) {
        ui::MessageBox(error.what());
        return;
    }
    CAncOptionLinkConfirmDlg confirm;
    confirm.analysisCase = m_context.analysisCase;
    confirm.list = m_context.list;
    confirm.savedKey = m_savedKey ? &*m_savedKey : nullptr;
    confirm.DoModal();
    if (confirm.result != 1) {
        return;
    }
    ClearResults(-1);
    CAnchorData& data = m_d19.data;
    data.areas = imported.areas;
    if (data.areas.GetSize() < kRangeCount) {
        data.areas.SetSize(kRangeCount);
    }
    for (CAnchorDriver* other : {&m_d20, &m_d21}) {
        other->data.areas = data.areas;
        other->data.frictionFromSlip = data.frictionFromSlip;
        anchor_workflow::CopyCalcConditions(data, other->data);
        anchor_workflow::CopyTendonSettings(data, other->data);
    }
    InvalidateView();
    NotifyChanged();
}

void CAncOptionFlowDlg::CheckPreCutCase() {
    CConstructionData& construction = m_d21.construction;
    if (!construction.preCutCase) {
        return;
    }
    if (IsPreCutCaseChanged()) {
        construction.ClearPreCutCase();
        ui::MessageBox(
            CString("選択した時のケース情報から内容が変更されたため、設定した") + "切土前の" + "ケースをクリアします。",
            {.icon = ui::MessageIcon::Information, .caption = "地形情報"});
        m_d21.ClearData_Result();
        NotifyChanged();
    } else {
        UpdatePreCutRange();
    }
    InvalidateView();
}

bool CAncOptionFlowDlg::IsPreCutCaseChanged() const {
    const CConstructionData& construction = m_d21.construction;
    const CCase* current = m_d21.GetCase();
    const CConditionList* list = m_d21.GetList();
    if (!construction.preCutCase || !current || !list) {
        return false;
    }
    return ::IsPreCutCaseChanged(*construction.preCutCase, *current, m_context.results, m_context.cases, *list);
}

void CAncOptionFlowDlg::UpdatePreCutRange() {
    if (const CCase* current = m_d21.GetCase(); current && m_d21.GetList()) {
        StorePreCutEnds(m_d21.construction, *current, *m_d21.GetList(), false);
    }
}

void CAncOptionFlowDlg::OnButtonClose() {
    RestoreArcCaseKey();
    if (m_context.view) {
        ui::RequestPanelClose(*m_context.view, CodeOf(CountermeasureKind::AnchorWorkflow));
    }
}

void CAncOptionFlowDlg::NotifyChanged() {
    ui::NotifyDataChanged();
}

void CAncOptionFlowDlg::InvalidateView() const {
    if (m_context.view) {
        m_context.view->Invalidate();
    }
}
