/*
 * Edits the rain series in the driver's settings through a table, a unit and a name, and shows it
 * as a bar chart. ShowPageData copies the settings into m_rows and the controls, and SavePageData
 * writes them back. Chart, check and CSV output all read the settings rather than m_rows, so an
 * edit has to be saved before any of them is used. Backup and restore work on the settings as
 * well.
 */
#include "seepage/pages/zep_kouu_page.h"

#include <algorithm>

#include "platform/base/cp932.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/ui/prompts.h"
#include "seepage/calculation/graph_set_dlg.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialog/zep_dlg.h"
#include "seepage/pages/rain_csv.h"

namespace {

using Row = CZepKouuPage::Row;

constexpr const char* kFilter = "降雨情報データ (*.csv)|*.csv||";
// Indexed from 0, whereas the stored rainUnit counts from 1: rainUnit 2 gives index 1, thus mm/h
// and 時間.
constexpr std::array<const char*, 3> kUnitCaptions{"(mm/min)", "(mm/h)", "(mm/day)"};
constexpr std::array<const char*, 3> kUnitNames{"分", "時間", "日"};

std::vector<InputColumn<Row>> Columns() {
    return {NumberColumn("時間", &Row::time, AnyNumber(1)), NumberColumn("降雨量", &Row::amount, AnyNumber(1))};
}

// Drops rows with both cells blank. A row with only one value is kept, so that CheckRainTable can
// refuse it instead of the entry vanishing silently.
std::vector<CZepseRain> PairsOf(const std::vector<Row>& rows) {
    std::vector<CZepseRain> pairs;
    for (const Row& row : rows) {
        if (isvalids(row.time) || isvalids(row.amount)) {
            pairs.push_back({row.time, row.amount});
        }
    }
    return pairs;
}

// Exact comparison is enough, because the backup is a plain copy of the same numbers.
bool SamePair(const CZepseRain& a, const CZepseRain& b) {
    return a.time == b.time && a.amount == b.amount;
}

}  // namespace

CZepKouuPage::CZepKouuPage()
    : m_table(Columns(), {.visibleRows = 14, .leastRows = static_cast<int>(kMostRainPairs), .rowEditing = true}) {
    m_chart.CopyButton().SetWindowText("ｸﾞﾗﾌｺﾋﾟｰ");
    m_chart.CopyButton().SetToolTip("グラフをクリップボードにコピー");
    SetLayout(ui::Row{
        ui::Column{
            ui::Grid{ui::Row{"波形名称", m_name}, ui::Row{"時間単位", m_unit}},
            m_table,
            ui::Row{m_load, m_save, ui::Stretch{}},
        },
        ui::Group{"降雨波形",
                  ui::Column{m_chart.Figure(), ui::Row{ui::Stretch{}, m_graphSettings, m_chart.CopyButton()}}},
    });
    m_unit.OnChange([this] { OnUnitChange(); });
    // Saving comes first because ShowGraph draws from the settings.
    m_table.OnRecordsEdited([this] {
        SavePageData();
        ShowGraph();
    });
}

void CZepKouuPage::ShowPageData() {
    const CZepseSettings& set = GetZepseDriver().set;
    m_rows.clear();
    for (const CZepseRain& pair : set.rain) {
        m_rows.push_back({pair.time, pair.amount});
    }
    m_table.Bind(m_rows);
    // A stored unit outside 1 to 3 is shown as the nearest one: 0 selects index 0, and 7 selects
    // index 2.
    m_unit.SetValue(std::clamp(set.rainUnit, 1, 3) - 1);
    m_name.SetValue(set.waveName);
    ShowHeadings();
    ShowGraph();
}

void CZepKouuPage::SavePageData() {
    CZepseSettings& set = GetZepseDriver().set;
    set.rain = PairsOf(m_rows);
    set.rainUnit = m_unit.GetValue() + 1;
    set.waveName = m_name.GetValue();
}

// Saves first, so that what stands in the controls is compared. Unit and pairs decide; a new wave
// name alone does not count as a change.
bool CZepKouuPage::IsChangedSinceBackup() {
    SavePageData();
    const CZepseSettings& set = GetZepseDriver().set;
    return set.rainUnit != m_backupUnit || !std::ranges::equal(set.rain, m_backupPairs, SamePair);
}

void CZepKouuPage::BackupData() {
    const CZepseSettings& set = GetZepseDriver().set;
    m_backupName = set.waveName;
    m_backupUnit = set.rainUnit;
    m_backupPairs = set.rain;
}

// The controls have to be filled again, or the next SavePageData would write the discarded edits
// back.
void CZepKouuPage::RestoreBackup() {
    CZepseSettings& set = GetZepseDriver().set;
    set.waveName = m_backupName;
    set.rainUnit = m_backupUnit;
    set.rain = m_backupPairs;
    ShowPageData();
}

// Times must rise strictly from 0, so the first must be above 0, and amounts must not be negative.
// Times 1, 2, 2 are refused at row 3. The first fault ends the check, and an empty list passes.
CString CZepKouuPage::CheckRainTable(const std::vector<CZepseRain>& pairs) {
    double previous = 0.0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (!isvalids(pairs[i].time) || pairs[i].time <= previous) {
            return Format("降雨時間は必ず進ませるようにしてください。(%d行目)", row);
        }
        if (!isvalids(pairs[i].amount) || pairs[i].amount < 0.0) {
            return Format("降雨量は 0.0 以上でなければなりません。(%d行目)", row);
        }
        previous = pairs[i].time;
    }
    return {};
}

// A steady run is not held back by the rain table, though its entries are saved all the same. An
// empty text means no objection.
CString CZepKouuPage::CheckBeforeLeave() {
    SavePageData();
    return GetZepseDriver().IsTeijouKeisan() ? CString() : CheckRainTable(GetZepseDriver().set.rain);
}

// Changes the unit only; the numbers in the table are not converted.
void CZepKouuPage::OnUnitChange() {
    GetZepseDriver().set.rainUnit = m_unit.GetValue() + 1;
    ShowHeadings();
    ShowGraph();
}

void CZepKouuPage::ShowHeadings() {
    const auto unit = static_cast<size_t>(std::clamp(m_unit.GetValue(), 0, 2));
    m_table.SetFieldHeading(0, Format("時間\n(%s)", kUnitNames[unit]));
    m_table.SetFieldHeading(1, CString("降雨量\n") + kUnitCaptions[unit]);
}

// Turns pairs into bar starts. Pairs (1, 5) and (3, 2) give the points (0, 5), (1, 2) and (3, 0):
// 5 falls from 0 to 1, and 2 from 1 to 3.
TimeChartContent CZepKouuPage::RainChart(const CZepseSettings& set, const DrawZepseSet& draw) {
    // Each amount falls from the time before it to its own, so a bar stands from the earlier time.
    ChartSeries bars{.color = draw.rainColor, .style = ChartSeries::Style::Bars};
    double previous = 0.0, greatest = 0.0;
    for (const CZepseRain& pair : set.rain) {
        // The chart is also drawn while the table is being edited, before CheckRainTable has run,
        // so incomplete pairs and times that do not advance are passed over.
        if (!isvalids(pair.time) || !isvalids(pair.amount) || pair.time <= previous) {
            continue;
        }
        bars.points.push_back({previous, pair.amount});
        previous = pair.time;
        greatest = std::max(greatest, pair.amount);
    }
    // The closing point ends the last bar at its own time; without it that bar would have no right
    // edge.
    if (!bars.points.empty()) {
        bars.points.push_back({previous, 0.0});
    }
    const auto unit = static_cast<size_t>(std::clamp(set.rainUnit, 1, 3) - 1);
    return {.series = {bars},
            .y = WithGiven(ScaledValueAxis(0.0, greatest),
                           {.given = draw.rainMode == 1, .max = draw.rainMax, .pitch = draw.rainPitch}, false),
            .time = TimeAxis(0.0, previous),
            .givenTime = {.given = draw.timeMode == 1, .max = draw.timeMax, .pitch = draw.timePitch},
            .yTitle = CString("降雨量 ") + kUnitCaptions[unit],
            .timeTitle = Format("時間 (%s)", kUnitNames[unit]),
            .showYValues = draw.showRainValues != 0,
            .showTimeValues = draw.showTimeValues != 0};
}

void CZepKouuPage::ShowGraph() {
    m_chart.SetContent(RainChart(GetZepseDriver().set, GetKindData().drawSet));
}

void CZepKouuPage::OnGraphSettings() {
    if (CZepGraphSetDlg::Edit(GetKindData(), &GetZepDlg())) {
        ShowGraph();
    }
}

// The file is read completely before the page is touched, so a DataError leaves the present data
// as they are. The limit message is only a notice, and loading goes on after it. The unit is kept.
void CZepKouuPage::OnButtonLoad() {
    const std::optional<std::string> path = ui::ChooseFileToOpen({.filter = kFilter, .defaultExtension = "*.csv"});
    if (!path) {
        return;
    }
    RainCsv csv;
    try {
        csv = ReadRainCsv(ReadCp932File(*path));
    } catch (const DataError& fault) {
        ui::MessageBox(CString("Can't Load Data.\n") + fault.what());
        return;
    }
    if (const CString message = csv.LimitMessage(); !message.empty()) {
        ui::MessageBox(message);
    }
    m_name.SetValue(csv.name);
    m_rows.clear();
    for (const CZepseRain& pair : csv.pairs) {
        m_rows.push_back({pair.time, pair.amount});
    }
    m_table.ShowRecords();
    SavePageData();
    ShowGraph();
}

// A blank name is replaced for the file only; the settings keep what the user typed. SavePageData
// runs before writing because the pairs are taken from the settings.
void CZepKouuPage::OnButtonSave() {
    if (ui::MessageBox("降雨データを登録してもよろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
        return;
    }
    CString name = TrimString(m_name.GetValue());
    if (name.empty()) {
        name = "(NoName)";
    }
    const std::optional<std::string> path =
        ui::ChooseFileToSave({.filter = kFilter, .defaultExtension = "*.csv", .initialPath = name + ".csv"});
    if (!path) {
        return;
    }
    SavePageData();
    try {
        ReplaceFile(*path, ToCp932(WriteRainCsv(name, GetZepseDriver().set.rain)));
    } catch (const DataError& fault) {
        ui::MessageBox(CString("Can't Save Data.\n") + fault.what());
    }
}
