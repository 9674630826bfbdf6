#pragma once

#include <functional>

#include "anchor/workflow/repeat_cond_util.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

class CAnchorDriver;

/// What the checks by installation order and by top-down construction show of their conditions, and p.Fs. On the
/// case's slip surface: the tables of the case and of its formula. Over repeated circles: the limits and the display
/// filters of the circles, beside the buttons that edit them and the one that copies them from the check after
/// installation. The dialogs say what the buttons do.
class CStepConditionsBlock {
public:
    explicit CStepConditionsBlock(CAnchorDriver& driver);

    /// The tables, then the texts of the circles' conditions beside their buttons, in the dialog's column.
    ui::Item Layout();
    /// "計画安全率 p.Fs =" and its field, with the dialog's `calculate` button at the right.
    ui::Item PlannedFsRow(ui::Button& calculate);

    /// Whether the check searches repeated circles: its case has a repeated-circle setting.
    bool IsRepeat() const;
    /// Shows what the kind of check has, and writes the headings of the formula table.
    void ShowForKind();
    /// Fills the tables, or the texts, from the driver.
    void Update();
    /// A line that Update puts under the display filters, e.g. that a search was cut short; empty for none.
    void SetNote(std::function<CString()> note) { m_note = std::move(note); }

    void OnArcRange(std::function<void()> handler) { m_arcRange.OnClick(std::move(handler)); }
    void OnFilters(std::function<void()> handler) { m_filters.OnClick(std::move(handler)); }
    void OnDrawing(std::function<void()> handler) { m_drawing.OnClick(std::move(handler)); }
    void OnButtonCopyCalcCond(std::function<void()> handler) { m_copyConditions.OnClick(std::move(handler)); }

    /// The field shows the driver's p.Fs.
    void ShowPlannedFs();
    /// Told after the user has left the field with a p.Fs that the driver took; only until Close.
    void OnPlannedFsTaken(std::function<void()> handler) { m_onPlannedFs = std::move(handler); }
    /// Before a calculation: the driver takes the p.Fs entered, or the user is told that there is none and the field
    /// gets the focus. False without one.
    bool TakeEnteredPlannedFs();
    /// When the dialog closes: the driver keeps what the field holds, and the field no longer writes into it.
    void Close();

private:
    void OnPlannedFsLeft();

    CAnchorDriver& m_driver;
    bool m_armed = true;
    std::function<void()> m_onPlannedFs = [] {};
    std::function<CString()> m_note = [] { return CString(); };

    CCheckCaseSheet m_caseSheet;
    CCheckFormulaSheet m_formulaSheet;
    ui::Label m_rangeText;
    ui::Label m_filterText;
    ui::Button m_arcRange{"円弧の制限範囲"};
    ui::Button m_filters{"結果表示条件"};
    ui::Button m_drawing{"作図の設定"};
    ui::Button m_copyConditions{"計画地形照査の条件をコピー"};
    ui::NumberField m_plannedFs;
};
