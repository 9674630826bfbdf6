#pragma once

#include "common/study_ui/study_dlg.h"
#include "earthwork/road/kiri_mori_data.h"
#include "earthwork/road/kiri_mori_pages.h"

/// The dialog in which the user looks for the place of a road across a slide.
class CKiriMoriDlg : public StudyDialog<CKiriMoriData> {
public:
    explicit CKiriMoriDlg(CWnd* parent);

private:
    void AddColumns(ResultTable& table) const override;
    std::vector<ReportTable> MakeInputTables() const override;
    void OnButtonNorikeijou();
    void OnButtonTiso2() { WorkingCopy().EditFill(); }

    CKiriMoriSuiheiDlg m_suihei{WorkingCopy().suihei};
    CKiriMoriHyoukouDlg m_hyoukou{WorkingCopy().hyoukou};
    ui::Button m_slopeShape{"法形状変更", [this] { OnButtonNorikeijou(); }};
    ui::Button m_fill{"盛土層設定", [this] { OnButtonTiso2(); }};
};
