#pragma once

#include "common/study_ui/study_dlg.h"
#include "earthwork/counterweight_fill/morido_data.h"
#include "earthwork/counterweight_fill/morido_pages.h"

/// The dialog in which the user designs a counterweight fill. Its fill properties have been confirmed before it opens.
class CMoridoDlg : public StudyDialog<CMoridoData> {
public:
    explicit CMoridoDlg(CWnd* parent);

private:
    void AddColumns(ResultTable& table) const override;
    CString FindInputFault() const override;
    std::vector<ReportTable> MakeInputTables() const override;
    void OnButtonTiso() { WorkingCopy().EditFill(); }

    CMoridoTenbaTakaDlg m_tenbaTaka{WorkingCopy().tenbaTaka};
    CMoridoTenbaHabaDlg m_tenbaHaba{WorkingCopy().tenbaHaba};
    CMoridoNoriTakaDlg m_noriTaka{WorkingCopy().noriTaka};
    CMoridoNoriKoubaiDlg m_noriKoubai{WorkingCopy().noriKoubai};
    ui::Button m_editFill{"盛土層設定", [this] { OnButtonTiso(); }};
};
