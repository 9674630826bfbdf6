#pragma once

#include <functional>

#include "anchor/simple_check/anchor_pages_host.h"
#include "common/study_ui/result_sheet.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/panel.h"

class CadAddition;
struct ReportTable;

/// The page "計算" of the simplified anchor checks: the planned safety factor during construction, one result row per
/// anchor in installation order, the anchor of the cursor row highlighted in the view, and the outputs of the rows.
class CAnchorResultPage : public ui::Page {
public:
    CAnchorResultPage();

    /// The host's working data; for the staged cut the anchor data embedded in its own.
    void SetData(CAnchorData* data) { m_data = data; }
    /// The staged cut shows the cut elevation, both safety factors and the cut volume, and offers "すべり面条件" and
    /// "ケース登録".
    void SetHost(AnchorPagesHost host) { m_stagedCut = host == AnchorPagesHost::StagedCut; }
    /// The view that draws the anchors, to which the print and CAD requests go.
    void SetViewWindow(CWnd* view) { m_view = view; }
    /// What CAD output adds to the section: the host dialog.
    void SetCadAddition(const CadAddition* addition) { m_cad = addition; }
    /// Told the anchor that the cursor row shows (-1 for none), for a host that highlights its own way.
    void SetActiveSink(std::function<void(long)> sink) { m_activeSink = std::move(sink); }
    void OnCalculate(ui::Handler handler) { m_calculate.OnClick(std::move(handler)); }
    void OnBack(ui::Handler handler) { m_back.OnClick(std::move(handler)); }
    /// "ケース登録" of the staged cut: the handler registers the cursor row, which is never the first.
    void OnRegisterCase(ui::Handler handler) { m_registerCase = std::move(handler); }
    void OnSlipFaceChoice(ui::Handler handler) { m_slipFace.OnClick(std::move(handler)); }

    void ControlInitialize();
    /// Shows a row for every anchor of the calculation list.
    void RefreshSheet();
    /// Blank rows for the start of a calculation.
    void ResetRows(long count);
    /// Shows the results of anchor `index` in its row.
    void SetResultRow(int index);
    /// Ends a calculation: the cursor on the first row, whose anchor the view highlights.
    void EndCalculation();

    /// The planned safety factor in the field; not set when it is empty.
    double GetPlannedFs() const { return m_plannedFs.GetValue(); }
    void SetPlannedFs(double value) { m_plannedFs.SetValue(value); }
    /// The row of the cursor, from 0; -1 when there is none.
    int GetActiveRow() const;
    /// The table as printed, and the text that the copy button puts on the clipboard.
    ReportTable GetPrintedTable() const;
    CString GetClipboardText() const;
    bool PrintsList() const { return m_printList.GetValue(); }
    bool PrintsReport() const { return m_printReport.GetValue(); }

private:
    ResultTable MakeTable(int rowCount) const;
    /// The anchor count as column 1 shows it: "-" in the first row and where the row above shows the same number.
    CString CountText(int row) const;
    void OnSelectRow(std::optional<int> row);
    void SetActive(long anchor);
    void EnablePrinting(bool enable);
    void Print(ui::ReportOutput output);
    void OnRegister();
    void Repaint() const;

    CAnchorData* m_data = nullptr;
    ui::Handler m_registerCase;
    CWnd* m_view = nullptr;
    const CadAddition* m_cad = nullptr;
    bool m_stagedCut = false;
    std::function<void(long)> m_activeSink;

    ui::Button m_calculate{"計算開始"};
    ui::Button m_print{"印刷"};
    ui::Button m_word{"Word出力"};
    ui::Button m_cadOutput{"CAD出力"};
    ui::IconButton m_copy;
    CResultSheet m_sheet{10};
    ui::Button m_register{"ケース登録"};
    ui::Button m_slipFace{"すべり面条件"};
    ui::Button m_back{"<< 戻る"};
    ui::NumberField m_plannedFs{{.decimals = 3, .min = 0.01, .max = 9.99}};
    ui::CheckBox m_printList{"安全率照査一覧表"};
    ui::CheckBox m_printReport{"安定計算報告書"};
};
