#include "anchor/checks/order_check_dlg.h"

#include <algorithm>
#include <vector>

#include "anchor/checks/anchors_on_circle.h"
#include "anchor/checks/check_cells.h"
#include "anchor/checks/printing_check.h"
#include "anchor/checks/repeat_check_dlg.h"
#include "anchor/checks/step_conditions.h"
#include "anchor/post_check/anchor_post_check_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/planned_fs.h"
#include "platform/base/scoped.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

CAncOptionOrderCheckDlg::CAncOptionOrderCheckDlg(CAnchorDriver& driver, CAnchorDriver& reference,
                                                 const AnchorCheckContext& context, CWnd* parent)
    : CDialog(parent, "打設順序による照査"),
      m_driver(driver),
      m_reference(reference),
      m_context(context),
      m_parent(parent),
      m_conditions(driver),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetupLayout();
    m_sheet.OnLeaveRow([this](int, int) { SelectStep(m_sheet.GetActiveRecord()); });
    m_sheet.OnRecordClick([this](int row, int) { SelectStep(row); });
    m_sheet.OnHide([this](int row, bool hide) {
        m_driver.SetResultHidden(std::max(row - 1, 0), hide, row == 0);
        m_sheet.ShowRecord(row);
    });
    // Only the colours follow a new p.Fs; nothing is calculated again.
    m_conditions.OnPlannedFsTaken([this] { FillStepSheet(); });
    m_calculate.OnClick([this] { OnCalculate(); });
    m_conditions.OnArcRange([this] { OnArcRange(); });
    m_conditions.OnFilters([this] { OnFilters(); });
    m_conditions.OnDrawing([this] { OnDrawing(); });
    m_conditions.OnButtonCopyCalcCond([this] { OnButtonCopyCalcCond(); });
    m_detail.OnClick([this] { OnDetail(); });
    m_print.OnClick([this] { OnPrint(); });
}

// The step table takes the room that the dialog is given.
void CAncOptionOrderCheckDlg::SetupLayout() {
    SetLayout(ui::Column{
        m_conditions.Layout(),
        m_conditions.PlannedFsRow(m_calculate),
        m_sheet,
        ui::Row{ui::Stretch{}, m_detail, m_print, m_copy, OkButton("閉じる")},
    });
    SetResizable();
}

void CAncOptionOrderCheckDlg::OnInitDialog() {
    m_conditions.ShowForKind();
    if (RowCount() > 0) {
        m_driver.currentResult = RowCount() - 2;
        m_driver.data.SetActiveNum(RowCount() - 1);
    }
    if (savedRect) {
        MoveWindow(*savedRect);
    }
    RefreshTables();
    SelectActiveStep();
}

void CAncOptionOrderCheckDlg::RefreshTables() {
    m_conditions.Update();
    FillStepSheet();
    UpdateResultButtons();
    m_context.InvalidateView();
}

void CAncOptionOrderCheckDlg::UpdateResultButtons() {
    const bool results = m_driver.IsResultExistSomewhere();
    m_detail.EnableWindow(results);
    m_print.EnableWindow(results);
    m_copy.EnableWindow(results);
}

int CAncOptionOrderCheckDlg::RowCount() const {
    const int steps = static_cast<int>(m_driver.GetResults().size());
    return steps > 0 ? steps + 1 : 0;
}

const CRepMeshPoint* CAncOptionOrderCheckDlg::CriticalCircle(int row) const {
    // The first row is the first step's circles before its anchor, each further row a step after its anchor.
    const std::vector<CRepMesh>& meshes = m_driver.GetStepMeshes();
    const int step = std::max(row - 1, 0);
    if (row < 0 || step >= static_cast<int>(meshes.size())) {
        return nullptr;
    }
    const std::vector<const CRepMeshPoint*> list =
        meshes[static_cast<size_t>(step)].SerialResult(m_driver.GetDisplayKey());
    const sMeshDataMinMaxInfo extremes = FindMinMaxResult(list);
    return row == 0 ? extremes.minFs.point : extremes.minFsAfter.point;
}

double CAncOptionOrderCheckDlg::RowFs(int row) const {
    if (IsRepeat()) {
        const CRepMeshPoint* critical = CriticalCircle(row);
        if (!critical) {
            return kNotSet;
        }
        return row == 0 ? critical->Of(Condition::Normal).fs : critical->ReinforcedOf(Condition::Normal).fs;
    }
    const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
    if (row < 0 || row >= RowCount()) {
        return kNotSet;
    }
    return row == 0 ? results.front().before.fs : results[static_cast<size_t>(row - 1)].normal.fs;
}

bool CAncOptionOrderCheckDlg::IsRowHidden(int row) const {
    const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
    if (row < 0 || row >= RowCount()) {
        return false;
    }
    return row == 0 ? results.front().hiddenBefore != 0 : results[static_cast<size_t>(row - 1)].hidden != 0;
}

ResultTable CAncOptionOrderCheckDlg::Table() const {
    const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
    const bool repeat = IsRepeat();
    const double planned = m_driver.data.plannedFs;
    const int effect = m_driver.data.effect;
    ResultTable table{.rowCount = RowCount()};
    // Row 1 is the slope before any anchor; row k + 1 adds the k-th anchor of the list.
    const auto anchorOf = [this](int row) { return row > 0 ? m_driver.data.GetArrayAnchor(row - 1) : nullptr; };
    const auto effects = [this, repeat, &results](int row) -> ReinforcedValues {
        if (repeat) {
            const CRepMeshPoint* critical = CriticalCircle(row);
            return critical ? critical->ReinforcedOf(Condition::Normal) : ReinforcedValues{};
        }
        return row > 0 ? results[static_cast<size_t>(row - 1)].normal : ReinforcedValues{};
    };
    table.Add({.heading = "打設\n順番", .cell = [anchorOf](int row) {
                   const CAnchor* anchor = anchorOf(row);
                   if (!anchor) {
                       return ShownCell("-", ui::HAlign::Center);
                   }
                   return ShownCell(anchor->order >= 1 ? Format("%d", anchor->order) : CString());
               }});
    for (const bool x : {true, false}) {
        table.Add({.heading = x ? "X (m)" : "Y (m)",
                   .cell =
                       [anchorOf, x](int row) {
                           const CAnchor* anchor = anchorOf(row);
                           if (!anchor) {
                               return ShownCell("---", ui::HAlign::Center);
                           }
                           return ShownCell(FormatFixed(x ? anchor->head.x : anchor->head.y, 3));
                       },
                   .group = "打設位置"});
    }
    table.Add({.heading = repeat ? "最小\n安全率\nFs" : "安全率\nFs", .cell = [this, repeat, planned](int row) {
                   const double fs = RowFs(row);
                   ResultCell cell = ShownCell(
                       isvalids(fs) ? FormatFixed(fs, repeat ? CUnitFilter::ValidDigit(UnitKind::SafetyFactor) : 4)
                                    : CString("-"),
                       isvalids(fs) ? ui::HAlign::Right : ui::HAlign::Center);
                   cell.color = isvalids(fs) ? FsColor(fs, planned) : kBlack;
                   if (IsRowHidden(row)) {
                       cell.background = kNotApplyingBack;
                   }
                   return cell;
               }});
    for (const bool ph : {true, false}) {
        table.Add({.heading = CString(ph ? "引止効果\nPh\n" : "締付効果\nPs\n") +
                              CUnitFilter::UnitCaption(UnitKind::AnchorForce),
                   .cell = [anchorOf, effects, effect, ph](int row) {
                       if (!anchorOf(row)) {
                           return ShownCell("---", ui::HAlign::Center);
                       }
                       if ((ph && effect == 1) || (!ph && effect == 0)) {
                           return ShownCell("-", ui::HAlign::Center);
                       }
                       const ReinforcedValues values = effects(row);
                       const double value = ph ? values.ph : values.ps;
                       return ShownCell(isvalids(value)
                                            ? FormatFixed(CUnitFilter::ToShown(value, UnitKind::AnchorForce), 3)
                                            : CString());
                   }});
    }
    table.Add({.heading = "備考", .cell = [this, repeat](int row) {
                   // A step whose search was stopped shows the least Fs of the circles it reached, which need not be
                   // the least of its mesh; the first row is the same search before the first anchor.
                   const std::vector<CRepMesh>& meshes = m_driver.GetStepMeshes();
                   const auto step = static_cast<std::size_t>(std::max(row - 1, 0));
                   if (repeat && step < meshes.size() && meshes[step].cancelled) {
                       return ShownCell("計算中断", ui::HAlign::Left);
                   }
                   return ShownCell(isvalids(RowFs(row)) ? CString() : CString("計算できません"), ui::HAlign::Left);
               }});
    return table;
}

void CAncOptionOrderCheckDlg::FillStepSheet() {
    m_conditions.ShowPlannedFs();
    m_sheet.Show(RowCount(), Table().columns, [this](int row) { return IsRowHidden(row); });
}

void CAncOptionOrderCheckDlg::SelectActiveStep() {
    const int row = m_sheet.GetActiveRecord();
    if (row >= 0) {
        SelectStep(row);
    }
}

void CAncOptionOrderCheckDlg::SelectStep(int row) {
    const std::vector<CArcAnchorResult>& results = m_driver.GetResults();
    if (row < 0 || row >= RowCount()) {
        return;
    }
    // The view draws the anchors installed up to the row's, on the row's slip surface.
    const int count = row == 0 ? 0 : results[static_cast<size_t>(row - 1)].anchorsInForce;
    m_driver.currentResult = std::max(row - 1, 0);
    m_driver.data.SetActiveNum(count);
    if (IsRepeat()) {
        CRepMesh* mesh = m_driver.GetCurrentMesh();
        const CRepMeshPoint* critical = CriticalCircle(row);
        if (mesh && critical) {
            mesh->SetCurrentIndex(static_cast<int>(critical - mesh->circles.data()));
            CalculateAnchorsOnCircle(m_driver, critical->circle, count);
        }
    } else {
        CalculateAnchorsOnSlipSurface(m_driver, count);
    }
    m_context.InvalidateView();
}

void CAncOptionOrderCheckDlg::OnCalculate() {
    CString message;
    // Both checks say what is missing, which the calculation would only refuse.
    if (!m_driver.data.IsHaitiDataCheck(&message) || !m_driver.data.IsHaitiOrderCheck(&message)) {
        ui::MessageBox(message);
        return;
    }
    if (!m_conditions.TakeEnteredPlannedFs()) {
        return;
    }
    m_driver.ClearData_Result();
    RecordArcCondition(m_driver);
    bool done = false;
    {
        const HiddenWhileCalculating hidden({m_context.panel, this});
        if (IsRepeat()) {
            CSearchProgress progress(m_parent);
            done = m_driver.CalcFsRepeat(&message, progress.Control());
        } else {
            done = m_driver.CalcFsFix(&message);
        }
    }
    if (!done && !message.empty()) {
        ui::MessageBox(message);
    }
    FillStepSheet();
    UpdateResultButtons();
    if (RowCount() > 0) {
        m_sheet.SetActiveRecord(RowCount() - 1, 0);
        SelectStep(RowCount() - 1);
    }
    m_driver.ResetDanmenPage(static_cast<int>(AnchorCalcMode::ByOrder));
    m_context.InvalidateView();
    ui::NotifyDataChanged();
}

void CAncOptionOrderCheckDlg::OnArcRange() {
    if (EditStepArcRange(m_driver, m_context, this)) {
        m_driver.ClearData_Result();
        RefreshTables();
        ui::NotifyDataChanged();
    }
}

void CAncOptionOrderCheckDlg::OnFilters() {
    if (EditStepFilters(m_driver, m_context, this)) {
        RefreshKeepSelection();
        ui::NotifyDataChanged();
    }
}

void CAncOptionOrderCheckDlg::OnDrawing() {
    if (EditStepDrawing(m_driver, m_context, this)) {
        m_driver.RemakeContour(false);
        m_context.InvalidateView();
        ui::NotifyDataChanged();
    }
}

void CAncOptionOrderCheckDlg::OnButtonCopyCalcCond() {
    switch (CopyPlanConditions(m_reference, m_driver)) {
        case ConditionCopy::Refused: return;
        case ConditionCopy::RangeChanged: m_driver.ClearData_Result(); break;
        case ConditionCopy::Kept:
            RefreshKeepSelection();
            ui::NotifyDataChanged();
            return;
    }
    RefreshTables();
    SelectActiveStep();
    ui::NotifyDataChanged();
}

// The display conditions chose the circles again: the steps show their new least circles, and the step stays selected.
void CAncOptionOrderCheckDlg::RefreshKeepSelection() {
    m_driver.RemakeContour(false);
    RefreshTables();
    SelectActiveStep();
}

void CAncOptionOrderCheckDlg::OnDetail() {
    const int row = m_sheet.GetActiveRecord();
    if (row < 0 || row >= RowCount()) {
        return;
    }
    SelectStep(row);
    if (IsRepeat()) {
        CAncOptionRepeatCheckDlg list(m_driver, m_context, this, RepeatCheckOwner::ByOrder);
        list.savedRect = detailRect;
        list.SetCondKeysFromDriver(m_reference.GetDisplayKey());
        list.DoModal();
        detailRect = list.savedRect;
        FillStepSheet();
        UpdateResultButtons();
        m_conditions.Update();
        SelectActiveStep();
    } else {
        CAnchorPostCheckDlg details(m_driver, m_context, this, PostCheckMode::ByOrder);
        details.DoModal();
    }
}

void CAncOptionOrderCheckDlg::OnPrint() {
    const int row = m_sheet.GetActiveRecord();
    if (row < 0 || row >= RowCount() || !m_context.view) {
        return;
    }
    PrintStep(m_driver, m_context, IsRepeat(), AnchorCheckMode::InstallationOrder,
              "安定計算報告書（" + GetWindowText() + "）", ChosenRow("打設順番", m_sheet, row));
}

void CAncOptionOrderCheckDlg::OnOK() {
    savedRect = GetWindowRect();
    m_conditions.Close();
    if (m_parent) {
        m_parent->SendMessage(kStepEndedMessage, 1, 0);
    } else {
        DestroyWindow();
    }
}

CString CAncOptionOrderCheckDlg::GetClipboardText() const {
    const CString unit = CUnitFilter::UnitCaption(UnitKind::AnchorForce);
    CString text = CString("打設順番 \t 打設位置X(m) \t 打設位置Y(m) \t ") +
                   (IsRepeat() ? "最小安全率Fs" : "安全率Fs") + " \t 引止効果Ph" + unit + " \t 締付効果Ps" + unit +
                   " \t 備考 \n";
    for (int row = 0; row < m_sheet.RowCount(); ++row) {
        const std::vector<CString> texts = m_sheet.RowTexts(row);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            text += texts[i] + (i + 1 < texts.size() ? "\t" : "\n");
        }
    }
    return text;
}
