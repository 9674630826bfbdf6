#include "geotextile/flow/geotext_flow_dlg.h"

#include <utility>

#include "common/countermeasure_kind.h"
#include "common/dialogs/wait_message_dlg.h"
#include "common/hub_link.h"
#include "geotextile/checks/geotext_fix_check_dlg.h"
#include "geotextile/checks/geotext_repeat_check_dlg.h"
#include "geotextile/flow/geotext_design_cond_dlg.h"
#include "geotextile/materials/geotext_material_dlg.h"
#include "geotextile/placement/geotext_haiti_dlg.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/ui/application.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/layout.h"
#include "platform/ui/prompts.h"

namespace {

/// The step buttons' colours, as 0x00BBGGRR: light yellow, and orange for the current step.
constexpr COLORREF kStepBackground = 0xD8F8FF;
constexpr COLORREF kCurrentStepBackground = 0x0080FF;

}  // namespace

CGeotextFlowDlg::CGeotextFlowDlg(CGeotextKindData& data, const Context& context)
    : CModelessDlg(nullptr, "ジオテキスタイル照査"), m_data(data), m_context(context) {
    SetLayout(
        ui::Group{"作業フロー", ui::Column{m_design, m_placement, m_materials, m_check, ui::Separator{}, m_close}});
    for (CRoundColorButton* button : m_buttons) {
        button->normalColors.background = kStepBackground;
        button->highlightColors.background = kCurrentStepBackground;
    }
    m_design.OnClick([this] { OpenStepDialog(DesignConditions); });
    m_placement.OnClick([this] { OpenStepDialog(Placement); });
    m_materials.OnClick([this] { OpenStepDialog(Materials); });
    m_check.OnClick([this] { OpenStepDialog(Check); });
    m_close.OnClick([this] { OnCloseFlow(); });
}

CGeotextFlowDlg::~CGeotextFlowDlg() = default;

void CGeotextFlowDlg::EndFlow() {
    CollectSubDialog(false);
    RestoreArcCase();
    HubLink::SetMouseEnable(false);
}

void CGeotextFlowDlg::SetupDriver() {
    CGeotextDriver& driver = m_data.driver;
    driver.SetMode(AnchorCalcMode::Geotextile);
    // The geotextile check offers none of these: each layer's own force, α found for each layer, and all restraint
    // on the resisting side, with the friction of the slip surface.
    CAnchorData& design = driver.data;
    design.designLoad = 1;
    design.inclinationMode = 3;
    design.perTier = 1;
    design.listChoice = 0;
    design.fsFormula = 1;
    design.frictionFromSlip = 1;
    if (CArcCase* arc = m_context.arcCase) {
        // Each of the three special searches is a variant that the check cannot run: the flow switches them off and
        // remembers which one was on.
        SpecialSearchSwitches& switches = arc->GetSpecialSwitches();
        driver.searchChoice = switches.followWeakStratum ? 1 : switches.throughPoints ? 2 : switches.withLine ? 3 : 0;
        switches.followWeakStratum = switches.throughPoints = switches.withLine = false;
        switches.fourth = 1;
        m_savedKey.Copy(arc->GetKey());
        m_savedStrength = arc->GetStrength();
        m_savedCrack.SetData(*arc);
        m_arcCaseSaved = true;
        arc->GetKey().keepEveryCircle = true;
    }
    CWaitMessageDlg wait(nullptr, "ジオテキスタイル照査", "ジオテキスタイル照査の計算結果データを整理しています。",
                         "しばらくお待ちください...");
    wait.Show();
    driver.SetViewInfo(m_context.viewInfo);
    driver.SetVornelData(m_context.analysisCase, m_context.list, m_context.arcCase, m_context.repeatList);
    design.calcMode = static_cast<int>(AnchorCalcMode::Geotextile);
    PushDriverKeysToCase();
    if (driver.IsResultExistSomewhere()) {
        driver.RemakeContour(true);
    }
    design.SetData(m_context.list, m_context.analysisCase);
    if (m_context.analysisCase && m_context.list) {
        design.direction = m_context.analysisCase->IsRightUpper(*m_context.list) ? 1 : 2;
    }
    wait.DestroyWindow();
}

void CGeotextFlowDlg::PushDriverKeysToCase() {
    const CGeotextDriver& driver = m_data.driver;
    if (!IsRepeatedCircleCase() || !driver.repeatKey) {
        return;
    }
    m_context.arcCase->GetKey().Copy(driver.repeatKey->key);
    m_context.arcCase->GetStrength() = driver.repeatKey->strength;
    driver.crackKey.SendData(*m_context.arcCase);
}

void CGeotextFlowDlg::PullCaseKeysToDriver() {
    if (!IsRepeatedCircleCase()) {
        return;
    }
    CGeotextDriver& driver = m_data.driver;
    driver.repeatKey.emplace().Copy(m_context.arcCase->GetKey(), m_context.arcCase->GetStrength());
    driver.crackKey.SetData(*m_context.arcCase);
}

void CGeotextFlowDlg::ApplyFormulaToDriver() {
    if (!IsRepeatedCircleCase()) {
        return;
    }
    CGeotextDriver& driver = m_data.driver;
    if (!driver.repeatKey) {
        driver.repeatKey.emplace();
    }
    driver.repeatKey->SetCalcSikiToAnchor(m_context.arcCase->GetKey(), m_context.arcCase->GetStrength());
}

void CGeotextFlowDlg::RestoreArcCase() {
    CAnchorData& design = m_data.driver.data;
    design.currentArea = -1;
    design.SetActiveNum(-1);
    CArcCase* arc = m_context.arcCase;
    if (!arc || !std::exchange(m_arcCaseSaved, false)) {
        return;
    }
    arc->GetKey().Copy(m_savedKey);
    arc->GetStrength() = m_savedStrength;
    m_savedCrack.SendData(*arc);
    // The setting after the three switches stays as the flow set it.
    SpecialSearchSwitches& switches = arc->GetSpecialSwitches();
    const int choice = m_data.driver.searchChoice;
    switches.followWeakStratum = choice == 1;
    switches.throughPoints = choice == 2;
    switches.withLine = choice == 3;
}

void CGeotextFlowDlg::OnInitDialog() {
    // Left of the view, its top a little above the view's.
    if (m_context.view) {
        const CRect view = m_context.view->GetWindowRect();
        const CRect own = GetWindowRect();
        const auto left = std::max<decltype(view.left)>(0, view.left - own.Width());
        MoveWindow({left, view.top - 10, left + own.Width(), view.top - 10 + own.Height()});
    }
    EnableSteps(true);
}

CRect* CGeotextFlowDlg::SavedPlace(Step step) {
    switch (step) {
        case Placement: return &m_placeOf[0];
        case Materials: return &m_placeOf[1];
        case Check: return IsRepeatedCircleCase() ? &m_placeOf[2] : nullptr;
        default: return nullptr;
    }
}

void CGeotextFlowDlg::BeginEdit() {
    m_backup.Copy(m_data.driver);
    m_edited = &m_data.driver;
}

void CGeotextFlowDlg::RestoreBackup() {
    if (m_edited) {
        m_edited->data.Copy(m_backup.data);
        m_edited = nullptr;
    }
}

void CGeotextFlowDlg::OpenStepDialog(Step step) {
    if (m_step || step == Close) {
        return;
    }
    CGeotextDriver& driver = m_data.driver;
    const auto report = [this](bool ok) { OnSubDialogClosed(ok); };
    switch (step) {
        case DesignConditions: m_step = std::make_unique<CGeotextDesignCondDlg>(this, driver, report); break;
        case Placement: m_step = std::make_unique<CGeotextHaitiDlg>(this, driver, report); break;
        case Materials: m_step = std::make_unique<CGeotextMaterialDlg>(this, driver, report); break;
        case Check:
            if (IsRepeatedCircleCase()) {
                OpenRepeatCheck();
                return;
            }
            // The results of another placement, other conditions than those now, or of a search are gone.
            if (!driver.IsSameFixCalcCondition(false) || !driver.GetStepMeshes().empty()) {
                ClearResults();
                ui::NotifyDataChanged();
            }
            m_step = std::make_unique<CGeotextFixCheckDlg>(this, driver, report);
            break;
        case Close: break;
    }
    if (step != Check) {
        BeginEdit();
    }
    ShowStep(step);
}

void CGeotextFlowDlg::ShowStep(Step step) {
    m_current = step;
    m_step->SetView(m_context.view);
    m_step->Create(this);
    if (const CRect* place = SavedPlace(step); place && place->Width() > 0) {
        m_step->MoveWindow(*place);
    }
    if (m_context.view) {
        m_context.view->Invalidate();
    }
    SetCurrentStep(step);
}

bool CGeotextFlowDlg::IsRepeatedCircleCase() const {
    return m_context.analysisCase && m_context.analysisCase->IsRepeatCaseSetting() && m_context.arcCase;
}

void CGeotextFlowDlg::OpenRepeatCheck() {
    CGeotextDriver& driver = m_data.driver;
    PushDriverKeysToCase();
    CRepeateKeyVer6 key;
    key.Copy(m_context.arcCase->GetKey(), m_context.arcCase->GetStrength());
    CRepWeakCrackKey crack;
    crack.SetData(*m_context.arcCase);
    // The results on a case's slip surface share the driver with those of a search. They are no search's and go
    // without a word: the message speaks of the results of a search whose conditions have changed since.
    const bool searched = driver.IsResultExistSomewhere() && !driver.GetStepMeshes().empty();
    const bool surfaceResults = driver.IsResultExistSomewhere() && !searched;
    if (surfaceResults || !driver.IsSameArcCondition(key, crack)) {
        if (searched) {
            ui::MessageBox("計算条件が前回と変わりましたので、計算結果をクリアしました。",
                           {.icon = ui::MessageIcon::Information, .caption = "ジオテキスタイル照査"});
        }
        driver.ClearData_Result();
        driver.lastArcCondition.Init();
        ui::NotifyDataChanged();
    }
    auto check = std::make_unique<CGeotextRepeatCheckDlg>(
        this, driver, [this](bool ok) { OnSubDialogClosed(ok); },
        CGeotextRepeatCheckDlg::Context{
            .arcCase = m_context.arcCase, .list = m_context.list, .stored = m_context.results});
    check->SetRepeatConditions(m_savedKey, m_savedStrength, &m_savedCrack);
    m_step = std::move(check);
    ShowStep(Check);
}

void CGeotextFlowDlg::OnSubDialogClosed(bool ok) {
    CollectSubDialog(ok);
    EnableSteps(true);
    if (m_context.view) {
        m_context.view->Invalidate();
    }
}

void CGeotextFlowDlg::CollectSubDialog(bool ok) {
    if (!m_step) {
        return;
    }
    if (CRect* place = SavedPlace(m_current)) {
        *place = m_step->GetWindowRect();
    }
    if (m_current != Check) {
        if (!ok) {
            RestoreBackup();
        } else if (m_step->IsChanged(m_backup)) {
            ClearResults(-1);
            // The design conditions do not tell the host; the flow's end marks the document.
            if (m_current != DesignConditions) {
                ui::NotifyDataChanged();
            }
        }
        m_edited = nullptr;
    } else if (const auto* repeat = dynamic_cast<const CGeotextRepeatCheckDlg*>(m_step.get())) {
        if (repeat->IsConditionChanged()) {
            ApplyFormulaToDriver();
        }
        PullCaseKeysToDriver();
    }
    m_data.driver.data.SetData(m_context.list, m_context.analysisCase);
    ui::DeleteLater(std::move(m_step));
}

void CGeotextFlowDlg::ClearResults(int kind) {
    if (kind != -1 && kind != static_cast<int>(AnchorCalcMode::Geotextile)) {
        return;
    }
    m_data.driver.ClearData_Result();
    m_data.driver.data.selectedResult = -1;
    m_data.driver.currentResult = -1;
}

void CGeotextFlowDlg::SetCurrentStep(Step step) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const bool current = static_cast<int>(i) == step;
        if (m_buttons[i]->GetHighlight() != current) {
            m_buttons[i]->SetCurrent(current);
            m_buttons[i]->Invalidate();
        }
    }
    m_current = step;
    // They stay disabled while the step's dialog is open.
    EnableSteps(false);
}

void CGeotextFlowDlg::EnableSteps(bool enable) {
    for (CRoundColorButton* button : m_buttons) {
        button->EnableWindow(enable);
    }
}

void CGeotextFlowDlg::OnCloseFlow() {
    if (m_step) {
        return;
    }
    RestoreArcCase();
    // The host ends the flow through the hub, which deletes this panel later.
    if (m_context.view) {
        ui::RequestPanelClose(*m_context.view, CodeOf(CountermeasureKind::Geotextile));
    }
}

void CGeotextFlowDlg::ForwardMousePoint(double x, double y) {
    if (m_step) {
        m_step->SetMousePoint(x, y);
    }
}

ReportContent CGeotextFlowDlg::GetReportContent() const {
    if (const auto* source = dynamic_cast<const ReportSource*>(m_step.get())) {
        return source->GetReportContent();
    }
    return {.title = "ジオテキスタイル照査"};
}
