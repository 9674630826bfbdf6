/*
 * Shows the waveforms and results of a Newmark study as time charts in modal dialogs that work
 * directly on the model. The charts are built from the model's current waveform, so choosing
 * another in the list moves the model's current index and redraws; OK and Cancel both put back the
 * index found at opening. The derived dialogs set their own controls before the base fills the
 * list, because the base's OnInitDialog ends in the virtual Refresh, which reads them.
 */
#include "newmark/graphs/newmark_graph_dlgs.h"

#include "newmark/graphs/wave_draw_set_dlg.h"
#include "newmark/model/newmark_common.h"

namespace {

/// The composite model keeps the time step of its runs with its third part.
constexpr int kCircularTimePart = 0;
constexpr int kCompositeTimePart = 2;
// Equals what CNewmark::WhatNM returns; a model of another kind takes its time step from the
// composite part.
constexpr int kCircularKind = 15;

}  // namespace

CNewmarkGraphDlg::CNewmarkGraphDlg(CWnd* parent, std::string_view title, CNewmarkCommon& model)
    : CDialog(parent, title), m_model(model) {
    SetKeyRules({.escape = ui::EscapeKey::Cancels});
    m_waves.OnChange([this] { OnWaveChange(); });
}

void CNewmarkGraphDlg::OnInitDialog() {
    std::vector<std::string> names;
    for (const CQuakeSurvey& wave : m_model.GetWaves().GetAll()) {
        names.push_back(wave.name);
    }
    m_waves.SetItems(names);
    m_indexAtOpen = m_model.GetCurrentDataIndex();
    m_waves.SetValue(static_cast<int>(m_indexAtOpen));
    Refresh(true);
}

void CNewmarkGraphDlg::OnWaveChange() {
    // Picking the current waveform again does nothing, so the stretch of time in view is not
    // reset.
    if (m_waves.GetValue() != m_model.GetCurrentDataIndex()) {
        m_model.SetCurrentDataIndex(m_waves.GetValue());
        Refresh(true);
    }
}

// OK restores the index just as Cancel does: the list chooses what to look at, not the waveform
// that the study goes on with.
void CNewmarkGraphDlg::OnOK() {
    m_model.SetCurrentDataIndex(m_indexAtOpen);
    EndDialog(IDOK);
}

void CNewmarkGraphDlg::OnCancel() {
    m_model.SetCurrentDataIndex(m_indexAtOpen);
    EndDialog(IDCANCEL);
}

CNewmarkWaveGraphDlg::CNewmarkWaveGraphDlg(CWnd* parent, CNewmarkCommon& model, Mode mode, double yieldBefore)
    : CNewmarkGraphDlg(parent, "波形確認", model), m_mode(mode), m_yieldBefore(yieldBefore) {
    SetLayout(ui::Column{
        ui::Row{"現在採用されているデータ ：", m_waves, ui::Stretch{}},
        ui::Row{ui::Group{"表示方法", m_chart.WindowChoice()},
                ui::Group{"降伏震度の表示", m_showYield, m_yieldKind[0], m_yieldKind[1]}, ui::Stretch{}},
        m_chart.Figure(),
        ui::Row{m_chart.CopyButton(), m_settings, ui::Stretch{}, OkButton("閉じる")},
    });
    m_showYield.OnChange([this] { OnShowYield(); });
    m_yieldKind.OnChange([this] { Refresh(false); });
    m_settings.OnClick([this] { OnSettings(); });
}

void CNewmarkWaveGraphDlg::OnInitDialog() {
    m_showYield.SetValue(false);
    m_yieldKind.SetValue(0);
    // Sets the enabled state and draws without a reset; the base's Refresh(true) then draws again
    // for the whole time.
    OnShowYield();
    CNewmarkGraphDlg::OnInitDialog();
}

void CNewmarkWaveGraphDlg::OnShowYield() {
    const bool shows = m_showYield.GetValue();
    m_yieldKind[0].EnableWindow(shows);
    m_yieldKind[1].EnableWindow(shows && m_mode == Mode::Result);
    // Outside Result mode the choice goes back to 0, so that Refresh cannot pick the yield
    // coefficient after displacement.
    if (m_mode != Mode::Result) {
        m_yieldKind.SetValue(0);
    }
    Refresh(false);
}

void CNewmarkWaveGraphDlg::Refresh(bool reset) {
    YieldOverlay overlay{.before = m_yieldBefore};
    if (m_showYield.GetValue()) {
        overlay.kind = m_yieldKind.GetValue() == 1 ? YieldOverlay::Kind::After : YieldOverlay::Kind::Before;
    }
    TimeChartContent content = WaveformChart(m_model, overlay, m_mode == Mode::Result);
    if (reset) {
        m_chart.SetContent(std::move(content));
    } else {
        m_chart.UpdateContent([&](TimeChartContent& shown) { shown = std::move(content); });
    }
}

void CNewmarkWaveGraphDlg::OnSettings() {
    CNewmarkWaveDrawSetDlg settings(this, m_model.drawSet);
    // The dialog edits its own copy, so the model changes on IDOK alone. Unlike the waveform
    // index, these settings stay in the model after the graph closes.
    if (settings.DoModal() == IDOK) {
        m_model.drawSet = settings.GetSettings();
        Refresh(false);
    }
}

CNewmarkResultGraphDlg::CNewmarkResultGraphDlg(CWnd* parent, CNewmarkCommon& model,
                                               std::vector<ResultQuantity> quantities)
    : CNewmarkGraphDlg(parent, "計算結果グラフ確認", model), m_quantities(std::move(quantities)) {
    SetLayout(ui::Column{
        ui::Row{"現在採用されているデータ ：", m_waves, ui::Stretch{}},
        ui::Group{"表示項目 / 表示方法", ui::Row{"表示項目", m_quantity, m_chart.WindowChoice(), ui::Stretch{}}},
        m_chart.Figure(),
        ui::Row{m_chart.CopyButton(), ui::Stretch{}, OkButton("閉じる")},
    });
    std::vector<std::string> names;
    for (const ResultQuantity& quantity : m_quantities) {
        names.push_back(quantity.name);
    }
    m_quantity.SetItems(names);
    m_quantity.OnChange([this] { Refresh(true); });
}

void CNewmarkResultGraphDlg::OnInitDialog() {
    m_quantity.SetValue(0);
    CNewmarkGraphDlg::OnInitDialog();
}

void CNewmarkResultGraphDlg::Refresh(bool reset) {
    // A negative choice turns into a huge unsigned index, so the one range test below covers it as
    // well as an empty list of quantities.
    const auto index = static_cast<std::size_t>(m_quantity.GetValue());
    const DatNewmarkArray* steps = m_model.GetCurrentResult();
    if (index >= m_quantities.size()) {
        return;
    }
    const bool given = m_model.drawSet.xMode == DrawNewmarkSet::AxisMode::Fixed;
    const int timePart = m_model.WhatNM() == kCircularKind ? kCircularTimePart : kCompositeTimePart;
    // With no result the chart is built from an empty array rather than through a null pointer.
    // The pitch is passed on in Fixed mode; otherwise 0.0 takes its place.
    TimeChartContent content =
        ResultChart(steps != nullptr ? *steps : DatNewmarkArray{}, m_quantities[index],
                    m_model.GetContData(timePart).GetTimeSpan(), given ? m_model.drawSet.xPitch : 0.0);
    if (reset) {
        m_chart.SetContent(std::move(content));
    } else {
        m_chart.UpdateContent([&](TimeChartContent& shown) { shown = std::move(content); });
    }
}
