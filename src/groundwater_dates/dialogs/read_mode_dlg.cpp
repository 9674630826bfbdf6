/*
 * Asks whether readings keep their times or are reduced to a daily highest or mean.
 */
#include "groundwater_dates/dialogs/read_mode_dlg.h"

#include <algorithm>

CPerDateGroundWaterReadModeDlg::CPerDateGroundWaterReadModeDlg(CWnd* parent, ReadMode mode)
    : CDialog(parent, "孔内水位データの取得方法") {
    SetLayout(ui::Column{
        ui::Group{"データの取得方法", m_mode[0], ui::Indent{"（時分単位のデータをそのまま使用する）"}, m_mode[1],
                  ui::Indent{"（同日に複数データがある場合は、孔内水位の最高値を使用する）"}, m_mode[2],
                  ui::Indent{"（同日に複数データがある場合は、孔内水位の平均値を使用する）"}},
        ui::Row{ui::Stretch{}, OkButton("読込開始"), CancelButton()},
    });
    // Modes are button indexes; clamping turns -1 into 0, so one button is always selected.
    m_mode.SetValue(std::clamp(static_cast<int>(mode), 0, m_mode.GetCount() - 1));
}
