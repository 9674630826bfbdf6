/*
 * Draws series over time as lines, bars and hatched areas, and runs that drawing as a dialog
 * figure with zoom, drag and copy. DrawTimeChart paints through a ChartFrame, which turns times
 * and values into pixels, for the screen and for Picture alike. CTimeChart keeps the content, and
 * ShownTime works out the window at each call from the content, the radio choice and the scroll
 * position, so a change needs only a repaint. OnMouse builds the same frame to turn a pixel back
 * into a time. Points must be in ascending time, as they are found by binary search.
 */
#include "common/figure/time_chart.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/drawing/image.h"

namespace {

constexpr COLORREF kGround = RGB(0xFF, 0xFF, 0xE0);
constexpr COLORREF kAxisColor = RGB(0x80, 0x80, 0x00);
constexpr COLORREF kGridColor = RGB(0xA0, 0xA0, 0xA0);
constexpr COLORREF kMarkColor = RGB(0xFF, 0x00, 0x00);
constexpr CFont kLabelFont{.height = 12.0, .face = ui::FontFace::Mincho};

// Room around the plot for the value labels on the left, the title above and the time labels below.
constexpr double kLeftRoom = 56.0;
constexpr double kTopRoom = 28.0;
constexpr double kRightRoom = 16.0;
constexpr double kBottomRoom = 36.0;

/// Allows for the last bits of a sum of steps.
constexpr double kStepTolerance = 1e-9;
/// A window and a step that would give more grid lines than this draw none: they could not be told apart.
constexpr int kMostGridLines = 1000;
/// Beyond this many points per pixel column a line is drawn as the range of each column.
constexpr int kMostPointsPerColumn = 4;

/// The multiples of a step within a window, from the first at or above its minimum.
std::vector<double> GridValues(double min, double max, double pitch) {
    std::vector<double> values;
    // The negated comparison refuses a NaN step along with zero and negative ones. A window from 0
    // to 10 by 0.001 would take 10000 lines and gets none.
    if (!(pitch > 0.0) || !std::isfinite(min) || !std::isfinite(max) || (max - min) / pitch > kMostGridLines) {
        return values;
    }
    // Each value is a whole count times the step, so rounding does not add up along the axis. The
    // tolerance keeps a line at the very edge: a quotient of 3.0000000001 still starts at 3, not
    // at 4.
    for (double k = std::ceil(min / pitch - kStepTolerance); k * pitch < max + kStepTolerance; k += 1.0) {
        const double value = k * pitch;
        // A minimum of 0 starts the count at ceil(-1e-9), a negative zero that would print as
        // "-0". DrawGrid also finds the zero line by comparing with exactly 0.0.
        values.push_back(std::abs(value) < kStepTolerance ? 0.0 : value);
    }
    return values;
}

CString Label(double value, int decimals) {
    // A negative precision counts as none in printf and would give six decimals.
    return Format("%.*f", std::max(decimals, 0), value);
}

int TimeDecimals(double pitch) {
    return pitch >= 1.0 - kStepTolerance ? 0 : 1;
}

/// The first point at or after a time.
std::size_t FirstFrom(const std::vector<Point2D>& points, double time) {
    // Gives points.size() when all points are earlier, so a caller must check the result before
    // indexing with it.
    return static_cast<std::size_t>(
        std::lower_bound(points.begin(), points.end(), time, [](const Point2D& p, double t) { return p.x < t; }) -
        points.begin());
}

/// The level that the series' value is held against, or not set.
double LevelAt(const TimeChartContent& content, const ChartExceedance& hatch, double time) {
    if (hatch.levelSeries < 0) {
        return hatch.level;
    }
    if (static_cast<std::size_t>(hatch.levelSeries) >= content.series.size()) {
        return kNotSet;
    }
    return content.series[static_cast<std::size_t>(hatch.levelSeries)].ValueAt(time);
}

/// The level that bounds the hatch at a value, or not set where the value does not go beyond the level.
double ExceededLevel(ChartExceedance::Side side, double value, double level) {
    switch (side) {
        case ChartExceedance::Side::Above: return value > level ? level : kNotSet;
        case ChartExceedance::Side::Below: return value < level ? level : kNotSet;
        case ChartExceedance::Side::Outside: break;
    }
    // The sign of the level does not matter here: with a level of 5 or -5, a value of 7 is bounded
    // by 5, -7 by -5, and 3 is not hatched.
    const double magnitude = std::abs(level);
    if (value > magnitude) {
        return magnitude;
    }
    return value < -magnitude ? -magnitude : kNotSet;
}

void DrawGrid(CDC& dc, const ChartFrame& frame, const TimeChartContent& content, const ChartAxis& shown) {
    const CRect& plot = frame.Plot();
    for (const double value : GridValues(content.y.min, content.y.max, content.y.pitch)) {
        const auto tools = dc.Select(value == 0.0 ? CPen::Solid(kAxisColor) : CPen::Dotted(kGridColor));
        dc.Line({plot.left, frame.Y(value)}, {plot.right, frame.Y(value)});
    }
    const auto tools = dc.Select(CPen::Dotted(kGridColor));
    for (const double time : GridValues(shown.min, shown.max, shown.pitch)) {
        dc.Line({frame.X(time), plot.top}, {frame.X(time), plot.bottom});
    }
}

void DrawAxes(CDC& dc, const ChartFrame& frame, const ChartAxis& y) {
    const CRect& plot = frame.Plot();
    const auto tools = dc.Select(CPen::Solid(kAxisColor));
    dc.Line({plot.left, plot.top}, {plot.left, plot.bottom});
    // The time axis lies at zero where the Y range holds it, otherwise along the bottom edge.
    const double base = y.min <= 0.0 && 0.0 <= y.max ? frame.Y(0.0) : plot.bottom;
    dc.Line({plot.left, base}, {plot.right, base});
}

void DrawLabels(CDC& dc, const ChartFrame& frame, const TimeChartContent& content, const ChartAxis& shown) {
    const CRect& plot = frame.Plot();
    const auto tools = dc.Select(kLabelFont);
    const CSize digit = dc.GetTextExtent("0");
    if (content.showYValues) {
        // With an exponent of 3 a grid value of 2000 is labelled 2, and the factor goes in front
        // of the title.
        const double scale = std::pow(10.0, content.y.exponent);
        for (const double value : GridValues(content.y.min, content.y.max, content.y.pitch)) {
            dc.TextOut({plot.left - 2.0, frame.Y(value)}, Label(value / scale, content.y.decimals),
                       {ui::HAlign::Right, ui::VAlign::Middle});
        }
        const CString factor = content.y.exponent != 0 ? Format("(x 10^%d) ", content.y.exponent) : CString();
        dc.TextOut({plot.left - 6.0 * digit.cx, plot.top - 1.5 * digit.cy - 2.0}, factor + content.yTitle);
    }
    if (content.showTimeValues) {
        for (const double time : GridValues(shown.min, shown.max, shown.pitch)) {
            // A grid time on the window's start gets no label: 0 to 10 by 2 is labelled from 2 on.
            if (time > shown.min + kStepTolerance) {
                dc.TextOut({frame.X(time), plot.bottom + 2.0}, Label(time, TimeDecimals(shown.pitch)),
                           {ui::HAlign::Center, ui::VAlign::Top});
            }
        }
        dc.TextOut({plot.CenterPoint().x, plot.bottom + digit.cy + 3.0}, content.timeTitle,
                   {ui::HAlign::Center, ui::VAlign::Top});
    }
}

void DrawHatch(CDC& dc, const ChartFrame& frame, const TimeChartContent& content, const ChartExceedance& hatch) {
    if (hatch.series < 0 || static_cast<std::size_t>(hatch.series) >= content.series.size()) {
        return;
    }
    const ChartSeries& series = content.series[static_cast<std::size_t>(hatch.series)];
    const CRect& plot = frame.Plot();
    const auto tools = dc.Select(CPen::Solid(hatch.color));
    // Every second column, so that what lies under the hatch stays visible.
    for (double x = plot.left + 1.0; x < plot.right; x += 2.0) {
        // The hatch is sampled by pixel column, not by point, so the series and its level may have
        // their points at different times.
        const double time = frame.TimeAt(x);
        const double value = series.ValueAt(time);
        const double level = LevelAt(content, hatch, time);
        if (!AllSet(value, level)) {
            continue;
        }
        const double bound = ExceededLevel(hatch.side, value, level);
        if (isvalids(bound)) {
            dc.Line({x, frame.Y(value)}, {x, frame.Y(bound)});
        }
    }
}

/// A line through the points in the window; where they crowd, the range of the values in each pixel column.
void DrawLine(CDC& dc, const ChartFrame& frame, const ChartSeries& series, const ChartAxis& shown) {
    const auto& points = series.points;
    // One point on either side of the window is taken along, so that the line runs on to the
    // plot's edges instead of stopping at the last point inside. The clip set by DrawTimeChart
    // cuts off the rest.
    const std::size_t first = FirstFrom(points, shown.min);
    const std::size_t end = std::min(FirstFrom(points, shown.max) + 1, points.size());
    const std::size_t from = first > 0 ? first - 1 : 0;
    if (from >= end) {
        return;
    }
    const CRect& plot = frame.Plot();
    // A plot 500 pixels wide turns to column ranges above 2000 points.
    const bool crowded = static_cast<double>(end - from) > kMostPointsPerColumn * std::max(plot.Width(), 1.0);
    std::vector<CPoint> run;
    // Ends the current stretch of line. Calling it at a gap keeps the points on both sides from
    // being joined; a lone point draws nothing.
    const auto flush = [&] {
        if (run.size() > 1) {
            dc.Polyline(run);
        }
        run.clear();
    };
    const auto tools = dc.Select(CPen::Solid(series.color, series.width));
    if (!crowded) {
        for (std::size_t i = from; i < end; ++i) {
            if (!isvalids(points[i].y)) {
                flush();
                continue;
            }
            run.push_back({frame.X(points[i].x), frame.Y(points[i].y)});
        }
        flush();
        return;
    }
    std::size_t i = from;
    while (i < end) {
        // Points that share a whole pixel column become one vertical stroke: values 3, 8 and 5 in
        // column 120 give (120, Y(3)) and (120, Y(8)). Peaks survive this, which skipping points
        // would not ensure.
        const double column = std::floor(frame.X(points[i].x));
        double low = points[i].y;
        double high = points[i].y;
        bool gap = !isvalids(points[i].y);
        for (++i; i < end && std::floor(frame.X(points[i].x)) == column; ++i) {
            gap = gap || !isvalids(points[i].y);
            low = std::min(low, points[i].y);
            high = std::max(high, points[i].y);
        }
        // One unset value drops its whole column and breaks the line there; low and high are not
        // used in that case.
        if (gap) {
            flush();
            continue;
        }
        run.push_back({column, frame.Y(low)});
        run.push_back({column, frame.Y(high)});
    }
    flush();
}

void DrawBars(CDC& dc, const ChartFrame& frame, const ChartSeries& series, const ChartAxis& shown, double base) {
    const auto& points = series.points;
    const auto tools = dc.Select(CPen::Solid(series.color), CBrush{series.color});
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double start = points[i].x;
        // Points at 0, 10 and 20 give bars 10 wide, the last from 20 to 30. A single point has no
        // width of its own and gets the one pixel below.
        const double width = i + 1 < points.size() ? points[i + 1].x - start : i > 0 ? start - points[i - 1].x : 0.0;
        if (!isvalids(points[i].y) || start + width < shown.min || start > shown.max) {
            continue;
        }
        const double left = frame.X(start);
        const double right = std::max(frame.X(start + width), left + 1.0);
        // A value under the base puts the top edge below the bottom one, hence the normalizing.
        dc.Rectangle(CRect{left, frame.Y(points[i].y), right, frame.Y(base)}.Normalized());
    }
}

void DrawMark(CDC& dc, const ChartFrame& frame, const TimeChartContent& content, double time) {
    const CRect& plot = frame.Plot();
    const double x = frame.X(time);
    if (x < plot.left || x > plot.right) {
        return;
    }
    const auto tools = dc.Select(CPen::Solid(kMarkColor), CBrush{kMarkColor});
    dc.Line({x, plot.top}, {x, plot.bottom});
    for (const ChartSeries& series : content.series) {
        const double value = series.ValueAt(time);
        // Bars get no dot, nor does a line at a gap or outside its points.
        if (series.style == ChartSeries::Style::Line && isvalids(value)) {
            dc.Circle({x, frame.Y(value)}, 3.0);
        }
    }
}

}  // namespace

double ChartSeries::ValueAt(double time) const {
    const std::size_t next = FirstFrom(points, time);
    // The size check comes first, so front() is not reached for an empty series.
    if (next >= points.size() || points.empty() || time < points.front().x) {
        return kNotSet;
    }
    const Point2D& after = points[next];
    // A time that hits a point takes its value as it is, even next to a gap.
    if (after.x == time || next == 0) {
        return after.y;
    }
    const Point2D& before = points[next - 1];
    if (!AllSet(before.y, after.y)) {
        return kNotSet;
    }
    // Between (0, 2) and (10, 6) the time 2.5 gives 3. The divisor is above zero, as the time lies
    // strictly between the two points.
    return before.y + (after.y - before.y) * (time - before.x) / (after.x - before.x);
}

// The plot is kept at least one pixel wide and high, however small the area, so that TimeAt can
// divide by its width. An area of 560 by 300 at the origin gives a plot from 56 to 544 across and
// 28 to 264 down.
ChartFrame::ChartFrame(const CRect& area, const ChartAxis& time, const ChartAxis& y)
    : m_plot{area.left + kLeftRoom, area.top + kTopRoom, std::max(area.right - kRightRoom, area.left + kLeftRoom + 1),
             std::max(area.bottom - kBottomRoom, area.top + kTopRoom + 1)},
      m_time(time),
      m_y(y) {}

double ChartFrame::X(double time) const {
    // Not clamped: a time outside the window lands outside the plot, and DrawMark relies on that
    // to skip its mark.
    return m_plot.left + m_plot.Width() * (time - m_time.min) / m_time.Span();
}

double ChartFrame::Y(double value) const {
    // Pixels count downwards, so the value is taken off the bottom: in a plot from 28 to 264 with
    // an axis of 0 to 10, the value 5 lies at 146.
    return m_plot.bottom - m_plot.Height() * (value - m_y.min) / m_y.Span();
}

double ChartFrame::TimeAt(double x) const {
    // With a plot from 56 to 544 and a window of 0 to 100, pixel 300 gives 50, and pixel 20, left
    // of the plot, gives 0.
    const double share = std::clamp((x - m_plot.left) / m_plot.Width(), 0.0, 1.0);
    return m_time.min + share * m_time.Span();
}

// Later steps cover earlier ones: the ground must come first, bars lie under the hatches, lines
// and levels over them, then the mark, and the axes on top.
void DrawTimeChart(CDC& dc, const CRect& area, const TimeChartContent& content, const ChartAxis& shown) {
    const ChartFrame frame(area, shown, content.y);
    const auto ground = dc.Select(CPen::Solid(kGround), CBrush{kGround});
    dc.Rectangle(CRect{area.left + 2, area.top + 4, area.right - 2, area.bottom - 4});
    DrawGrid(dc, frame, content, shown);
    DrawLabels(dc, frame, content, shown);
    {
        const auto clip = dc.Select();
        // Needed because values beyond the Y range, and the extra points that DrawLine takes, map
        // to pixels outside the plot.
        dc.IntersectClipRect(frame.Plot());
        // Bars stand on zero, or on the nearest end of the axis: for 2 to 10 the base is 2, for
        // -10 to -2 it is -2.
        const double base = std::clamp(0.0, content.y.min, content.y.max);
        for (const ChartSeries& series : content.series) {
            if (series.style == ChartSeries::Style::Bars) {
                DrawBars(dc, frame, series, shown, base);
            }
        }
        for (const ChartExceedance& hatch : content.hatches) {
            DrawHatch(dc, frame, content, hatch);
        }
        for (const ChartSeries& series : content.series) {
            if (series.style == ChartSeries::Style::Line) {
                DrawLine(dc, frame, series, shown);
            }
        }
        for (const ChartLevel& level : content.levels) {
            const auto pen = dc.Select(CPen::Solid(level.color));
            dc.Line({frame.Plot().left, frame.Y(level.value)}, {frame.Plot().right, frame.Y(level.value)});
        }
        if (content.mark) {
            DrawMark(dc, frame, content, *content.mark);
        }
    }
    DrawAxes(dc, frame, content.y);
}

CTimeChart::CTimeChart(ui::CanvasOptions options) : m_canvas(options) {
    // The handlers keep `this`, so the chart must stay at one address while its controls can call
    // them.
    m_canvas.OnPaint([this](CDC& dc, const CRect& area) { DrawTimeChart(dc, area, m_content, ShownTime()); });
    m_canvas.OnMouseDown([this](const ui::CanvasMouse& mouse) { OnMouse(mouse); });
    m_canvas.OnMouseMove([this](const ui::CanvasMouse& mouse) { OnMouse(mouse); });
    m_scroll.SetRange(100 - kTimeChartZoomPage, kTimeChartZoomPage);
    m_scroll.SetLineStep(5);
    m_scroll.OnScroll([this] { OnScroll(); });
    m_scroll.ShowWindow(false);
    m_window.SetValue(0);
    m_window.OnChange([this] { OnWindowChange(); });
    m_copy.OnClick([this] { CopyPicture(); });
}

void CTimeChart::SetContent(TimeChartContent content) {
    m_content = std::move(content);
    SetZoomed(false);
}

void CTimeChart::UpdateContent(const std::function<void(TimeChartContent&)>& change) {
    change(m_content);
    // Leaves the radio choice and the scroll position alone, unlike SetContent, which goes back to
    // the whole time.
    OnScroll();
}

void CTimeChart::SetMark(std::optional<double> time) {
    m_content.mark = time;
    m_canvas.Invalidate();
}

void CTimeChart::OnDrag(std::function<void(double time)> handler) {
    m_onDrag = std::move(handler);
}

ChartAxis CTimeChart::WholeTime() const {
    return WithGiven(m_content.time, m_content.givenTime, false);
}

ChartAxis ZoomedTime(const ChartAxis& whole, int scrollPos, bool keepPitch) {
    // For a whole of 0 to 200 the span is 20; position 45 of 90 starts it at 180 * 45 / 90 = 90,
    // so 90 to 110 is shown.
    const double span = (whole.max - whole.min) * kTimeChartZoomPage / 100.0;
    const int last = 100 - kTimeChartZoomPage;
    ChartAxis shown = whole;
    shown.min = whole.min + (whole.max - whole.min - span) * std::clamp(scrollPos, 0, last) / last;
    shown.max = shown.min + span;
    if (!keepPitch) {
        shown.pitch = TimePitch(span);
    }
    return shown;
}

ChartAxis CTimeChart::ShownTime() const {
    const ChartAxis whole = WholeTime();
    // A usable step from the user is kept when zoomed; otherwise the step is chosen anew for the
    // shorter span.
    return IsZoomed() ? ZoomedTime(whole, m_scroll.GetPos(), m_content.givenTime.IsUsable()) : whole;
}

void CTimeChart::SetZoomed(bool zoomed) {
    m_window.SetValue(zoomed ? 1 : 0);
    OnWindowChange();
}

void CTimeChart::OnWindowChange() {
    m_scroll.ShowWindow(IsZoomed());
    // Each change of the choice starts again from the beginning of the time range.
    m_scroll.SetPos(0);
    OnScroll();
}

void CTimeChart::OnScroll() {
    // The position is not stored here: painting reads it from the scroll bar through ShownTime.
    m_canvas.Invalidate();
}

void CTimeChart::OnMouse(const ui::CanvasMouse& mouse) {
    if (mouse.button != ui::CanvasMouse::Button::Left || !m_onDrag) {
        return;
    }
    // Must take the same window and axis as the painting, or the reported time would not be the
    // one under the mouse.
    const ChartFrame frame(m_canvas.GetClientRect(), ShownTime(), m_content.y);
    const CRect& plot = frame.Plot();
    // Only the height is checked; a drag past the left or right edge reports the window's first or
    // last time.
    if (mouse.point.y < plot.top || mouse.point.y > plot.bottom) {
        return;
    }
    ui::Call(m_onDrag, frame.TimeAt(mouse.point.x));
}

ui::Image CTimeChart::Picture() const {
    const CRect area = m_canvas.GetClientRect();
    // At least one pixel each way, even for a figure without an extent.
    ui::Image picture(std::max(static_cast<int>(area.Width()), 1), std::max(static_cast<int>(area.Height()), 1));
    DrawTimeChart(picture.GetDC(), {0, 0, area.Width(), area.Height()}, m_content, ShownTime());
    return picture;
}

void CTimeChart::CopyPicture() const {
    SetClipboardPicture(Picture());
}

ui::Item CTimeChart::Figure() {
    return ui::Column{m_canvas, m_scroll};
}
