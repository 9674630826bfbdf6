#include "anchor/workflow/anc_option_force_dlg.h"

#include <algorithm>

#include "anchor/batch/anchor_force_batch_dlg.h"
#include "anchor/batch/batch_columns.h"
#include "anchor/workflow/anchor_table_columns.h"
#include "anchor/workflow/workflow_input.h"
#include "common/value_format.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"

using namespace anchor_table_columns;

namespace {

constexpr auto kReach = [](auto& row) -> auto& {
    return *row;
};

}  // namespace

CAncOptionForceDlg::CAncOptionForceDlg(CWnd* parent, CAnchorDriver& driver, CAnchorDriver& source, bool withOrder)
    : CAncOptionStepDlg(parent, "アンカー力", driver),
      m_source(source),
      m_withOrder(withOrder),
      m_sheet(Columns(), {.visibleRows = 12}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(ClipboardText()); }) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    SetResizableLayout(ui::Row{m_batch, m_copyFromPlan, m_bottomUp, m_topDown, ui::Stretch{}}, m_sheet,
                       ui::Row{m_note, ui::Stretch{}, m_copy, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
                       Resizing::HeightOnly);
    m_note.ShowWindow(false);
    m_bottomUp.ShowWindow(withOrder);
    m_topDown.ShowWindow(withOrder);
    m_batch.OnClick([this] { OnBatch(); });
    m_copyFromPlan.OnClick([this] { OnCopyFromPlan(); });
    m_bottomUp.OnClick([this] { OnNumber(true); });
    m_topDown.OnClick([this] { OnNumber(false); });
    m_sheet.OnRecordChanged([this](int, int) {
        m_sheet.ShowRecords();
        UpdateNote();
        Repaint();
    });
    m_sheet.OnRecordClick([this](int record, int) {
        Driver().data.activeNum = record;
        Repaint();
    });
}

std::vector<InputColumn<CAnchor*>> CAncOptionForceDlg::Columns() {
    std::vector<InputColumn<CAnchor*>> columns = PlacementShownColumns<CAnchor*>(kReach);
    columns.push_back(InGroup(batch_columns::ForceModeColumn<CAnchor*>(kReach, "設定方法"), "アンカー力"));
    columns.push_back(
        InGroup(AppliedForceColumn<CAnchor*>(kReach, [this] { return Driver().data.designLoad != 0; }), "アンカー力"));
    if (m_withOrder) {
        columns.push_back(OrderColumn<CAnchor*>(
            kReach,
            [this](CAnchor& anchor, int entered, bool emptiedBlock) {
                if (emptiedBlock) {
                    anchor.order = -1;
                } else {
                    anchor_workflow::EnterInstallationOrder(m_anchors, anchor, entered);
                }
            },
            [this] { return m_sheet.GetBlockStart().has_value(); }));
    }
    return columns;
}

void CAncOptionForceDlg::Fill() {
    m_copyFromPlan.ShowWindow(&m_source != &Driver());
    ShowForceData();
    Driver().data.currentArea = -1;
    Driver().data.SetActiveNum(-1);
    Driver().construction.selectedStage = m_withOrder ? Driver().construction.selectedStage : -1;
}

void CAncOptionForceDlg::ShowForceData() {
    m_anchors = anchor_workflow::AllAnchors(Driver().data);
    if (m_withOrder) {
        anchor_workflow::CorrectInstallationOrder(m_anchors);
    }
    m_sheet.Bind(m_anchors);
    UpdateNote();
}

void CAncOptionForceDlg::UpdateNote() {
    const bool allowableOn = Driver().data.designLoad != 0;
    const bool needed = std::ranges::any_of(m_anchors, [allowableOn](const CAnchor* anchor) {
        return anchor->forceMode == 1 && (!allowableOn || !isvalids(anchor->GetTd()));
    });
    m_note.ShowWindow(needed);
}

void CAncOptionForceDlg::OnBatch() {
    CAnchorForceBatchDlg batch(this);
    batch.SetTemplate(&BatchTemplate());
    if (batch.DoModal() != IDOK) {
        return;
    }
    const CAnchor& values = BatchTemplate();
    for (CAnchor* anchor : m_anchors) {
        if (values.forceMode != -1) {
            anchor->forceMode = values.forceMode;
        }
        if (values.forceMode == 0 && isvalids(values.tDirect)) {
            anchor->tDirect = values.tDirect;
        }
    }
    m_sheet.ShowRecords();
    UpdateNote();
}

void CAncOptionForceDlg::OnCopyFromPlan() {
    const std::vector<CAnchor*> source = anchor_workflow::AllAnchors(m_source.data);
    for (std::size_t i = 0; i < source.size() && i < m_anchors.size(); ++i) {
        m_anchors[i]->forceMode = source[i]->forceMode;
        if (source[i]->forceMode == 0) {
            m_anchors[i]->tDirect = source[i]->GetTd();
        }
    }
    m_sheet.ShowRecords();
    UpdateNote();
}

void CAncOptionForceDlg::OnNumber(bool bottomUp) {
    anchor_workflow::NumberByElevation(m_anchors, bottomUp);
    m_sheet.ShowRecords();
    Repaint();
}

bool CAncOptionForceDlg::IsForceChanged(const CAnchorDriver& backup) const {
    const bool changed = anchor_workflow::IsForceChanged(Driver().data, backup.data, m_withOrder);
    if (changed) {
        ui::NotifyDataChanged();
    }
    return changed;
}

CString CAncOptionForceDlg::ClipboardText() const {
    CString text = PlacementClipboardHeading() + "\t アンカー力設定方法 \t アンカー力T" +
                   (CUnitFilter::IsEnableSIUnit() ? "(kN/本)" : "(tf/本)") + (m_withOrder ? " \t 打設順番 \n" : " \n");
    int n = 1;
    for (const CAnchor* anchor : anchor_workflow::AllAnchors(Driver().data)) {
        text += PlacementClipboardLine(n++, *anchor);
        text += anchor->forceMode == 1 ? "許容アンカー力\t" : "直接入力\t";
        text += GetValidValueStr(CUnitFilter::ToShown(anchor->GetTd(), UnitKind::AnchorForce),
                                 UnitKind::ExportedCoordinate);
        if (m_withOrder) {
            text += "\t";
            if (anchor->order != -1) {
                text += Format("%d", anchor->order);
            }
        }
        text += "\n";
    }
    return text;
}

void CAncOptionForceDlg::OnOK() {
    Driver().data.currentArea = -1;
    End(true);
}

void CAncOptionForceDlg::Repaint() const {
    RepaintView();
}
