#pragma once

#include <array>
#include <memory>
#include <optional>

#include "common/controls/round_color_button.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/report_content.h"
#include "platform/calc/search/arc_case.h"
#include "platform/reinforcement/anchor_driver.h"

class CArcCase;
class CAncOptionStepDlg;
class CAncOptionTendonDlg;
class CCalcResArray;
class CCaseArray;
class CConditionList;
class CRepeatList;
class ViewInf;

/// What the anchor workflow works on, lent by the hub for the life of the panel.
struct AncOptionContext {
    CWnd* view = nullptr;
    CCase* analysisCase = nullptr;
    CConditionList* list = nullptr;
    /// The search of a case with a repeated-circle setting; null for a case on its own slip surface.
    CArcCase* arcCase = nullptr;
    CRepeatList* repeatList = nullptr;
    ViewInf* viewInfo = nullptr;
    CCalcResArray* results = nullptr;
    const CCaseArray* cases = nullptr;
};

/// The hub's three checks of the workflow: after installation, by installation order and by top-down construction.
struct AncOptionDrivers {
    CAnchorDriver& afterInstallation;
    CAnchorDriver& byOrder;
    CAnchorDriver& topDown;
};

/// The panel "アンカー照査 (オプション)": the steps of the anchor check of one case. It opens one step dialog at a
/// time on the check of that step, keeps a backup of that check for Cancel, and when the step ends hands the shared
/// input to the other checks and clears the results that the edit made stale.
class CAncOptionFlowDlg : public CModelessDlg, public ReportSource {
public:
    /// What a step dialog that reports by message sends to the panel when it ends: wParam 1 for OK, 2 for Cancel.
    static constexpr unsigned kStepEndedMessage = 0x0400 + 70;

    /// The steps, numbered as their buttons.
    enum Step {
        kCalcCond = 1,
        kHaiti = 2,
        kTendon = 3,
        kForce = 4,
        kPostCheck = 5,
        kForceOrder = 6,
        kOrderCheck = 7,
        kPreCut = 8,
        kTopDownForce = 9,
        kTopDownCheck = 10,
        kLinkImport = 11,
        kClose = 12,
        kStepCount = 13,
    };

    CAncOptionFlowDlg(AncOptionContext context, AncOptionDrivers drivers);
    ~CAncOptionFlowDlg() override;

    /// Gives the three checks their modes, the case and the section, and sets the search conditions aside.
    void SetupAnchorDrivers();

    /// The step whose check the view draws; 1 to 10.
    int GetOptionType() const { return m_currentStep; }
    /// The check of the current step.
    CAnchorDriver& GetDrawnDriver() const;

    void ForwardMousePoint(double x, double y) override;

    /// What the check that asks the host to print offers; the panel prints nothing of its own.
    ReportContent GetReportContent() const override;

    /// Ends the open step, if any, as OK or Cancel do.
    void CollectSubDialog(bool ok);
    /// Brings back the search conditions that setup set aside, once, whichever way the panel closes.
    void RestoreArcCaseKey();
    /// Before the hub deletes the panel: cancels the open step and restores the search conditions.
    void PrepareClose();

    /// Whether a step's button can open anything at all.
    static bool IsStepBuilt(int step);

    /// The step dialog that is open; null when none is.
    CAncOptionStepDlg* GetSubDialog() const { return m_sub.get(); }

    /// For the changes of the result-clearing rules: -1 all checks, else 19, 20 or 21.
    void ClearResults(int mode);

    /// Each check keeps its own search conditions. While a check is worked on, the case's search holds them, since the
    /// condition dialogs edit the search; a check without conditions of its own leaves the search as it is.
    void PutDriverKeyToArcCase(CAnchorDriver& driver);
    /// Takes the conditions that the search holds now as the check's own.
    void TakeArcCaseKeyToDriver(CAnchorDriver& driver);
    /// The formula, pore water, Pr form and strength of the search that `source` worked on, for all three checks.
    void CopyCalcFormulaToDrivers(const CAnchorDriver& source);

    /// Drops the top-down check's case before the cut, with a message and its results, when the document no longer
    /// holds that case as it was chosen; else finds the ends of its cut anew.
    void CheckPreCutCase();
    bool IsPreCutCaseChanged() const;
    /// The top and the bottom of the cut between the current case's ground and that of the case before the cut.
    void UpdatePreCutRange();

protected:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnOK() override {}
    void OnCancel() override {}
    void OnInitDialog() override;

    void OpenStep(int step);
    void OnButtonCalcCond() { OpenStep(kCalcCond); }
    void OnButtonHaiti() { OpenStep(kHaiti); }
    void OnButtonTendon() { OpenStep(kTendon); }
    void OnButtonForce() { OpenStep(kForce); }
    void OnButtonPostCheck();
    void OnButtonForceOrder() { OpenStep(kForceOrder); }
    void OnButtonOrderCheck() { OpenStagedCheck(kOrderCheck); }
    void OnButtonPreCut() { OpenStep(kPreCut); }
    void OnButtonTopDownForce() { OpenStep(kTopDownForce); }
    void OnButtonTopDownCheck() { OpenStagedCheck(kTopDownCheck); }
    /// Steps 7 and 10: the check by installation order or by top-down construction.
    void OpenStagedCheck(int step);
    /// Clears the results of a check whose conditions are no longer those of its last calculation.
    void DropStaleResults(CAnchorDriver& driver);
    /// A check has no backup: Cancel and OK end it alike.
    void CollectCheck();
    std::unique_ptr<CAncOptionStepDlg> MakeStepDialog(int step);
    CAnchorDriver& DriverOfStep(int step) const;
    void OnSubDialogEnd(bool ok);
    void CollectTendon(const CAncOptionTendonDlg& dialog);
    void SetCurrentStep(int step);
    void EnableStepButtons(bool enable);
    void BackupDriver(CAnchorDriver& driver);
    void RestoreBackup();
    void OnButtonClose();
    void OnButtonLinkImport();
    void NotifyChanged();
    void InvalidateView() const;

    AncOptionContext m_context;
    CAnchorDriver& m_d19;
    CAnchorDriver& m_d20;
    CAnchorDriver& m_d21;

    std::unique_ptr<CAncOptionStepDlg> m_sub;
    int m_subStep = 0;
    /// The check dialog that is open, which reports by message; at most one of it and m_sub is set.
    std::unique_ptr<ui::CDialog> m_check;
    std::array<std::optional<CRect>, kStepCount> m_rects;
    int m_currentStep = 1;
    std::array<std::unique_ptr<CRoundColorButton>, kStepCount> m_buttons;

    CAnchorDriver m_backup;
    CAnchorDriver* m_edited = nullptr;

    /// The search conditions as the panel found them, for a case with a repeated-circle setting.
    std::optional<CRepeateKey> m_savedKey;
    CRepStrengthKey m_savedStrength;
    SpecialSearchSwitches m_savedSwitches;
    bool m_arcRestored = false;
};
