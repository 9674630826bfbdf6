/*
 * Edits the iteration limits, the water level rule, the time step range and the output times of
 * the seepage calculation. OnInitDialog copies the driver's settings into the controls and the
 * output times into the dialog's own rows; OnOK checks everything before it writes any of it back.
 * A steady analysis locks the output times and skips their check. The rows may hold blanks,
 * repeats and any order while being edited, as SortedTimes cleans them up on storing.
 */
#include "seepage/dialogs/zep_repeat_cond_dlg.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/prompts.h"
#include "seepage/dialogs/zep_explain_dlgs.h"

namespace {

// Indexed by the rain unit of the settings; the time steps and the output times share that unit.
constexpr std::array<const char*, 4> kUnits{"", "(min)", "(h)", "(day)"};

}  // namespace

CZepRepeatCondDlg::CZepRepeatCondDlg(CZepseDriver& driver, CWnd* parent)
    : CDialog(parent, "浸透流計算繰返し条件と出力条件"),
      m_driver(driver),
      m_times({NumberColumn("出力時間", &Row::time, AnyNumber(2))},
              {.visibleRows = 8, .leastRows = 100, .rowEditing = true}) {
    SetLayout(ui::Column{
        ui::Row{
            ui::Column{
                ui::Group{"繰返し条件", ui::Grid{ui::Row{"収束判定値", m_tolerance, "(m)"},
                                                 ui::Row{"最大繰返し回数", m_iterations, "(回)"},
                                                 ui::Row{"負の圧力水頭の下限値", m_suction, "(m)"}}},
                ui::Group{"水位データの作成方法", ui::Column{m_rule, ui::Row{"飽和すると見なす距離", m_distance, "(m)"},
                                                             ui::Row{ui::Stretch{}, m_explain}}},
                ui::Group{"タイムステップ", ui::Grid{ui::Row{"最小値", m_smallest, m_stepUnit1},
                                                     ui::Row{"最大値", m_largest, m_stepUnit2}}},
            },
            ui::Group{"出力時間", ui::Column{m_timeCaption, m_timeUnit, m_times, ui::Row{m_insert, m_delete}}},
        },
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    m_rule.OnChange([this] { UpdateDistance(); });
    m_explain.OnClick([] { CZepExplainSuiiDlg().DoModal(); });
    m_insert.OnClick([this] {
        const int record = m_times.GetActiveRecord();
        // Equality with the size is allowed here, unlike in the delete handler: on the first line
        // after the last record, the insertion appends a blank row.
        if (record >= 0 && static_cast<size_t>(record) <= m_rows.size()) {
            m_rows.insert(m_rows.begin() + record, Row{});
            // The vector has changed behind the table, which has to show its records afresh.
            m_times.ShowRecords();
        }
        m_times.SetFocus();
    });
    m_delete.OnClick([this] {
        const int record = m_times.GetActiveRecord();
        if (record >= 0 && static_cast<size_t>(record) < m_rows.size()) {
            m_rows.erase(m_rows.begin() + record);
            m_times.ShowRecords();
        }
        m_times.SetFocus();
    });
}

void CZepRepeatCondDlg::OnInitDialog() {
    const CZepseSettings& set = m_driver.set;
    const bool steady = m_driver.IsTeijouKeisan();
    m_insert.EnableWindow(!steady);
    m_delete.EnableWindow(!steady);
    m_timeCaption.SetWindowText(steady ? "出力時間 (非定常流解析のみ)" : "出力時間");
    // The clamp keeps a stored unit outside 0 to 3 from making at() throw.
    const char* unit = kUnits.at(static_cast<size_t>(std::clamp(set.rainUnit, 0, 3)));
    m_stepUnit1.SetWindowText(unit);
    m_stepUnit2.SetWindowText(unit);
    m_timeUnit.SetWindowText(unit);
    m_tolerance.SetValue(set.tolerance);
    m_iterations.SetValue(set.maxIterations);
    m_suction.SetValue(set.suctionBound);
    m_distance.SetValue(set.saturatedDistance);
    m_smallest.SetValue(set.smallestStep);
    m_largest.SetValue(set.largestStep);
    m_rule.SetValue(set.waterRule == 1 ? 1 : 0);
    // The table edits this copy, so cancelling leaves the driver's output times as they were.
    m_rows.clear();
    for (const CZepseOutputTime& output : set.outputTimes) {
        m_rows.push_back({output.time});
    }
    m_times.Bind(m_rows);
    m_times.SetLock(ui::CellRange::All(), steady);
    UpdateDistance();
}

// The distance counts only under the second rule. Disabling the field does not clear it, so the
// number is still there when the user switches back.
void CZepRepeatCondDlg::UpdateDistance() {
    m_distance.EnableWindow(m_rule.GetValue() == 1);
}

// Rows of 3, not set, 1, 3 and 0 give the times 1 and 3.
std::vector<CZepseOutputTime> CZepRepeatCondDlg::SortedTimes(const std::vector<Row>& rows) {
    std::vector<double> times;
    for (const Row& row : rows) {
        if (isvalids(row.time)) {
            times.push_back(row.time);
        }
    }
    std::ranges::sort(times);
    std::vector<CZepseOutputTime> sorted;
    // Starting at 0 lets the single comparison below drop zero and negative times as well as
    // repeats. It depends on the sorting above, which puts equal times next to each other.
    double previous = 0.0;
    for (const double time : times) {
        // Times of 0 or less and repeated times are dropped.
        if (time > previous) {
            sorted.push_back({time, 1});
            previous = time;
        }
    }
    return sorted;
}

// Returns the message for the first fault found, or an empty text when the input can be stored.
CString CZepRepeatCondDlg::FindFault(double smallestStep, double largestStep, bool steady,
                                     const std::vector<Row>& rows) {
    if (!isvalids(smallestStep) || !isvalids(largestStep) || smallestStep <= 0.0 || largestStep <= 0.0) {
        return "タイムステップは 0 より大きい値を入力してください。";
    }
    // Only equal steps are refused. Steps entered the wrong way round pass, because OnOK swaps
    // them.
    if (smallestStep == largestStep) {
        return "タイムステップには範囲幅が必要です。";
    }
    if (steady) {
        return {};
    }
    // The steps may still be in reverse order here, so the smaller one is picked out rather than
    // taken from the first argument.
    const double step = std::min(smallestStep, largestStep);
    // Stays not set when no row holds a time, which the test below refuses too.
    double first = kNotSet;
    for (const Row& row : rows) {
        if (isvalids(row.time) && (!isvalids(first) || row.time < first)) {
            first = row.time;
        }
    }
    // With a smallest step of 0.1 the earliest output time must be at least 0.5. The margin of
    // 1e-9 lets a time that equals the limit pass despite floating-point rounding.
    if (!isvalids(first) || first < 0.0 || first < 5.0 * step - 1e-9) {
        return Format("浸透流計算の出力開始時間は、タイムステップ最小値の5倍 (%.3f) 以上にする必要があります。",
                      std::round(5.0 * step * 1000.0) / 1000.0);
    }
    return {};
}

void CZepRepeatCondDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    double smallest = m_smallest.GetValue();
    double largest = m_largest.GetValue();
    // The check comes before the first write to the settings, so a refused OK leaves them whole
    // and the dialog open.
    if (const CString fault = FindFault(smallest, largest, m_driver.IsTeijouKeisan(), m_rows); !fault.empty()) {
        ui::MessageBox(fault);
        return;
    }
    if (smallest > largest) {
        std::swap(smallest, largest);
    }
    CZepseSettings& set = m_driver.set;
    set.tolerance = m_tolerance.GetValue();
    // The field delivers a double; rounding keeps a value such as 49.9999999 from being cut to 49.
    set.maxIterations = static_cast<int>(std::lround(m_iterations.GetValue()));
    set.suctionBound = m_suction.GetValue();
    set.waterRule = m_rule.GetValue();
    set.saturatedDistance = m_distance.GetValue();
    set.smallestStep = smallest;
    set.largestStep = largest;
    // This runs for a steady analysis too: its locked rows are written back, so the times remain
    // for a later unsteady one.
    set.outputTimes = SortedTimes(m_rows);
    CDialog::OnOK();
}
