#pragma once

#include "groundwater_dates/model/options.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Asks how the readings of one day are to be taken.
class CPerDateGroundWaterReadModeDlg : public ui::CDialog {
public:
    CPerDateGroundWaterReadModeDlg(CWnd* parent, ReadMode mode);

    ReadMode GetReadMode() const { return static_cast<ReadMode>(m_mode.GetValue()); }

private:
    ui::RadioGroup m_mode{"全データを読み込む", "日付単位（最高値）で読み込む", "日付単位（平均値）で読み込む"};
};
