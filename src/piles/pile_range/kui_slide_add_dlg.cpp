#include "piles/pile_range/kui_slide_add_dlg.h"

CKuiSlideAddDlg::CKuiSlideAddDlg(CWnd* parent, const FaceSelection& offered)
    : CDialog(parent, "杭はね上げ、杭下方すべりの追加") {
    SetKeyRules({ui::EnterKey::Accepts, ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        ui::Group{"追加するすべり面", m_kickUp, m_lower, m_soilAbove},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    Bind(m_kickUp, m_chosen.kickUp);
    Bind(m_lower, m_chosen.lower);
    Bind(m_soilAbove, m_chosen.soilAbove);
    m_kickUp.EnableWindow(offered.kickUp);
    m_lower.EnableWindow(offered.lower);
    m_soilAbove.EnableWindow(offered.soilAbove);
}
