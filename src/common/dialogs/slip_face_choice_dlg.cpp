#include "common/dialogs/slip_face_choice_dlg.h"

CSlipFaceChoiceDlg::CSlipFaceChoiceDlg(CWnd* parent) : CDialog(parent, "すべり面条件の設定") {
    SetLayout(ui::Column{
        ui::Group{"すべり面が複数存在する場合", m_choice},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void EditSlipFaceChoice(CWnd* parent, SlipFaceChoice& choice) {
    CSlipFaceChoiceDlg dialog(parent);
    dialog.SetChoice(choice);
    if (dialog.DoModal() == IDOK) {
        choice = dialog.GetChoice();
    }
}
