#pragma once

#include <array>
#include <memory>

#include "common/controls/round_color_button.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/report_content.h"
#include "geotextile/flow/geotext_kind_data.h"
#include "geotextile/flow/geotext_step_dlg.h"

class CArcCase;
class CCalcResArray;
class CConditionList;
class HubLink;
class ViewInf;

/// "ジオテキスタイル照査": the panel that leads the geotextile check through its steps, one dialog at a time. It keeps
/// a backup of the design while a step edits it, and on the step's report keeps the edit (clearing the results that
/// it made stale) or puts the backup back.
class CGeotextFlowDlg : public CModelessDlg, public ReportSource {
public:
    struct Context {
        CWnd* view = nullptr;
        CConditionList* list = nullptr;
        CCase* analysisCase = nullptr;
        CCalcResArray* results = nullptr;
        ViewInf* viewInfo = nullptr;
        CArcCase* arcCase = nullptr;  ///< The search of a repeated-circle case; null otherwise.
    };

    CGeotextFlowDlg(CGeotextKindData& data, const Context& context);
    ~CGeotextFlowDlg() override;

    /// Gives the driver the case and section and the settings that the geotextile check fixes.
    void SetupDriver();

    void ForwardMousePoint(double x, double y) override;

    /// The printout of the check that is open; without one, the title alone.
    ReportContent GetReportContent() const override;

    /// Called by the hub as the flow ends, while the design and the case still exist.
    void EndFlow();

    /// The step dialog that is open, if any.
    CGeotextStepDlg* OpenStep() const { return m_step.get(); }
    const Context& GetContext() const { return m_context; }

private:
    enum Step { DesignConditions, Placement, Materials, Check, Close };

    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override { OnCloseFlow(); }
    void OpenStepDialog(Step step);
    bool IsRepeatedCircleCase() const;
    /// The check over the repeated circles of the search, whose results go when its conditions have changed.
    void OpenRepeatCheck();
    void OnStepReported(bool ok);
    void SetCurrentStep(Step step);
    void EnableSteps(bool enable);
    void OnCloseFlow();
    void ClearResults();

    CGeotextKindData& m_data;
    Context m_context;
    CRepeateKey m_menuKey;
    CRepStrengthKey m_menuStrength;
    CRepWeakCrackKey m_menuCrack;
    std::unique_ptr<CGeotextStepDlg> m_step;
    CGeotextDriver m_backup;
    bool m_backupPending = false;
    Step m_current = DesignConditions;
    std::array<CRect, 3> m_placeOf{};  ///< Where the placement, materials and check dialogs were last left.
    CRoundColorButton m_design{"設計条件"};
    CRoundColorButton m_placement{"ジオテキスタイル配置"};
    CRoundColorButton m_materials{"ジオテキスタイル材料"};
    CRoundColorButton m_check{"配置後の安全率照査"};
    CRoundColorButton m_close{"閉じる"};
    std::array<CRoundColorButton*, 5> m_buttons{&m_design, &m_placement, &m_materials, &m_check, &m_close};
};
