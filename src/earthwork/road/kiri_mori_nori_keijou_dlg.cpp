/*
 * Edits the tiers in the sheet's own copy, loaded when the dialog opens and written back by OK.
 */
#include "earthwork/road/kiri_mori_nori_keijou_dlg.h"

CKiriMoriNoriKeijouDlg::CKiriMoriNoriKeijouDlg(CWnd* parent, SlopeShape& shape)
    : CDialog(parent, "道路切盛土工計算－法形状の設定"), m_shape(shape) {
    SetLayout(ui::Column{
        m_sheet,
        "道路の端から１、２、３の順に使います。方向は道路から離れる向きです。",
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_sheet.OnKeyDown([this](ui::Key key) { return OnKeyDownSpreadNorikeijou(key); });
}

void CKiriMoriNoriKeijouDlg::OnInitDialog() {
    m_sheet.LoadSpreadData(m_shape);
    m_sheet.SetActiveRecord(0);
}

void CKiriMoriNoriKeijouDlg::OnOK() {
    // If this fails, the dialog stays open and the shape is left as it was.
    if (UpdateGetData()) {
        m_shape = m_sheet.GetSpreadData();
        EndDialog(IDOK);
    }
}

bool CKiriMoriNoriKeijouDlg::OnKeyDownSpreadNorikeijou(ui::Key key) {
    if (key != ui::Key::Enter) {
        return false;
    }
    // Past the last entry, Enter leaves the sheet for the next control.
    if (!m_sheet.MoveToNextEntry()) {
        NextDlgCtrl();
    }
    return true;
}
