/*
 * Edits a copy of the waveform graph's drawing settings, which the caller reads back after IDOK.
 * The acceleration axis is stored in gal, and the fields in K are a second view of the same two
 * numbers: opening fills the gal fields, OnUnitChange converts them when the other unit is chosen,
 * and OnOK reads back just the pair on show. m_showsGal tells which pair is current, so it must
 * change together with each conversion.
 */
#include "newmark/graphs/wave_draw_set_dlg.h"

#include "newmark/model/newmark_common.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/prompts.h"

namespace {

/// A value of 0 or less gives no grid: the setting keeps what it had.
double PositiveOr(double value, double previous) {
    return isvalids(value) && value > 0.0 ? value : previous;
}

}  // namespace

CNewmarkWaveDrawSetDlg::CNewmarkWaveDrawSetDlg(CWnd* parent, const DrawNewmarkSet& settings)
    : CDialog(parent, "波形描画設定"), m_settings(settings) {
    SetLayout(ui::Column{
        ui::Group{"X 軸設定", m_xValues, m_xMode[0], m_xMode[1],
                  ui::Indent{ui::Grid{{"最大値 =", m_xMaximum, "(sec)"}, {"ピッチ =", m_xPitch, "(sec)"}}}},
        ui::Group{"Y 軸設定", ui::Row{m_yValues, ui::Stretch{}, "( 表示単位", m_unit}, m_yMode[0], m_yMode[1],
                  ui::Indent{ui::Grid{{"最大値 =", m_yMaximumGal, "(gal)"},
                                      {"ピッチ =", m_yPitchGal, "(gal)"},
                                      {"最大値 =", m_yMaximumK},
                                      {"ピッチ =", m_yPitchK}}}},
        ui::Group{"表示色", ui::Grid{{"波形", m_swatches[0], m_colorButtons[0]},
                                     {"降伏震度", m_swatches[1], m_colorButtons[1]},
                                     {"超過部分", m_swatches[2], m_colorButtons[2]}}},
        ui::Row{ui::Stretch{}, OkButton("閉じる")},
    });
    m_xMode.OnChange([this] { UpdateEnable(); });
    m_yMode.OnChange([this] { UpdateEnable(); });
    m_unit.OnChange([this] { OnUnitChange(); });
    // The handlers outlive the loop, so each takes its own copy of `which`. The painter reads
    // m_colors when it runs, which is why OnColor needs no more than to store the colour and
    // invalidate the swatch.
    for (int which = 0; which < 3; ++which) {
        m_swatches[which].OnPaint(
            [this, which](CDC& dc, const CRect& area) { dc.FillSolidRect(area, m_colors[which]); });
        m_colorButtons[which].OnClick([this, which] { OnColor(which); });
    }
}

void CNewmarkWaveDrawSetDlg::OnInitDialog() {
    m_xValues.SetValue(m_settings.xValues);
    m_yValues.SetValue(m_settings.yValues);
    // The button index and the enum value are the same number, here and in OnOK, so the order of
    // the buttons must follow the enums.
    m_xMode.SetValue(static_cast<int>(m_settings.xMode));
    m_yMode.SetValue(static_cast<int>(m_settings.yMode));
    m_xMaximum.SetValue(m_settings.xMaximum);
    m_xPitch.SetValue(m_settings.xPitch);
    m_yMaximumGal.SetValue(RoundValue(m_settings.yMaximum, 0));
    m_yPitchGal.SetValue(RoundValue(m_settings.yPitch, 0));
    m_colors = {static_cast<COLORREF>(m_settings.waveColor), static_cast<COLORREF>(m_settings.yieldColor),
                static_cast<COLORREF>(m_settings.hatchColor)};
    // The gal fields have just been filled, so the flag must say gal before OnUnitChange runs;
    // where the stored unit is K, that call then finds a difference and derives the K fields.
    m_showsGal = true;
    m_unit.SetValue(static_cast<int>(m_settings.yUnit));
    OnUnitChange();
}

void CNewmarkWaveDrawSetDlg::UpdateEnable() {
    const bool givenX = m_xMode.GetValue() == 1;
    m_xMaximum.EnableWindow(givenX);
    m_xPitch.EnableWindow(givenX);
    const bool givenY = m_yMode.GetValue() == 1;
    for (ui::NumberField* field : {&m_yMaximumGal, &m_yPitchGal, &m_yMaximumK, &m_yPitchK}) {
        field->EnableWindow(givenY);
    }
}

void CNewmarkWaveDrawSetDlg::OnUnitChange() {
    const bool gal = m_unit.GetValue() == 0;
    // The hidden pair goes stale once the user edits the visible one. Converting without a change
    // of unit would overwrite that edit with the stale value.
    if (gal != m_showsGal) {
        if (gal) {
            m_yMaximumGal.SetValue(RoundValue(m_yMaximumK.GetValue() * kGravityGal, 0));
            m_yPitchGal.SetValue(RoundValue(m_yPitchK.GetValue() * kGravityGal, 0));
        } else {
            // If kGravityGal were 980, 490 gal would become 0.500; the three decimals are those of
            // the K fields.
            m_yMaximumK.SetValue(RoundValue(m_yMaximumGal.GetValue() / kGravityGal, 3));
            m_yPitchK.SetValue(RoundValue(m_yPitchGal.GetValue() / kGravityGal, 3));
        }
        m_showsGal = gal;
    }
    m_yMaximumGal.ShowWindow(gal);
    m_yPitchGal.ShowWindow(gal);
    m_yMaximumK.ShowWindow(!gal);
    m_yPitchK.ShowWindow(!gal);
    UpdateEnable();
}

void CNewmarkWaveDrawSetDlg::OnColor(int which) {
    m_colors[which] = ui::ChooseColor(m_colors[which]).value_or(m_colors[which]);
    m_swatches[which].Invalidate();
}

void CNewmarkWaveDrawSetDlg::OnOK() {
    // A failed check leaves the dialog open with m_settings untouched.
    if (!CheckControls()) {
        return;
    }
    DrawNewmarkSet& s = m_settings;
    s.xValues = m_xValues.GetValue();
    s.yValues = m_yValues.GetValue();
    s.xMode = static_cast<DrawNewmarkSet::AxisMode>(m_xMode.GetValue());
    s.yMode = static_cast<DrawNewmarkSet::AxisMode>(m_yMode.GetValue());
    s.yUnit = static_cast<DrawNewmarkSet::AccelerationUnit>(m_unit.GetValue());
    // Rounding comes before the test for a positive value: 0.04 becomes 0.0, is refused, and the
    // previous maximum stays.
    s.xMaximum = PositiveOr(RoundValue(m_xMaximum.GetValue(), 1), s.xMaximum);
    s.xPitch = PositiveOr(RoundValue(m_xPitch.GetValue(), 1), s.xPitch);
    if (s.yUnit == DrawNewmarkSet::AccelerationUnit::Gal) {
        s.yMaximum = PositiveOr(RoundValue(m_yMaximumGal.GetValue(), 0), s.yMaximum);
        s.yPitch = PositiveOr(RoundValue(m_yPitchGal.GetValue(), 0), s.yPitch);
    } else {
        // Rounded in K, as the field shows it, then stored in gal without further rounding.
        s.yMaximum = PositiveOr(RoundValue(m_yMaximumK.GetValue(), 3) * kGravityGal, s.yMaximum);
        s.yPitch = PositiveOr(RoundValue(m_yPitchK.GetValue(), 3) * kGravityGal, s.yPitch);
    }
    s.waveColor = static_cast<int>(m_colors[0]);
    s.yieldColor = static_cast<int>(m_colors[1]);
    s.hatchColor = static_cast<int>(m_colors[2]);
    EndDialog(IDOK);
}
