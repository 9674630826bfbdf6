#pragma once

#include <optional>

#include "anchor/checks/anchor_check_context.h"
#include "anchor/checks/step_conditions_block.h"
#include "anchor/checks/step_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CAnchorDriver;
struct CArcAnchorResult;
struct CRepMeshPoint;

/// "打設順序による照査": the safety factor after each anchor in the order of installation. Step 1 is the slope
/// before any anchor, step k + 1 the slope after the k-th anchor; each row has that anchor's order and head, the Fs
/// (the least over the step's circles for a case that searches circles, that of the case's slip surface otherwise)
/// against p.Fs, and the Ph and Ps of the anchors in place. Selecting a row has the view draw that step.
class CAncOptionOrderCheckDlg : public ui::CDialog {
public:
    /// `driver` is the check by installation order; `reference` the check after installation, whose conditions
    /// "計画地形照査の条件をコピー" takes.
    CAncOptionOrderCheckDlg(CAnchorDriver& driver, CAnchorDriver& reference, const AnchorCheckContext& context,
                            CWnd* parent);

    /// The place of the window, and that of the list of circles it opens.
    std::optional<CRect> savedRect;
    std::optional<CRect> detailRect;

    /// Fills every part of the dialog from the driver.
    void RefreshTables();
    /// Selects the step of the active row.
    void SelectActiveStep();
    /// The table as the clipboard gets it.
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;
    void SetupLayout();
    void RefreshKeepSelection();
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override { OnOK(); }

    bool IsRepeat() const { return m_conditions.IsRepeat(); }
    /// One row for the slope before any anchor and one after each: the number of steps and one.
    int RowCount() const;
    /// The circle of the least Fs of a row among those that the display conditions pass: before installation on
    /// the first row, after it on the others.
    const CRepMeshPoint* CriticalCircle(int row) const;
    double RowFs(int row) const;
    bool IsRowHidden(int row) const;
    ResultTable Table() const;
    void FillStepSheet();
    void SelectStep(int row);
    void UpdateResultButtons();

    void OnCalculate();
    void OnArcRange();
    void OnFilters();
    void OnDrawing();
    void OnButtonCopyCalcCond();
    void OnDetail();
    void OnPrint();

    CAnchorDriver& m_driver;
    CAnchorDriver& m_reference;
    AnchorCheckContext m_context;
    CWnd* m_parent;

    CStepConditionsBlock m_conditions;
    ui::Button m_calculate{"計算開始"};
    CStepSheet m_sheet{10};
    ui::Button m_detail{"安定計算詳細"};
    ui::Button m_print{"印刷"};
    ui::IconButton m_copy;
};
