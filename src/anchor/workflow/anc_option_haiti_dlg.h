#pragma once

#include <vector>

#include "anchor/workflow/anc_option_step_dlg.h"
#include "common/controls/input_table.h"
#include "platform/ui/controls.h"

class CShape;

/// The step "アンカー配置": the slope ranges along the ground and every anchor laid on them, with its geometry and the
/// friction of the soil at it. It edits the check after installation; ends of ranges and positions of anchors can be
/// clicked in the view.
class CAncOptionHaitiDlg : public CAncOptionStepDlg {
public:
    CAncOptionHaitiDlg(CWnd* parent, CAnchorDriver& driver);

    void Fill() override;
    /// A click in the view, as the view resolved it.
    void SendMouseClick(double x, double y) override;

    /// Hands the placement to another check, which keeps its own forces and orders.
    void CopyHaitiData(CAnchorDriver& other) const;
    /// Whether the placement differs from the backup's; tells the host so when it does.
    bool IsHaitiChanged(const CAnchorDriver& backup) const;

    CString RangeClipboardText() const;
    CString AnchorClipboardText() const;

private:
    void OnOK() override;
    void OnCancel() override;
    void Finish(bool ok);

    void ShowHaitiData();
    void SetFrictionInputState();
    void SetCurrentSelection();
    void ShowAnchors();
    void ShowRanges();
    void RebuildFace(int range);
    void OnRangeChanged(int record, int field);
    void OnAnchorChanged(int record, int field);
    void OnPlace();
    void OnAdd();
    void OnDeleteAnchor();
    void OnClearRange();
    void OnBatch();
    void OnMouseSwitch(int which);
    void RebuildAll();
    bool RisesToRight() const;
    const CShape* Ground() const;
    bool FrictionNotUsed() const { return Driver().data.effect == 0; }
    std::vector<InputColumn<CAnchorHaitiArea*>> RangeColumns();
    std::vector<InputColumn<CAnchor*>> AnchorColumns();

    std::vector<CAnchorHaitiArea*> m_ranges;
    std::vector<CAnchor*> m_anchors;
    InputTable<CAnchorHaitiArea*> m_rangeSheet;
    InputTable<CAnchor*> m_anchorSheet;
    ui::CheckBox m_rangeMouse{"マウス入力"};
    ui::CheckBox m_anchorMouse{"マウス入力"};
    ui::CheckBox m_fromSlip{"すべり面から取得"};
    ui::Button m_clearRange{"削除"};
    ui::Button m_place{"アンカー配置↓"};
    ui::Button m_add{"追加"};
    ui::Button m_delete{"削除"};
    ui::Button m_batch{"一括入力"};
    ui::Button m_angleNote{"?"};
    ui::IconButton m_copyRanges;
    ui::IconButton m_copyAnchors;
    ui::Label m_note;
    bool m_initialised = false;
};

/// "アンカー水平角について": a plan of anchors along a wall, each turned by αH from the direction of sliding.
class CAncOptionHAngleNoteDlg : public ui::CDialog {
public:
    explicit CAncOptionHAngleNoteDlg(CWnd* parent);

private:
    ui::Canvas m_picture;
};
