/*
 * Zeroes the model's movement before repainting, so the view redraws the mass undisplaced.
 */
#include "newmark/dialog/newmark_page_dlg.h"

#include "newmark/model/newmark_common.h"

bool CNewmarkPageDlg::CanLeave() {
    m_model.SetMoveData(0.0);
    RedrawView();
    return true;
}

void CNewmarkPageDlg::RedrawView() {
    if (m_view != nullptr) {
        m_view->Invalidate();
    }
}
