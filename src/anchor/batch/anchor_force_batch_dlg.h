#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/anchor/anchor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// "一括入力" of the anchor forces: one row of force mode and T, taken from and written back to the design's batch
/// template anchor, which the caller then applies to all its anchors.
class CAnchorForceBatchDlg : public ui::CDialog {
public:
    explicit CAnchorForceBatchDlg(CWnd* parent);

    /// The template that the dialog fills from and, on "一括入力", writes back to; borrowed.
    void SetTemplate(CAnchor* batchTemplate) { m_template = batchTemplate; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    CAnchor* m_template = nullptr;
    std::vector<CAnchor> m_row;
    InputTable<CAnchor> m_sheet;
};
