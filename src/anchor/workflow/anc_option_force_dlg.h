#pragma once

#include <vector>

#include "anchor/workflow/anc_option_step_dlg.h"
#include "common/controls/input_table.h"
#include "platform/ui/controls.h"

/// The step "アンカー力" of a check without installation order: for every anchor placed, how its force is given and
/// the force T entered. The placement is shown and not edited. It edits the check after installation or the check
/// by top-down construction; the latter can copy the forces of the former.
class CAncOptionForceDlg : public CAncOptionStepDlg {
public:
    /// `source` is the check after installation; the copy button is hidden when it is the edited check itself.
    CAncOptionForceDlg(CWnd* parent, CAnchorDriver& driver, CAnchorDriver& source)
        : CAncOptionForceDlg(parent, driver, source, false) {}

    void Fill() override;

    /// Whether forces (and, by installation order, orders) differ from the backup; tells the host so when they do.
    bool IsForceChanged(const CAnchorDriver& backup) const;

    /// The text of "データをクリップボードにコピー".
    CString ClipboardText() const;

protected:
    CAncOptionForceDlg(CWnd* parent, CAnchorDriver& driver, CAnchorDriver& source, bool withOrder);

    bool WithOrder() const { return m_withOrder; }

private:
    void OnOK() override;
    void OnCancel() override { End(false); }
    void ShowForceData();
    void UpdateNote();
    void OnBatch();
    void OnCopyFromPlan();
    void OnNumber(bool bottomUp);
    void Repaint() const;
    std::vector<InputColumn<CAnchor*>> Columns();

    CAnchorDriver& m_source;
    bool m_withOrder;
    std::vector<CAnchor*> m_anchors;
    InputTable<CAnchor*> m_sheet;
    ui::Button m_batch{"一括入力"};
    ui::Button m_copyFromPlan{"計画地形照査の条件をコピー"};
    ui::Button m_bottomUp{"下段から上段へ"};
    ui::Button m_topDown{"上段から下段へ"};
    ui::Label m_note{"※ [テンドン・アンカー体]フローの設定を行ってください。"};
    ui::IconButton m_copy;
};

/// The step "アンカー力/打設順番" of the check by installation order: the forces and the installation order of every
/// anchor, which can be numbered by elevation.
class CAncOptionForceOrderDlg : public CAncOptionForceDlg {
public:
    CAncOptionForceOrderDlg(CWnd* parent, CAnchorDriver& driver, CAnchorDriver& source)
        : CAncOptionForceDlg(parent, driver, source, true) {}
};
