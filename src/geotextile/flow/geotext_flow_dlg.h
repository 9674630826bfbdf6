#pragma once

#include <array>
#include <memory>

#include "common/controls/round_color_button.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/report_content.h"
#include "geotextile/flow/geotext_kind_data.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/calc/search/repeate_key.h"

class CArcCase;
class CCalcResArray;
class CConditionList;
class CRepeatList;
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
        CRepeatList* repeatList = nullptr;
    };

    CGeotextFlowDlg(CGeotextKindData& data, const Context& context);
    ~CGeotextFlowDlg() override;

    /// Gives the driver the case and section and the settings that the geotextile check fixes, and the arc case the
    /// search settings of the check, keeping its own to put back when the flow ends.
    void SetupDriver();

    void ForwardMousePoint(double x, double y) override;

    /// The printout of the check that is open; without one, the title alone.
    ReportContent GetReportContent() const override;

    /// Called by the hub as the flow ends, while the design and the case still exist: a step still open counts as
    /// cancelled, and the arc case gets its own settings back if the close button has not already given them.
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
    /// Opens the step's dialog where it was last left, and marks the step.
    void ShowStep(Step step);
    /// Keeps a backup of the driver, which Cancel of the step puts back.
    void BeginEdit();
    void RestoreBackup();
    void OnSubDialogClosed(bool ok);
    /// Keeps or undoes the edit of the open step, and takes back the conditions of the repeated-circle check.
    void CollectSubDialog(bool ok);
    /// The formula of the arc case's key, after the check changed it, into the driver's key.
    void ApplyFormulaToDriver();
    /// The driver's own repeated-circle conditions into the arc case, and back; only in a repeated-circle case.
    void PushDriverKeysToCase();
    void PullCaseKeysToDriver();
    /// Gives the arc case the keys and search switches that it had before the flow.
    void RestoreArcCase();
    void SetCurrentStep(Step step);
    void EnableSteps(bool enable);
    void OnCloseFlow();
    /// Clears the driver's results when an edit of kind `kind` (-1 any) made them stale.
    void ClearResults(int kind = -1);
    /// Where the step's dialog was last left; none for the steps that open where their template puts them.
    CRect* SavedPlace(Step step);

    CGeotextKindData& m_data;
    Context m_context;
    std::unique_ptr<CGeotextStepDlg> m_step;
    CGeotextDriver m_backup;
    CGeotextDriver* m_edited = nullptr;  ///< The driver that the open step edits, while a backup is pending.
    Step m_current = DesignConditions;
    /// Where the placement, materials and repeated-circle check dialogs were last left; empty before the first time.
    std::array<CRect, 3> m_placeOf{};
    /// The arc case's settings before the flow, as the calculation menu left them, which the check can bring back.
    CRepeateKey m_savedKey;
    CRepStrengthKey m_savedStrength;
    CRepWeakCrackKey m_savedCrack;
    bool m_arcCaseSaved = false;
    CRoundColorButton m_design{"設計条件"};
    CRoundColorButton m_placement{"ジオテキスタイル配置"};
    CRoundColorButton m_materials{"ジオテキスタイル材料"};
    CRoundColorButton m_check{"配置後の安全率照査"};
    CRoundColorButton m_close{"閉じる"};
    std::array<CRoundColorButton*, 5> m_buttons{&m_design, &m_placement, &m_materials, &m_check, &m_close};
};
