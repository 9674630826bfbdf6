#pragma once

#include <array>
#include <functional>

#include "common/report_content.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host_messages.h"

class CCase;
class CConditionList;
struct CSeepageKindData;

/// The items of a seepage printout, in the order of the model's switches.
enum class ZepPrintItem { Summary, Conditions, Results, Characteristics };

/// How many of the switched-on items a printout of the analysis holds; a steady analysis has no summary.
int ZepPrintItemCount(const std::array<int, 4>& items, bool steady);

/// What the host prints of a seepage result: the items that `data.printItems` switches on, of the result record
/// `record` (the chosen output time, or the one record of a steady analysis).
ReportContent ZepReportContent(const CSeepageKindData& data, const CConditionList& list, const CCase& analysisCase,
                               int record);

/// "印刷(浸透流解析)": which items of the analysis the host prints or writes to Word. A request stores the choice in
/// the model and goes to `request`; the stored choice stays when the dialog closes.
class CZepPrintDlg : public ui::CDialog {
public:
    /// `strata` is the number of strata of the case's active topography, 0 without one.
    CZepPrintDlg(CSeepageKindData& data, int strata, std::function<void(ui::ReportOutput)> request,
                 CWnd* parent = nullptr);

    /// The characteristic graphs of more strata than this cannot go to Word.
    static constexpr int kMostWordStrata = 20;

private:
    void OnInitDialog() override;
    void OnRequest(ui::ReportOutput output);
    std::array<int, 4> Shown() const;

    CSeepageKindData& m_data;
    int m_strata;
    std::function<void(ui::ReportOutput)> m_request;
    ui::CheckBox m_summary{"総括表"}, m_conditions{"計算条件"}, m_results{"解析・安定計算結果一覧"};
    ui::CheckBox m_characteristics{"不飽和浸透特性グラフ"};
    ui::Button m_print{"印刷"}, m_word{"Word出力"};
};
