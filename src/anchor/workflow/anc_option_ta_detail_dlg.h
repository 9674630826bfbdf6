#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/dialogs/resizable_dlg.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/controls.h"

/// "許容アンカー力詳細": for every anchor, how its allowable force Ta is made up of Ta1 from the tendon and Ta2 from
/// the anchor body. It only shows; the values come from the anchors.
class CAncOptionTaDetailDlg : public CResizableDlg {
public:
    CAncOptionTaDetailDlg();

    /// The factors as the opener's fields show them; not set when empty.
    void SetDriverAndFactors(CAnchorDriver* driver, double kTus, double kTys);

    /// Where the dialog stood when it was last closed from the same opener.
    std::optional<CRect> savedRect;

    CString ClipboardText() const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

    CAnchorDriver* m_driver = nullptr;
    double m_kTus = kNotSet;
    double m_kTys = kNotSet;
    std::vector<const CAnchor*> m_anchors;
    InputTable<const CAnchor*> m_sheet;
    ui::IconButton m_copy;
};
