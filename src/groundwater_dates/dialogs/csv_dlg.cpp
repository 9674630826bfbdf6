/*
 * Lays out the choices for the CSV output and binds each control to its field of `m_options`, so
 * no separate reading step is needed.
 */
#include "groundwater_dates/dialogs/csv_dlg.h"

CPerDateGroundWaterCsvDlg::CPerDateGroundWaterCsvDlg(CWnd* parent) : CDialog(parent, "結果一覧 CSV 形式出力") {
    SetLayout(ui::Column{
        ui::Group{"データの出力単位（安全率の最小・最大を求める範囲）", m_unit},
        ui::Group{"表示オプション", m_markAdjusted, m_markExtremes},
        ui::Row{ui::Stretch{}, OkButton("CSV出力"), CancelButton()},
    });
    Bind(m_unit, m_options.unit);
    Bind(m_markAdjusted, m_options.markAdjusted);
    Bind(m_markExtremes, m_options.markExtremes);
}
