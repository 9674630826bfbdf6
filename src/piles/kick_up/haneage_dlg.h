#pragma once

#include "common/study_ui/study_dlg.h"
#include "piles/kick_up/haneage_data.h"
#include "piles/kick_up/haneage_pages.h"

/// The dialog in which the user checks whether a slide can ride up over its piles.
class CHaneageDlg : public StudyDialog<CHaneageData> {
public:
    explicit CHaneageDlg(CWnd* parent);

private:
    void AddColumns(ResultTable& table) const override;
    CString FindInputFault() const override;
    std::vector<ReportTable> MakeInputTables() const override;

    CHaneageHyoukouDlg m_hyoukou{WorkingCopy().hyoukou};
    CHaneageSuiheiDlg m_suihei{WorkingCopy().suihei};
    CHaneageKakudoDlg m_kakudo{WorkingCopy().kakudo};
};
