/*
 * Turns the computed water line of a result record into a water level of the section.
 * RegisterWaterLine fetches the line, proposes a name, lets the user confirm or change it in the
 * dialog and passes the points on to AddWaterLine. A caller that has its own points can call
 * AddWaterLine directly. Since the name is checked there, after the dialog has closed, a taken
 * name ends the registration with a message instead of asking again.
 */
#include "seepage/results/water_line_registration.h"

#include <string>

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/water_level.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "seepage/model/zepse_driver.h"

namespace {

bool IsWaterLineName(const CConditionList& list, const CString& name) {
    return list.FindShape(ShapeKind::WaterLevel, name).has_value();
}

}  // namespace

std::optional<ComputedWaterLine> WaterLineOfRecord(const CZepseDriver& driver, int record) {
    // A record may lack its line: the lines and the records are read from two files.
    if (record < 0 || record >= static_cast<int>(driver.results.size()) ||
        record >= static_cast<int>(driver.waterLines.size())) {
        return std::nullopt;
    }
    const auto index = static_cast<size_t>(record);
    if (driver.waterLines[index].empty()) {
        return std::nullopt;
    }
    return ComputedWaterLine{driver.results[index].time, driver.waterLines[index]};
}

CString ProposedWaterLineName(const CConditionList& list, bool steady, double time) {
    if (!steady) {
        // The time is rounded to two decimals and the list is not consulted: 12.001 and 12.004
        // both propose "降雨時間=12.00", and AddWaterLine turns the second down if the user keeps that
        // name.
        return Format("降雨時間=%.2f", time);
    }
    CString name = "定常流";
    // The counter is raised before it is printed, so the first suffix is 2: with "定常流" and "定常流2"
    // taken, the loop ends at "定常流3".
    for (int counter = 1; IsWaterLineName(list, name);) {
        name = Format("定常流%d", ++counter);
    }
    return name;
}

CZepSuiiRegistDlg::CZepSuiiRegistDlg(CWnd* parent) : CDialog(parent, "水位データの登録") {
    SetLayout(ui::Column{
        m_timeText,
        ui::Row{"水位線名称", m_name},
        ui::Row{ui::Stretch{}, OkButton("登録"), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
}

void CZepSuiiRegistDlg::SetData(bool steady, double time, CString name) {
    m_steady = steady;
    m_time = time;
    // Holds the proposal until OnOK replaces it with the trimmed entry, so GetName is the user's
    // answer only after IDOK.
    m_chosen = std::move(name);
}

void CZepSuiiRegistDlg::OnInitDialog() {
    m_timeText.SetWindowText(m_steady ? CString() : Format("[ 降雨時間 %.2f ]", m_time));
    m_name.SetValue(m_chosen);
}

void CZepSuiiRegistDlg::OnOK() {
    m_chosen = TrimString(m_name.GetValue());
    EndDialog(IDOK);
}

bool RegisterWaterLine(CWnd* parent, const CZepseDriver& driver, CConditionList& list, int record) {
    // A steady analysis uses record 0 whatever record the caller passes.
    std::optional<ComputedWaterLine> line = WaterLineOfRecord(driver, driver.IsTeijouKeisan() ? 0 : record);
    if (!line) {
        ui::MessageBox("登録できる水位線がありません。");
        return false;
    }
    CZepSuiiRegistDlg ask(parent);
    ask.SetData(driver.IsTeijouKeisan(), line->time, ProposedWaterLineName(list, driver.IsTeijouKeisan(), line->time));
    if (ask.DoModal() != IDOK) {
        return false;
    }
    return AddWaterLine(list, ask.GetName(), std::move(line->points));
}

bool AddWaterLine(CConditionList& list, const CString& name, std::vector<CDPoint> points) {
    if (IsWaterLineName(list, name)) {
        ui::MessageBox("水位線名称が既存のものと重複しています。\n別の名前で登録してください。");
        return false;
    }
    // Exactly 1000 points pass without the message; of 1001 the last one is dropped.
    if (points.size() > kMostWaterLinePoints) {
        ui::MessageBox("この水位線は座標点が" + std::to_string(kMostWaterLinePoints) +
                       "点を越えるため、それ以降の点は無視されます。");
        points.resize(kMostWaterLinePoints);
    }
    CSpWaterLevel level(std::move(points));
    level.SetName(name);
    list.Add(level);
    ui::NotifyDataChanged();
    return true;
}
