#pragma once

#include "earthwork/road/road_sheets.h"
#include "platform/ui/dialog.h"

/// The dialog in which the user gives the cut and fill slopes of a road their tiers.
class CKiriMoriNoriKeijouDlg : public ui::CDialog {
public:
    /// "OK" writes the sheet into `shape`; nothing else changes it.
    CKiriMoriNoriKeijouDlg(CWnd* parent, SlopeShape& shape);

private:
    void OnInitDialog() override;
    void OnOK() override;
    bool OnKeyDownSpreadNorikeijou(ui::Key key);

    SlopeShape& m_shape;
    CSlopeShapeSheet m_sheet;
};
