#pragma once

#include <memory>
#include <optional>

#include "anchor/checks/anchor_check_context.h"
#include "anchor/checks/step_conditions_block.h"
#include "anchor/checks/step_sheet.h"
#include "platform/input/geometry/point.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CAnchorDriver;
class CKussakuHyoukouDlg;
struct CRepMeshPoint;

/// "逆巻き施工による照査": the safety factor at every step of a cut made from the top down, with the anchors
/// installed as the excavation reaches them. Each row has the step's stage, elevation, cut volume and Fs against
/// p.Fs, and a mark for every anchor installed at it; selecting a row has the view draw that step. The steps are edited
/// in "掘削標高の設定". A case with a repeated-circle setting is searched at every step on the ground of that step, and
/// the row shows the least Fs of its circles.
class CAncOptionTopDownCheckDlg : public ui::CDialog {
public:
    CAncOptionTopDownCheckDlg(CAnchorDriver& driver, CAnchorDriver& reference, const AnchorCheckContext& context,
                              CWnd* parent);
    ~CAncOptionTopDownCheckDlg() override;

    std::optional<CRect> savedRect;
    std::optional<CRect> detailRect;

    void RefreshAll();
    void SelectActiveRowStep();
    /// A click in the view, which only the open excavation dialog takes.
    void SetMousePoint(const CDPoint& point);
    /// The open excavation dialog; null when none is.
    CKussakuHyoukouDlg* GetExcavationDialog() const { return m_excavation.get(); }

    CString GetClipboardText() const;

protected:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override { OnOK(); }

    bool IsRepeat() const { return m_conditions.IsRepeat(); }
    int AnchorColumns() const;
    double BandTop() const;
    double BandBottom() const;
    double StepFs(int step) const;
    /// The step whose search Cancel cut short, counted from 0; -1 when every search ran to its end.
    int StoppedStep() const;
    ResultTable Table() const;
    void SetStepRows();
    /// Takes each step's Fs, or the least Fs of its circles, into the table; `clearOnly` empties those columns.
    void SetResultColumns(bool clearOnly);
    void SelectStep(int step);
    /// Selects circle `index` of the current step's list, or none, and has the view draw it.
    void ShowSerialResult(int index);
    /// The display conditions chose the circles again: the rows take their new least Fs and `point` stays selected.
    void RefillResults(const CRepMeshPoint* point);
    void ClearStepResults();
    void EnableControls(bool enable);
    void EnableResultButtons();

    void OnExcavation();
    void OnExcavationEnded(bool changed);
    void OnCalculate();
    void OnSlipConditions();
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
    bool m_savedMouse = false;
    std::optional<CRect> m_excavationRect;
    /// Deleted once its own report has returned, never inside it.
    std::unique_ptr<CKussakuHyoukouDlg> m_excavation;

    /// By step: the Fs that the table shows, not set where none was calculated.
    std::vector<double> m_stepFs;

    CStepConditionsBlock m_conditions;
    ui::Button m_excavationButton{"掘削標高の設定"};
    ui::Button m_slipConditions{"すべり面条件"};
    ui::Button m_calculate{"計算開始"};
    CStepSheet m_sheet{12};
    ui::Button m_detail{"安定計算詳細"};
    ui::Button m_print{"印刷"};
    ui::IconButton m_copy;
};
