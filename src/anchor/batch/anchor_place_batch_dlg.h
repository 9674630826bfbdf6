#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/anchor/anchor.h"
#include "platform/ui/dialog.h"

/// "一括入力" of the placement geometry: reaction body, lengths, spacing, angles and friction in one row, taken from
/// and written back to the design's batch template anchor, which the caller then applies to all its anchors.
class CAnchorPlaceBatchDlg : public ui::CDialog {
public:
    explicit CAnchorPlaceBatchDlg(CWnd* parent);

    /// The template that the dialog fills from and, on "一括入力", writes back to; borrowed.
    void SetTemplate(CAnchor* batchTemplate) { m_template = batchTemplate; }
    /// When set, φ and tanφ are locked and grey, and neither shown nor written back.
    void SetFrictionNotEntered(bool notEntered) { m_frictionNotEntered = notEntered; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void AfterChange(int field);
    std::vector<InputColumn<CAnchor>> Columns();

    CAnchor* m_template = nullptr;
    bool m_frictionNotEntered = false;
    std::vector<CAnchor> m_row;
    InputTable<CAnchor> m_sheet;
};
