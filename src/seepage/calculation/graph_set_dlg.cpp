/*
 * Edits the axis, label and colour settings of the rain and Fs graph on a private copy. Edit is
 * the whole round trip: it hands the settings in, runs the dialog, and copies them back and tells
 * the host after OK. OnInitDialog spreads the copy over the fields, and OnOK collects them again
 * and passes them through Tidied. The fields accept wider ranges than Tidied keeps, so a stored
 * value can differ from the typed one.
 */
#include "seepage/calculation/graph_set_dlg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/not_set.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/host_messages.h"
#include "seepage/calculation/rain_graph.h"

namespace {

/// Not set, or not a number, counts as 0: no usable end or pitch.
double Within(double low, double high, double value, int decimals) {
    // Tested first because std::clamp would hand a NaN back unchanged. Otherwise 123.456 at 1
    // decimal gives 123.5, and 250000 with a high end of 100000 gives 100000.
    if (!isvalids(value) || !std::isfinite(value)) {
        return 0.0;
    }
    return std::clamp(RoundValue(value, decimals), low, high);
}

// Leaves out the limits, unlike Within, so that Tidied can order the Fs ends by their rounded
// values before it limits them.
double Rounded(double value, int decimals) {
    return isvalids(value) && std::isfinite(value) ? RoundValue(value, decimals) : 0.0;
}

}  // namespace

CZepGraphSetDlg::CZepGraphSetDlg(CWnd* parent) : CDialog(parent, "グラフ描画設定") {
    SetLayout(ui::Column{
        ui::Group{"時間軸", ui::Column{ui::Row{m_timeValues, ui::Stretch{}}, ui::Row{m_timeMode[0], ui::Stretch{}},
                                       ui::Row{m_timeMode[1]},
                                       ui::Grid{ui::Row{"最大値", m_timeMax, m_timeUnit1},
                                                ui::Row{"ピッチ", m_timePitch, m_timeUnit2}}}},
        ui::Row{
            ui::Group{"降雨量軸", ui::Column{ui::Row{m_rainValues, ui::Stretch{}},
                                             ui::Row{m_rainMode[0], ui::Stretch{}}, ui::Row{m_rainMode[1]},
                                             ui::Grid{ui::Row{"最大値", m_rainMax, "(mm)"},
                                                      ui::Row{"ピッチ", m_rainPitch, "(mm)"}}}},
            ui::Group{"安全率軸", ui::Column{ui::Row{m_fsValues, ui::Stretch{}}, ui::Row{m_fsMode[0], ui::Stretch{}},
                                             ui::Row{m_fsMode[1]},
                                             ui::Grid{ui::Row{"最大値", m_fsMax}, ui::Row{"最小値", m_fsMin},
                                                      ui::Row{"ピッチ", m_fsPitch}}}},
        },
        ui::Group{"グラフ", ui::Row{m_fill, ui::Stretch{}, "色", m_rainColor, m_fsColor}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    // The three groups share one handler, which refreshes the fields of all the axes at once.
    for (ui::RadioGroup* group : {&m_timeMode, &m_rainMode, &m_fsMode}) {
        group->OnChange([this] { UpdateEnabled(); });
    }
}

bool CZepGraphSetDlg::Edit(CSeepageKindData& data, CWnd* parent) {
    CZepGraphSetDlg dialog(parent);
    // The rain unit serves only the captions beside the time fields; it is not part of the
    // settings that come back.
    dialog.SetData(data.drawSet, data.driver.set.rainUnit);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    // Stored before the host is told, so that whatever reacts to the notice finds the new
    // settings.
    data.drawSet = dialog.GetData();
    ui::NotifyDataChanged();
    return true;
}

void CZepGraphSetDlg::SetData(const DrawZepseSet& settings, int rainUnit) {
    m_settings = settings;
    m_rainUnit = rainUnit;
}

DrawZepseSet CZepGraphSetDlg::Tidied(DrawZepseSet settings) {
    constexpr double kLongest = 100000.0, kLargestFs = 1000.0;
    settings.timeMax = Within(0.0, kLongest, settings.timeMax, 1);
    settings.timePitch = Within(0.0, kLongest, settings.timePitch, 1);
    settings.rainMax = Within(0.0, kLongest, settings.rainMax, 1);
    settings.rainPitch = Within(0.0, kLongest, settings.rainPitch, 1);
    double least = Rounded(settings.fsMin, 3), largest = Rounded(settings.fsMax, 3);
    // A minimum of 2.5 with a maximum of 1.2 becomes 1.2 to 2.5. A maximum that is not set counts
    // as 0, so with a minimum of 0.8 the ends become 0 to 0.8.
    if (least > largest) {
        std::swap(least, largest);
    }
    // Negative ends are raised to 0 here: -3 to 1.5 is stored as 0 to 1.5. Two ends above 1000
    // both become 1000, a range that ZepFsAxis does not use.
    settings.fsMin = std::clamp(least, 0.0, kLargestFs);
    settings.fsMax = std::clamp(largest, 0.0, kLargestFs);
    settings.fsPitch = Within(0.0, kLargestFs, settings.fsPitch, 3);
    return settings;
}

void CZepGraphSetDlg::OnInitDialog() {
    const DrawZepseSet& set = m_settings;
    m_fill.SetValue(set.fillFs != 0);
    m_timeValues.SetValue(set.showTimeValues != 0);
    m_rainValues.SetValue(set.showRainValues != 0);
    m_fsValues.SetValue(set.showFsValues != 0);
    // A stored mode other than 1 shows as automatic, and OnOK then stores it as 0.
    m_timeMode.SetValue(set.timeMode == 1 ? 1 : 0);
    m_rainMode.SetValue(set.rainMode == 1 ? 1 : 0);
    m_fsMode.SetValue(set.fsMode == 1 ? 1 : 0);
    m_timeMax.SetValue(set.timeMax);
    m_timePitch.SetValue(set.timePitch);
    m_rainMax.SetValue(set.rainMax);
    m_rainPitch.SetValue(set.rainPitch);
    m_fsMin.SetValue(set.fsMin);
    m_fsMax.SetValue(set.fsMax);
    m_fsPitch.SetValue(set.fsPitch);
    m_rainColor.SetColor(set.rainColor);
    m_fsColor.SetColor(set.fsColor);
    m_timeUnit1.SetWindowText(Format("(%s)", ZepRainUnitName(m_rainUnit)));
    m_timeUnit2.SetWindowText(Format("(%s)", ZepRainUnitName(m_rainUnit)));
    // Called here so that the fields match the loaded modes before the user touches a radio
    // button.
    UpdateEnabled();
}

// The end and pitch fields of an axis are open only in its manual mode. OnOK reads the disabled
// ones too, so their numbers are kept for a later return to manual.
void CZepGraphSetDlg::UpdateEnabled() {
    const bool time = m_timeMode.GetValue() == 1, rain = m_rainMode.GetValue() == 1, fs = m_fsMode.GetValue() == 1;
    m_timeMax.EnableWindow(time);
    m_timePitch.EnableWindow(time);
    m_rainMax.EnableWindow(rain);
    m_rainPitch.EnableWindow(rain);
    m_fsMin.EnableWindow(fs);
    m_fsMax.EnableWindow(fs);
    m_fsPitch.EnableWindow(fs);
}

void CZepGraphSetDlg::OnOK() {
    // Starts from the settings handed in, so that a member without a field here keeps its value.
    DrawZepseSet set = m_settings;
    set.fillFs = m_fill.GetValue() ? 1 : 0;
    set.showTimeValues = m_timeValues.GetValue() ? 1 : 0;
    set.showRainValues = m_rainValues.GetValue() ? 1 : 0;
    set.showFsValues = m_fsValues.GetValue() ? 1 : 0;
    set.timeMode = m_timeMode.GetValue() == 1 ? 1 : 0;
    set.rainMode = m_rainMode.GetValue() == 1 ? 1 : 0;
    set.fsMode = m_fsMode.GetValue() == 1 ? 1 : 0;
    set.timeMax = m_timeMax.GetValue();
    set.timePitch = m_timePitch.GetValue();
    set.rainMax = m_rainMax.GetValue();
    set.rainPitch = m_rainPitch.GetValue();
    set.fsMin = m_fsMin.GetValue();
    set.fsMax = m_fsMax.GetValue();
    set.fsPitch = m_fsPitch.GetValue();
    set.rainColor = m_rainColor.GetColor();
    set.fsColor = m_fsColor.GetColor();
    // The copy is replaced before the base class ends the dialog, so that GetData returns the
    // tidied settings once DoModal has returned.
    m_settings = Tidied(set);
    CDialog::OnOK();
}
