#include "anchor/simple_check/anchor_result_page.h"

#include "common/planned_fs.h"
#include "common/report_content.h"
#include "common/value_format.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kRemarkColor = RGB(255, 0, 0);

/// A coordinate or elevation as the rows show it, and as the clipboard takes it.
ResultCell LengthCell(double value, const char* missing) {
    if (!isvalids(value)) {
        return {.text = "---   ", .clipboard = CString(missing), .align = ui::HAlign::Right};
    }
    return {.text = FormatFixed(value, 3),
            .clipboard =
                GetValidValueStr(CUnitFilter::RoundUnit(value, UnitKind::FineRounding), UnitKind::ExportedCoordinate)};
}

ResultCell FsCell(double fs, double plannedFs) {
    if (!isvalids(fs)) {
        return {.text = "---   ", .clipboard = CString("-")};
    }
    const CString text =
        CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(fs, UnitKind::SafetyFactor), UnitKind::SafetyFactor);
    return {.text = text, .clipboard = text, .color = FsColor(fs, plannedFs)};
}

/// Whether the anchor has the results of a calculation: the calculation gives every anchor it reaches a count of
/// acting anchors, 0 or more, and the preparation before it a count of -1.
bool HasResults(const CAnchor* anchor) {
    return anchor && anchor->simplified.count >= 0;
}

/// A column of results, which shows "---" for an anchor without results and gives the clipboard `missing` for it.
ResultColumn ResultsOnly(ResultColumn column, std::function<const CAnchor*(int)> anchor, const char* missing = "") {
    column.cell = [cell = std::move(column.cell), anchor = std::move(anchor), missing](int row) {
        if (!HasResults(anchor(row))) {
            return ResultCell{.text = "---   ", .clipboard = CString(missing)};
        }
        return cell(row);
    };
    return column;
}

}  // namespace

CAnchorResultPage::CAnchorResultPage()
    : m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        ui::Row{m_calculate, m_print, m_word, m_cadOutput, ui::Stretch{}, m_copy},
        m_sheet,
        ui::Row{
            ui::Column{ui::Row{"施工時の計画安全率 p.Fs =", m_plannedFs, ui::Stretch{}},
                       ui::Row{m_slipFace, m_register, ui::Stretch{}}},
            ui::Stretch{},
            ui::Group{"印刷項目 (計算結果)", ui::Column{ui::Row{m_printList, m_printReport},
                                                        "※ 安定計算報告書は、カーソル行が印刷の対象になります。"}},
        },
        ui::Row{ui::Stretch{}, m_back},
    });
    m_print.OnClick([this] { Print(ui::ReportOutput::Print); });
    m_word.OnClick([this] { Print(ui::ReportOutput::Word); });
    m_cadOutput.OnClick([this] {
        if (m_view) {
            ui::RequestCadOutput(*this, *m_view, m_cad);
        }
    });
    m_sheet.OnSelectRow([this](std::optional<int> row) { OnSelectRow(row); });
    m_register.OnClick([this] { OnRegister(); });
}

void CAnchorResultPage::OnRegister() {
    if (!m_data || m_data->GetSizeAllAnchor() == 0) {
        ui::MessageBox("登録できるケースがありません");
    } else if (GetActiveRow() <= 0) {
        ui::MessageBox("この行は登録できません");
    } else if (m_registerCase) {
        m_registerCase();
    }
}

void CAnchorResultPage::ControlInitialize() {
    m_plannedFs.SetValue(m_data ? m_data->plannedFs : kNotSet);
    m_printList.SetValue(true);
    m_printReport.SetValue(true);
    const bool staged = m_stagedCut;
    m_slipFace.ShowWindow(staged);
    m_register.ShowWindow(staged);
    RefreshSheet();
}

ResultTable CAnchorResultPage::MakeTable(int rowCount) const {
    const std::function<const CAnchor*(int)> anchor = [this](int row) -> const CAnchor* {
        return m_data ? m_data->GetArrayAnchor(row) : nullptr;
    };
    const double planned = m_data ? m_data->plannedFs : kNotSet;
    ResultTable table{.rowCount = rowCount};
    table.Add({{"ｱﾝｶｰ\n段数", "アンカー段数"}, [this](int row) {
                   const CString text = CountText(row);
                   return ResultCell{.text = text, .clipboard = text, .align = ui::HAlign::Center};
               }});
    table.Add({{"X (m)", "打設位置X(m)"},
               [anchor](int row) { return LengthCell(anchor(row) ? anchor(row)->head.x : kNotSet, " - "); },
               true,
               "打設位置"});
    table.Add({{"Y (m)", "Y(m)"},
               [anchor](int row) { return LengthCell(anchor(row) ? anchor(row)->head.y : kNotSet, " - "); },
               true,
               "打設位置"});
    if (m_stagedCut) {
        table.Add(
            ResultsOnly({{"切土標高\n(m)", "切土標高(m)"},
                         [anchor](int row) { return LengthCell(anchor(row) ? anchor(row)->elevation : kNotSet, "-"); }},
                        anchor));
        table.Add(ResultsOnly({{"打設前 Fs", "施工時安全率 打設前Fs"},
                               [anchor, planned](int row) {
                                   return FsCell(anchor(row) ? anchor(row)->simplified.fsBefore : kNotSet, planned);
                               },
                               true,
                               "施工時安全率"},
                              anchor));
        table.Add(ResultsOnly({{"打設後 Fs", "打設後Fs"},
                               [anchor, planned](int row) {
                                   return FsCell(anchor(row) ? anchor(row)->simplified.fsAfter : kNotSet, planned);
                               },
                               true,
                               "施工時安全率"},
                              anchor, " "));
        table.Add(ResultsOnly({{"切土量\n(m3/m)", "切土量(m3/m)"},
                               [anchor](int row) {
                                   const double volume = anchor(row) ? anchor(row)->simplified.cutVolume : kNotSet;
                                   if (!isvalids(volume)) {
                                       return ResultCell{
                                           .text = "---", .clipboard = CString("-"), .align = ui::HAlign::Center};
                                   }
                                   const CString text = CUnitFilter::ValidValStr(
                                       CUnitFilter::RoundUnit(volume, UnitKind::Volume), UnitKind::Volume);
                                   return ResultCell{.text = text, .clipboard = text};
                               }},
                              anchor, " "));
    } else {
        table.Add(ResultsOnly({{"施工時\n安全率 Fs", "施工時安全率Fs"},
                               [anchor, planned](int row) {
                                   return FsCell(anchor(row) ? anchor(row)->simplified.fsAfter : kNotSet, planned);
                               }},
                              anchor));
    }
    // Without results the staged cut's clipboard line gives its results as "\t\t \t \t ", so its remark follows a
    // blank.
    const bool staged = m_stagedCut;
    table.Add({"備考", [anchor, staged](int row) {
                   const CString remark = anchor(row) ? anchor(row)->simplified.remark : CString();
                   return ResultCell{.text = remark,
                                     .clipboard = staged && !HasResults(anchor(row)) ? " " + remark : remark,
                                     .color = remark.empty() ? kBlack : kRemarkColor,
                                     .align = ui::HAlign::Left};
               }});
    return table;
}

// Row 1 always shows "-", and a later row shows "-" when the row above shows the same number; a "-" above reads as
// no number, so counts 1, 2, 2, 2 show "-", "2", "-", "2".
CString CAnchorResultPage::CountText(int row) const {
    std::optional<int> above;
    CString text;
    for (int r = 0; r <= row; ++r) {
        const CAnchor* anchor = m_data ? m_data->GetArrayAnchor(r) : nullptr;
        const int count = anchor ? anchor->simplified.count : -1;
        if (count < 0) {
            text = "";
            above.reset();
        } else if (r == 0 || above == count) {
            text = "-";
            above.reset();
        } else {
            text = Format("%d", count);
            above = count;
        }
    }
    return text;
}

void CAnchorResultPage::RefreshSheet() {
    const int count = m_data ? m_data->GetSizeAllAnchor() : 0;
    if (count == 0) {
        EnablePrinting(false);
    }
    m_sheet.Show(MakeTable(count));
    if (m_data && m_data->GetActiveNum() != -1) {
        m_sheet.SelectRow(static_cast<int>(m_data->GetActiveNum()));
    }
    Repaint();
}

void CAnchorResultPage::ResetRows(long count) {
    m_sheet.ShowBlank(MakeTable(static_cast<int>(count)));
}

void CAnchorResultPage::SetResultRow(int index) {
    m_sheet.ShowRow(index);
}

void CAnchorResultPage::EndCalculation() {
    EnablePrinting(false);
    m_sheet.SelectRow(0);
    SetActive(0);
    m_sheet.SetFocus();
}

int CAnchorResultPage::GetActiveRow() const {
    const int row = m_sheet.GetActiveRecord();
    return m_data && row >= 0 && row < m_data->GetSizeAllAnchor() ? row : -1;
}

void CAnchorResultPage::SetActive(long anchor) {
    if (m_activeSink) {
        m_activeSink(anchor);
    } else if (m_data) {
        m_data->SetActiveNum(anchor);
    }
}

// The first row can be neither printed nor registered: printing follows a row below it whose anchor reaches the slip
// surface.
void CAnchorResultPage::OnSelectRow(std::optional<int> row) {
    EnablePrinting(false);
    const int count = m_data ? m_data->GetSizeAllAnchor() : 0;
    const long active = row && *row < count ? *row : -1;
    SetActive(active);
    if (active > 0) {
        const CAnchor& anchor = *m_data->GetArrayAnchor(static_cast<int>(active));
        const bool reaches = anchor.ReachesSlipSurface();
        const bool lastOfCut = m_stagedCut && active == count - 1 && anchor.simplified.count > 0;
        EnablePrinting(reaches || lastOfCut);
    }
    Repaint();
}

void CAnchorResultPage::EnablePrinting(bool enable) {
    m_print.EnableWindow(enable);
    m_word.EnableWindow(enable);
}

void CAnchorResultPage::Print(ui::ReportOutput output) {
    if (!m_data) {
        return;
    }
    m_data->printFlag.flags[0] = m_printList.GetValue() ? 1 : 0;
    m_data->printFlag.flags[1] = m_printReport.GetValue() ? 1 : 0;
    if (m_data->printFlag.flags[0] == 0 && m_data->printFlag.flags[1] == 0) {
        ui::MessageBox("印刷項目がありません。", {.icon = ui::MessageIcon::Question,
                                                  .caption = output == ui::ReportOutput::Word ? "Word 出力" : "印刷"});
        return;
    }
    if (m_view && m_data->GetCase()) {
        ui::RequestReport(*this, *m_view, *m_data->GetCase(), output);
    }
}

ReportTable CAnchorResultPage::GetPrintedTable() const {
    return MakeReportTable("安全率照査一覧表", m_sheet);
}

CString CAnchorResultPage::GetClipboardText() const {
    return MakeTable(m_data ? m_data->GetSizeAllAnchor() : 0).GetClipboardText();
}

void CAnchorResultPage::Repaint() const {
    if (m_view) {
        m_view->Invalidate();
    }
}
