#pragma once

#include "anchor/checks/anchor_check_context.h"
#include "anchor/workflow/repeat_cond_util.h"
#include "common/report_content.h"
#include "common/study_ui/result_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CAnchorDriver;
struct CArcAnchorResult;

/// Who opened the check on the fixed slip surface, and so what it offers.
enum class PostCheckMode {
    Panel = 0,    ///< The workflow's step "打設後の安全率照査": p.Fs, calculation and results, modeless.
    ByOrder = 1,  ///< "安定計算詳細" of the check by installation order: its current step, modal.
    TopDown = 2,  ///< "安定計算詳細" of the check by top-down construction: its current step, modal.
};

/// "打設後の安全率照査" on the case's own slip surface: Fs before and after the anchors of a driver are installed, the
/// required restraining force Pr and the restraining (Ph) and tightening (Ps) effects, against the planned safety
/// factor. The result row has the columns of the case's formula: S of the bases after installation for Bishop and
/// Janbu, f0 for Janbu only, S otherwise.
class CAnchorPostCheckDlg : public ui::CDialog, public CadAddition {
public:
    /// For PostCheckMode::Panel the panel is the parent, to which "閉じる" reports; the other modes run modally and
    /// end themselves.
    CAnchorPostCheckDlg(CAnchorDriver& driver, const AnchorCheckContext& context, CWnd* parent,
                        PostCheckMode mode = PostCheckMode::Panel);

    /// The window that receives print requests; the view of the context when none is given.
    void SetOutputWindow(CWnd* window) { m_output = window; }

    /// Fills the case and condition tables, the planned safety factor and the result row.
    void UpdateDisplay();

    /// The heading line and the line of the result row, as the copy button gives them.
    CString GetClipboardText() const;

    const CCase& SectionCase() const override;
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

private:
    /// One of the nine columns of the result row.
    enum Column { kS = 0, kSAfter, kT, kF0, kFsBefore, kPr, kPh, kPs, kFsAfter, kColumnCount };

    void OnInitDialog() override;
    /// What the opener decides: the planned-Fs field or its display, and the calculation of the step.
    void InitControls();
    void OnOK() override;
    /// Escape does not close it.
    void OnCancel() override {}
    void OnClose() override { OnOK(); }

    bool IsShownColumn(int column) const;
    ResultTable Table() const;
    double PlannedFs() const;
    /// Janbu's correction factor of the current result's slip surface; not set for the other formulas.
    double JanbuF0() const;
    void FillResultTable();
    void EnableOutputButtons();
    void StorePlannedFs();
    void ApplyPlannedFs();
    void Recalculate();

    void OnCalculate();
    void OnButtonCopyCalcCond();
    void OnAnchorDetail();
    void OnPrint();
    ReportContent PrintedReport();
    void OnCadOut();
    /// "ケース登録" of a top-down check: the current step with its ground becomes a case.
    void OnAddCase();
    bool CanAddCase() const;

    CAnchorDriver& m_driver;
    AnchorCheckContext m_context;
    CWnd* m_parent;
    PostCheckMode m_mode;
    CWnd* m_output = nullptr;

    ui::Button m_copyConditions{"指定計算の条件をコピー"};
    ui::Label m_plannedFsCaption{"計画安全率 p.Fs ="};
    ui::Label m_plannedFsText{"0.000"};
    ui::Button m_calculate{"計算開始"};
    ui::Button m_cad{"CAD出力"};
    ui::Button m_print{"印刷"};
    ui::Button m_anchorDetail{"アンカー詳細"};
    ui::Button m_addCase{"ケース登録"};
    CCheckCaseSheet m_caseSheet;
    /// Made with the headings that it shows until InitControls writes those of the checks.
    CCheckFormulaSheet m_formulaSheet{{"計算式", "Cφ番号", "由来", "粘着力 C(tf/㎡)", "内部摩擦角 φ(°)"}};
    CResultSheet m_result{1};
    ui::NumberField m_plannedFs{{.decimals = 3, .min = 0.0, .max = 9.999}};
    ui::IconButton m_copy;
};
