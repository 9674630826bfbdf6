#pragma once

#include "common/study_ui/study_dlg.h"
#include "piles/groundwater_lowering/tika_suii_data.h"
#include "piles/groundwater_lowering/tika_suii_pages.h"

/// The dialog in which the user finds how far the groundwater must be lowered.
class CTikaSuiiDlg : public StudyDialog<CTikaSuiiData> {
public:
    explicit CTikaSuiiDlg(CWnd* parent);

private:
    void AddColumns(ResultTable& table) const override;

    CTikaSuiiHeikouPage m_heikou{WorkingCopy().heikou};
    CTikaSuiiKusabiPage m_kusabi{WorkingCopy().kusabi};
};
