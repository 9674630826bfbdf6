/*
 * Draws the two curves of a characteristic side by side, on linear or logarithmic axes. For each
 * painting, Axes splits the curve's caption into its two quantities and has CurveAxis::Fit choose
 * range and ticks from the points; DrawCurve then places each point by CurveAxis::Share. Ranges
 * and ticks are held in the axis's own measure, log10 on a log axis, whereas Share takes the plain
 * value. The dialog owns the graph, passes its mode buttons on to it and repaints the canvas after
 * a change.
 */
#include "seepage/library/huhowa_graph.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/drawing/dc.h"
#include "seepage/library/huhowa_dlg.h"

namespace {

constexpr COLORREF kFirstColor = RGB(0, 70, 200);
constexpr COLORREF kGridColor = RGB(210, 210, 210);
/// Pixels kept free around a plot for its tick labels and its axis names.
constexpr double kMarginLeft = 64.0, kMarginBottom = 40.0, kMarginTop = 28.0, kMarginRight = 16.0;

/// A round step that divides the span into about five parts.
double RoundStep(double span) {
    const double raw = span / 5.0;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= factor * decade * 1.0000001) {
            return factor * decade;
        }
    }
    return 10.0 * decade;
}

// Compares the text; two plain char pointers would compare as addresses.
bool IsKr(const char* quantity) {
    return std::string_view(quantity) == "Kr";
}
bool IsPsi(const char* quantity) {
    return std::string_view(quantity) == "ψ";
}

}  // namespace

// Kr from 0.003 to 0.7 on a log axis gives logs -2.52 and -0.15, hence the range -3 to 0 with four
// ticks. θ from 0.12 to 0.43 on a linear axis gives step 0.1 and the range 0.1 to 0.5. Without a
// usable value a default range stands in.
CurveAxis CurveAxis::Fit(const std::vector<double>& values, bool log, bool magnitude) {
    CurveAxis axis{.log = log, .magnitude = magnitude};
    std::vector<double> measures;
    for (const double value : values) {
        const double shown = magnitude ? -value : value;
        if (!log) {
            measures.push_back(shown);
        } else if (shown > 0.0) {
            measures.push_back(std::log10(shown));
        }
    }
    if (measures.empty()) {
        measures = log ? std::vector{-1.0, 0.0} : std::vector{0.0, 1.0};
    }
    const auto [low, high] = std::ranges::minmax(measures);
    if (log) {
        axis.low = std::floor(low);
        // At least one decade wide, since Share divides by high - low: a lone value of 1 gives 0
        // to 1.
        axis.high = std::max(std::ceil(high), axis.low + 1.0);
        for (double decade = axis.low; decade <= axis.high + 1e-9; decade += 1.0) {
            axis.ticks.push_back(decade);
        }
        return axis;
    }
    const double span = high > low ? high - low : std::max(std::abs(high), 1.0);
    const double step = RoundStep(span);
    // The small shifts absorb rounding: 0.3 / 0.1 comes out just below 3, and a bare floor would
    // start the axis a whole step too low.
    axis.low = std::floor(low / step + 1e-9) * step;
    axis.high = std::max(std::ceil(high / step - 1e-9) * step, axis.low + step);
    // The margin keeps the last tick when repeated addition overshoots slightly. A sum that misses
    // 0 by rounding is set to 0, so that its label carries no stray minus sign.
    for (double tick = axis.low; tick <= axis.high + step * 1e-6; tick += step) {
        axis.ticks.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    }
    return axis;
}

// Must measure a value as Fit does. On an axis from -3 to 0, a Kr of 0.01 has log -2 and lies at
// 1/3. Values outside the range are not clamped.
std::optional<double> CurveAxis::Share(double value) const {
    double measure = magnitude ? -value : value;
    if (log) {
        if (measure <= 0.0) {
            return std::nullopt;
        }
        measure = std::log10(measure);
    }
    return (measure - low) / (high - low);
}

// The tick is in the axis's measure: -2 reads "1e-2" on a log axis. Elsewhere the step sets the
// decimals: 0.02 gives 2, and 20 gives 0.
CString CurveAxis::Label(double tick) const {
    if (log) {
        return Format("1e%+d", static_cast<int>(std::lround(tick)));
    }
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
    return FormatFixed(tick, decimals);
}

// The clamp keeps kind × 2 + tab within curves 0 to 3.
void CHuhowaGraph::SetData(const CSeepageProp& prop, int kind) {
    m_prop = prop;
    m_kind = std::clamp(kind, 0, 1);
}

std::pair<CurveAxis, CurveAxis> CHuhowaGraph::Axes(int tab) const {
    const std::vector<CDPoint>& curve = m_prop.curves.at(static_cast<size_t>(m_kind * 2 + tab));
    const CString caption = CurveCaptions(m_kind)[static_cast<size_t>(tab)];
    const auto dash = caption.find('-');
    const CString first = caption.substr(0, dash), second = caption.substr(dash + 1);
    std::vector<double> xs, ys;
    for (const CDPoint& point : curve) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    const bool log = m_mode == AxisMode::Log;
    const auto axisOf = [log](const std::vector<double>& values, const CString& quantity) {
        // θ stays linear in both modes. ψ is negated only on decades, so the real mode shows its
        // plain sign.
        const bool onDecades = log && (IsKr(quantity.c_str()) || IsPsi(quantity.c_str()));
        return CurveAxis::Fit(values, onDecades, onDecades && IsPsi(quantity.c_str()));
    };
    return {axisOf(xs, first), axisOf(ys, second)};
}

void CHuhowaGraph::Draw(CDC& dc, const CRect& area) const {
    dc.FillSolidRect(area, kWhite);
    const double half = area.Width() / 2.0;
    for (int tab = 0; tab < 2; ++tab) {
        const double left = area.left + half * tab;
        const CRect plot(left + kMarginLeft, area.top + kMarginTop, left + half - kMarginRight,
                         area.bottom - kMarginBottom);
        // The margins are fixed, so a small window can leave no room for a plot; such a plot is
        // skipped.
        if (plot.Width() > 20.0 && plot.Height() > 20.0) {
            DrawCurve(dc, plot, tab);
        }
    }
}

void CHuhowaGraph::DrawCurve(CDC& dc, const CRect& plot, int tab) const {
    const auto [xAxis, yAxis] = Axes(tab);
    // Shares grow upwards and pixels downwards, hence the subtraction from the bottom.
    const auto at = [&plot](double shareX, double shareY) {
        return CPoint{plot.left + shareX * plot.Width(), plot.bottom - shareY * plot.Height()};
    };
    const CFont font{.height = 12.0};
    const auto scope = dc.Select(CPen::Solid(kGridColor), font);
    dc.SetTextColor(kBlack);
    for (const double tick : xAxis.ticks) {
        // Ticks are already in the axis's measure; Share would take their logarithm a second time.
        const double share = (tick - xAxis.low) / (xAxis.high - xAxis.low);
        dc.Line(at(share, 0.0), at(share, 1.0));
        dc.TextOut(at(share, 0.0) + CSize{0.0, 4.0}, xAxis.Label(tick), {ui::HAlign::Center, ui::VAlign::Top});
    }
    for (const double tick : yAxis.ticks) {
        const double share = (tick - yAxis.low) / (yAxis.high - yAxis.low);
        dc.Line(at(0.0, share), at(1.0, share));
        dc.TextOut(at(0.0, share) - CSize{4.0, 0.0}, yAxis.Label(tick), {ui::HAlign::Right, ui::VAlign::Middle});
    }
    dc.SelectObject(CPen::Solid(kBlack));
    dc.SelectObject(CBrush::Null());
    dc.Rectangle(plot);

    const CString caption = CurveCaptions(m_kind)[static_cast<size_t>(tab)];
    const auto dash = caption.find('-');
    const auto name = [](const CString& quantity, const CurveAxis& axis) {
        return axis.magnitude ? "-" + quantity + " (m)" : IsPsi(quantity.c_str()) ? quantity + " (m)" : quantity;
    };
    dc.TextOut(CPoint{plot.CenterPoint().x, plot.bottom + 20.0}, name(caption.substr(0, dash), xAxis),
               {ui::HAlign::Center, ui::VAlign::Top});
    dc.TextOut(CPoint{plot.left, plot.top - 6.0}, name(caption.substr(dash + 1), yAxis),
               {ui::HAlign::Center, ui::VAlign::Bottom});
    dc.TextOut(CPoint{plot.right, plot.top - 6.0}, caption, {ui::HAlign::Right, ui::VAlign::Bottom});

    std::vector<CDPoint> curve = m_prop.curves.at(static_cast<size_t>(m_kind * 2 + tab));
    // Sorts a copy by the first quantity, so that the line does not run back and forth when the
    // rows were typed out of order.
    std::ranges::sort(curve, {}, &CDPoint::x);
    std::vector<CPoint> line;
    dc.SelectObject(CPen::Solid(kFirstColor, 2.0));
    dc.SelectObject(CBrush{kFirstColor});
    for (const CDPoint& point : curve) {
        const auto x = xAxis.Share(point.x);
        const auto y = yAxis.Share(point.y);
        // A point that a log axis cannot show is left out, and the line joins its neighbours
        // directly.
        if (x && y) {
            line.push_back(at(*x, *y));
            dc.Circle(line.back(), 2.5);
        }
    }
    // Clipping starts after the circles, so that a mark on the plot's edge is drawn whole.
    dc.IntersectClipRect(plot);
    dc.Polyline(line);
}

CZepHuhowaGraphDlg::CZepHuhowaGraphDlg(CWnd* parent, const CSeepageProp& prop)
    : CDialog(parent, "不飽和浸透特性グラフ") {
    m_graph.SetData(prop, prop.curveKind);
    SetLayout(ui::Column{
        ui::Row{m_mode[0], m_mode[1], ui::Stretch{}},
        m_frame,
        ui::Row{ui::Stretch{}, CancelButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::MovesOn, .escape = ui::EscapeKey::Cancels});
    // The callbacks use m_graph directly, so a change of mode needs just SetAxisMode and a
    // repaint.
    m_frame.OnPaint([this](CDC& dc, const CRect& area) { m_graph.Draw(dc, area); });
    m_mode.OnChange([this] {
        m_graph.SetAxisMode(m_mode.GetValue() == 0 ? CHuhowaGraph::AxisMode::Real : CHuhowaGraph::AxisMode::Log);
        m_frame.Invalidate();
    });
    SetResizable();
}

// Sets button and graph together, so that they agree when the dialog opens.
void CZepHuhowaGraphDlg::OnInitDialog() {
    m_mode.SetValue(0);
    m_graph.SetAxisMode(CHuhowaGraph::AxisMode::Real);
}
