/*
 * Builds the printable content of a seepage result and runs the dialog that chooses what goes into
 * it. The switches in the model's printItems link the two halves: the dialog loads them, stores
 * them on a request and then calls its callback, while ZepReportContent reads them and adds tables
 * and drawings in a fixed order. A steady analysis has no summary, and the counting of items and
 * the building of the report must agree on that. Values that may be not set pass through small
 * formatters that leave the cell empty.
 */
#include "seepage/results/print_dlg.h"

#include <algorithm>
#include <cmath>

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/prompts.h"
#include "seepage/calculation/rain_graph.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/library/huhowa_graph.h"

namespace {

constexpr const char* kNoItem = "印刷項目がありません。";

// The enumerator serves as the index, so the order of ZepPrintItem must stay that of the array.
// Any value but 0 counts as on.
bool On(const std::array<int, 4>& items, ZepPrintItem item) {
    return items[static_cast<size_t>(item)] != 0;
}

// Gives empty text for a value that is not set, infinite or NaN. The precision comes from
// decimals: 12.345 with 1 gives 12.3.
CString Number(double value, int decimals) {
    return isvalids(value) && std::isfinite(value) ? Format("%.*f", decimals, value) : CString();
}

CString Fs(double value) {
    return isvalids(value) ? CUnitFilter::ValidValStr(value, UnitKind::SafetyFactor) : CString();
}

/// The heading of the Fs that the study shows: the seismic one in its display mode 1.
CString FsHeading(const CZepseDriver& driver) {
    return driver.displayMode == 1 ? "地震時\nFs" : "安全率\nFs";
}

ReportTable SummaryTable(const CZepseDriver& driver) {
    ReportTable table{.caption = "総括表",
                      .headings = {Format("降雨時間\n(%s)", ZepRainUnitName(driver.set.rainUnit)), "累積降雨量\n(mm)",
                                   "中心X\n(m)", "中心Y\n(m)", "半径\n(m)", FsHeading(driver)}};
    // The index from LeastFsRow refers to this same vector, so the rows must not be reordered or
    // filtered between here and the comparison that colours the least Fs red.
    const std::vector<ZepTimeRow> rows = ZepTimeRows(driver);
    const std::optional<int> least = LeastFsRow(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ZepTimeRow& row = rows[i];
        // The rain that has fallen by the time: each amount falls from the previous time to its own.
        double fallen = 0.0, previous = 0.0;
        // With rain of 10 until time 2 and 4 until time 5, the row at time 3 gets 10 × 2 + 4 × (3
        // − 2) = 24. The sum needs the pairs in rising order of time; max keeps a pair that ends
        // before the previous one from subtracting rain.
        for (const CZepseRain& pair : driver.set.rain) {
            fallen += pair.amount * std::max(0.0, std::min(pair.time, row.time) - previous);
            previous = pair.time;
            if (previous >= row.time) {
                break;
            }
        }
        const COLORREF color = least && static_cast<size_t>(*least) == i ? kRed : kBlack;
        table.rows.push_back({{Number(row.time, 2)},
                              {Number(fallen, 1)},
                              {Number(row.centreX, 3)},
                              {Number(row.centreY, 3)},
                              {Number(row.radius, 3)},
                              {Fs(row.fs), color}});
    }
    return table;
}

std::vector<ReportTable> ConditionTables(const CZepseDriver& driver) {
    const CZepseSettings& set = driver.set;
    const bool steady = driver.IsTeijouKeisan();
    std::vector<ReportTable> tables;
    tables.push_back(
        {.caption = "計算条件",
         .headings = {"解析方法", "収束判定値\n(m)", "最大繰返し回数", "負の圧力水頭の下限値\n(m)", "メッシュ"},
         .rows = {{{steady ? "定常流解析" : "非定常流解析"},
                   {Number(set.tolerance, 4)},
                   {Format("%d", set.maxIterations)},
                   {Number(set.suctionBound, 3)},
                   {set.meshType == 1 ? "三角形・四角形" : "三角形"}}}});
    // Rain and output times belong to the transient analysis, so a steady one ends with the
    // settings table alone.
    if (steady) {
        return tables;
    }
    ReportTable rain{.caption = "降雨データ " + set.waveName,
                     .headings = {Format("時間\n(%s)", ZepRainUnitName(set.rainUnit)),
                                  Format("降雨強度\n(mm/%s)", ZepRainUnitName(set.rainUnit))}};
    for (const CZepseRain& pair : set.rain) {
        rain.rows.push_back({{Number(pair.time, 2)}, {Number(pair.amount, 1)}});
    }
    tables.push_back(std::move(rain));
    ReportTable times{.caption = "出力時間", .headings = {Format("出力時間\n(%s)", ZepRainUnitName(set.rainUnit))}};
    for (const CZepseOutputTime& output : set.outputTimes) {
        times.rows.push_back({{Number(output.time, 2)}});
    }
    tables.push_back(std::move(times));
    return tables;
}

/// The extremes of a nodal quantity, as "least ～ greatest".
CString Range(const std::vector<double>& values) {
    // Starting from reversed infinities lets the first usable value replace both, and leaves least
    // above most when there is none, which gives empty text. Values 2, not set and −1 give -1.000
    // ～ 2.000.
    double least = INFINITY, most = -INFINITY;
    for (const double value : values) {
        if (isvalids(value) && std::isfinite(value)) {
            least = std::min(least, value);
            most = std::max(most, value);
        }
    }
    return least <= most ? Number(least, 3) + " ～ " + Number(most, 3) : CString();
}

ReportTable ResultTable(const CZepseDriver& driver, int record) {
    const bool steady = driver.IsTeijouKeisan();
    ReportTable table{.caption = steady ? "解析結果" : "解析・安定計算結果一覧",
                      .headings = {"降雨時間", "全水頭\n(m)", "圧力水頭\n(m)", "水位線の点数", FsHeading(driver)}};
    // A record number outside the results gives a table with headings and no row.
    if (record < 0 || record >= static_cast<int>(driver.results.size())) {
        return table;
    }
    const CZepseRecord& result = driver.results[static_cast<size_t>(record)];
    double fs = kNotSet;
    // Fs comes from the time rows, so it is looked up by record number; with no match it stays not
    // set and its cell is empty.
    for (const ZepTimeRow& row : ZepTimeRows(driver)) {
        if (row.record == record) {
            fs = row.fs;
        }
    }
    const size_t points = static_cast<size_t>(record) < driver.waterLines.size()
                              ? driver.waterLines[static_cast<size_t>(record)].size()
                              : 0;
    table.rows.push_back({{steady ? CString("定常流") : Number(result.time, 2)},
                          {Range(result.totalHead)},
                          {Range(result.pressureHead)},
                          {Format("%d", static_cast<int>(points))},
                          {Fs(fs)}});
    return table;
}

}  // namespace

// The dialog refuses a request when this returns 0. With the summary alone switched on, a
// transient analysis counts 1 and a steady one 0.
int ZepPrintItemCount(const std::array<int, 4>& items, bool steady) {
    int count = 0;
    for (const ZepPrintItem item :
         {ZepPrintItem::Summary, ZepPrintItem::Conditions, ZepPrintItem::Results, ZepPrintItem::Characteristics}) {
        if (On(items, item) && !(item == ZepPrintItem::Summary && steady)) {
            ++count;
        }
    }
    return count;
}

// The record number matters to the result table alone; the other items cover the whole analysis.
ReportContent ZepReportContent(const CSeepageKindData& data, const CConditionList& list, const CCase& analysisCase,
                               int record) {
    const CZepseDriver& driver = data.driver;
    const bool steady = driver.IsTeijouKeisan();
    ReportContent content{.title = steady ? "降雨時の検討 (定常流解析)" : "降雨時の検討 (非定常流解析)"};
    const std::array<int, 4>& items = data.printItems;
    if (On(items, ZepPrintItem::Summary) && !steady) {
        content.tables.push_back(SummaryTable(driver));
    }
    if (On(items, ZepPrintItem::Conditions)) {
        for (ReportTable& table : ConditionTables(driver)) {
            content.tables.push_back(std::move(table));
        }
    }
    if (On(items, ZepPrintItem::Results)) {
        content.tables.push_back(ResultTable(driver, record));
    }
    if (On(items, ZepPrintItem::Characteristics)) {
        if (const CSpTopograph* topograph = analysisCase.GetActiveTopograph(list)) {
            for (int i = 0; i < topograph->GetPolyArray().GetSize(); ++i) {
                const CSpStratum& stratum = topograph->GetPolyArray().GetAt(i);
                const CStratumProp* soil = stratum.GetPropPtr();
                if (!soil) {
                    continue;
                }
                // The drawing function captures its own copy of the properties, so it does not
                // depend on the stratum when it is called later. The rectangle it draws in repeats
                // the drawing's size, so a change of the height 260 has to be made in both places.
                const CSeepageProp prop = soil->seepage;
                content.drawings.push_back({.caption = Format("不飽和浸透特性グラフ 地層「%s」 %s",
                                                              stratum.GetPropString(0).c_str(), prop.curveName.c_str()),
                                            .size = {kReportPageWidth, 260},
                                            .draw = [prop](CDC& dc, ReportFormat) {
                                                CHuhowaGraph graph;
                                                graph.SetData(prop, prop.curveKind);
                                                graph.Draw(dc, {0, 0, kReportPageWidth, 260});
                                            }});
            }
        }
    }
    return content;
}

CZepPrintDlg::CZepPrintDlg(CSeepageKindData& data, int strata, std::function<void(ui::ReportOutput)> request,
                           CWnd* parent)
    : CDialog(parent, "印刷(浸透流解析)"), m_data(data), m_strata(strata), m_request(std::move(request)) {
    SetLayout(ui::Column{
        ui::Group{"印刷項目の選択", ui::Column{m_summary, m_conditions, m_results, m_characteristics}},
        ui::Row{m_print, m_word, ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    m_print.OnClick([this] { OnRequest(ui::ReportOutput::Print); });
    m_word.OnClick([this] { OnRequest(ui::ReportOutput::Word); });
}

// The order is that of ZepPrintItem, and OnInitDialog reads the array back by the same positions.
std::array<int, 4> CZepPrintDlg::Shown() const {
    return {m_summary.GetValue() ? 1 : 0, m_conditions.GetValue() ? 1 : 0, m_results.GetValue() ? 1 : 0,
            m_characteristics.GetValue() ? 1 : 0};
}

void CZepPrintDlg::OnInitDialog() {
    const std::array<int, 4>& items = m_data.printItems;
    m_summary.SetValue(items[0] != 0);
    m_conditions.SetValue(items[1] != 0);
    m_results.SetValue(items[2] != 0);
    m_characteristics.SetValue(items[3] != 0);
    const bool steady = m_data.driver.IsTeijouKeisan();
    m_results.SetWindowText(steady ? "解析結果" : "解析・安定計算結果一覧");
    m_summary.EnableWindow(!steady);
}

// The order of steps matters: the choice is checked, then stored, then tested against the Word
// limit, and only then requested. An empty choice leaves the model as it was, while one refused
// for Word is already stored.
void CZepPrintDlg::OnRequest(ui::ReportOutput output) {
    const std::array<int, 4> items = Shown();
    if (ZepPrintItemCount(items, m_data.driver.IsTeijouKeisan()) == 0) {
        ui::MessageBox(kNoItem);
        return;
    }
    m_data.printItems = items;
    // With the graphs switched on, 20 strata still go to Word and 21 do not; printing has no such
    // limit.
    if (output == ui::ReportOutput::Word && On(items, ZepPrintItem::Characteristics) && m_strata > kMostWordStrata) {
        ui::MessageBox("地層が20層を超えているため、不飽和浸透特性グラフはWord出力できません。");
        return;
    }
    // The callback receives only the kind of output, so the chosen items must be in the model by
    // now.
    m_request(output);
    // The host gives the focus back to the study's dialog; this one, over it, stays the active window.
    EnableWindow(true);
    SetFocus();
}
