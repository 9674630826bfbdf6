#include "geotextile/flow/geotext_flow_dlg.h"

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
    // A step still open when the flow ends counts as cancelled.
    if (m_step) {
        OnStepReported(false);
    }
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
    design.calcMode = static_cast<int>(AnchorCalcMode::Geotextile);
    driver.SetVornelData(m_context.analysisCase, m_context.list, m_context.arcCase);
    if (m_context.arcCase) {
        // The search conditions as the calculation menu left them, which the check can bring back.
        m_menuKey = m_context.arcCase->GetKey();
        m_menuStrength = m_context.arcCase->GetStrength();
        m_menuCrack.SetData(*m_context.arcCase);
    }
    design.SetData(m_context.list, m_context.analysisCase);
    if (m_context.analysisCase && m_context.list) {
        design.direction = m_context.analysisCase->IsRightUpper(*m_context.list) ? 1 : 2;
    }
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

void CGeotextFlowDlg::OpenStepDialog(Step step) {
    if (m_step || step == Close) {
        return;
    }
    CGeotextDriver& driver = m_data.driver;
    const auto report = [this](bool ok) { OnStepReported(ok); };
    switch (step) {
        case DesignConditions: m_step = std::make_unique<CGeotextDesignCondDlg>(this, driver, report); break;
        case Placement: m_step = std::make_unique<CGeotextHaitiDlg>(this, driver, report); break;
        case Materials: m_step = std::make_unique<CGeotextMaterialDlg>(this, driver, report); break;
        case Check:
            if (IsRepeatedCircleCase()) {
                OpenRepeatCheck();
                return;
            }
            // The results of another placement or other conditions than those now are gone.
            if (!driver.IsSameFixCalcCondition(false)) {
                ClearResults();
                ui::NotifyDataChanged();
            }
            m_step = std::make_unique<CGeotextFixCheckDlg>(this, driver, report);
            break;
        case Close: break;
    }
    m_backupPending = step != Check;
    if (m_backupPending) {
        m_backup.Copy(driver);
    }
    m_current = step;
    SetCurrentStep(step);
    EnableSteps(false);
    m_step->SetView(m_context.view);
    m_step->Create(this);
    if (step != DesignConditions && m_placeOf[step - 1].Width() > 0) {
        m_step->MoveWindow(m_placeOf[step - 1]);
    }
    if (m_context.view) {
        m_context.view->Invalidate();
    }
}

bool CGeotextFlowDlg::IsRepeatedCircleCase() const {
    return m_context.analysisCase && m_context.analysisCase->IsRepeatCaseSetting() && m_context.arcCase;
}

void CGeotextFlowDlg::OpenRepeatCheck() {
    CGeotextDriver& driver = m_data.driver;
    CRepeateKeyVer6 key;
    key.Copy(m_context.arcCase->GetKey(), m_context.arcCase->GetStrength());
    CRepWeakCrackKey crack;
    crack.SetData(*m_context.arcCase);
    if (!driver.IsSameArcCondition(key, crack)) {
        if (driver.IsResultExistSomewhere()) {
            ui::MessageBox("計算条件が前回と変わりましたので、計算結果をクリアしました。",
                           {.icon = ui::MessageIcon::Information, .caption = "ジオテキスタイル照査"});
        }
        ClearResults();
        driver.lastArcCondition.Init();
        ui::NotifyDataChanged();
    }
    auto check = std::make_unique<CGeotextRepeatCheckDlg>(
        this, driver, [this](bool ok) { OnStepReported(ok); },
        CGeotextRepeatCheckDlg::Context{
            .arcCase = m_context.arcCase, .list = m_context.list, .stored = m_context.results});
    check->SetRepeatConditions(m_menuKey, m_menuStrength, &m_menuCrack);
    m_step = std::move(check);
    m_backupPending = false;
    m_current = Check;
    SetCurrentStep(Check);
    EnableSteps(false);
    m_step->SetView(m_context.view);
    m_step->Create(this);
    if (m_placeOf[Check - 1].Width() > 0) {
        m_step->MoveWindow(m_placeOf[Check - 1]);
    }
    if (m_context.view) {
        m_context.view->Invalidate();
    }
}

void CGeotextFlowDlg::OnStepReported(bool ok) {
    if (!m_step) {
        return;
    }
    if (m_current != DesignConditions) {
        m_placeOf[m_current - 1] = m_step->GetWindowRect();
    }
    if (m_backupPending) {
        if (!ok) {
            m_data.driver.data.Copy(m_backup.data);
        } else if (m_step->IsChanged(m_backup)) {
            ClearResults();
            ui::NotifyDataChanged();
        }
        m_backupPending = false;
    }
    m_data.driver.data.SetData(m_context.list, m_context.analysisCase);
    ui::DeleteLater(std::move(m_step));
    EnableSteps(true);
    if (m_context.view) {
        m_context.view->Invalidate();
    }
}

void CGeotextFlowDlg::ClearResults() {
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
    CAnchorData& design = m_data.driver.data;
    design.currentArea = -1;
    design.SetActiveNum(-1);
    // The host ends the flow through the hub, which deletes this panel later.
    if (m_context.view) {
        ui::RequestGeotextilePanelClose(*m_context.view);
    }
}

ReportContent CGeotextFlowDlg::GetReportContent() const {
    if (const auto* source = dynamic_cast<const ReportSource*>(m_step.get())) {
        return source->GetReportContent();
    }
    return {.title = "ジオテキスタイル照査"};
}

void CGeotextFlowDlg::ForwardMousePoint(double x, double y) {
    if (m_step) {
        m_step->SetMousePoint(x, y);
    }
}
