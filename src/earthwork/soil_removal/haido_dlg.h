#pragma once

#include "common/study_ui/study_dlg.h"
#include "earthwork/soil_removal/haido_data.h"
#include "earthwork/soil_removal/haido_pages.h"

/// The dialog in which the user designs a soil removal.
class CHaidoDlg : public StudyDialog<CHaidoData> {
public:
    explicit CHaidoDlg(CWnd* parent);

private:
    void AddColumns(ResultTable& table) const override;

    CHaidoKimenTakaDlg m_kimenTaka{WorkingCopy().kimenTaka};
    CHaidoKimenHabaDlg m_kimenHaba{WorkingCopy().kimenHaba};
    CHaidoNoriTakaDlg m_noriTaka{WorkingCopy().noriTaka};
    CHaidoNoriKoubaiDlg m_noriKoubai{WorkingCopy().noriKoubai};
};
