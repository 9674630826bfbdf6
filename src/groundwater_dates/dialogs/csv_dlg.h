/*
 * Declares the dialog that collects the result list options in one struct, which the caller
 * fetches once the dialog is confirmed.
 */
#pragma once

#include "groundwater_dates/files/result_list.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

/// Asks how the result list is to be divided and marked.
class CPerDateGroundWaterCsvDlg : public ui::CDialog {
public:
    explicit CPerDateGroundWaterCsvDlg(CWnd* parent);

    // The reference points into the dialog, so copy the options if they must outlive it.
    const ResultListOptions& GetOptions() const { return m_options; }

private:
    ResultListOptions m_options;

    ui::RadioGroup m_unit{"観測日全体", "1年毎 ( 1/1 - 12/31 )", "年度毎 ( 4/1 - 3/31 )", "1ヶ月毎"};
    ui::CheckBox m_markAdjusted{"欠測値の補間および編集値に ※ をつける"};
    ui::CheckBox m_markExtremes{"結果一覧表に、最大値（▲）・最小値（▼） の印をつける"};
};
