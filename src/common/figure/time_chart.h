#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/figure/chart_axis.h"
#include "platform/base/color.h"
#include "platform/base/coordinates.h"
#include "platform/base/point_2d.h"
#include "platform/base/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/scroll_bar.h"
#include "platform/ui/layout.h"

class CDC;

namespace ui {
class Image;
}

/// One series of a time chart: a line, or bars such as a rainfall that each cover the time from their point to the
/// next one (the last one as wide as the one before it).
struct ChartSeries {
    enum class Style { Line, Bars };

    std::vector<Point2D> points;  ///< (time, value) in time order; a value that is not set leaves a gap in a line
    COLORREF color = kBlack;
    Style style = Style::Line;
    double width = 1.0;  ///< of a line, in pixels

    /// The value at a time, straight between points; not set outside the points or next to a gap.
    double ValueAt(double time) const;
};

/// The area between a series and a level, hatched with vertical lines where the series goes beyond the level.
struct ChartExceedance {
    enum class Side {
        Above,    ///< the series is greater than the level
        Below,    ///< the series is less than the level
        Outside,  ///< the series is beyond the level's magnitude on its own side of zero
    };

    int series = 0;
    Side side = Side::Outside;
    double level = 0.0;    ///< a level that stays, used while `levelSeries` is negative
    int levelSeries = -1;  ///< a series that gives the level over time; nothing is hatched where it is not set
    COLORREF color = RGB(0xFF, 0xFF, 0x40);
};

/// A horizontal line across a chart at a value.
struct ChartLevel {
    double value = 0.0;
    COLORREF color = kBlack;
};

/// What a time chart shows. Values are in the units of the series; the Y axis divides its labels, never the series.
struct TimeChartContent {
    std::vector<ChartSeries> series;
    std::vector<ChartExceedance> hatches;
    std::vector<ChartLevel> levels;
    ChartAxis y;
    ChartAxis time = TimeAxis(kNotSet, kNotSet);  ///< the whole time range; a zoomed chart shows a tenth of it
    GivenAxis givenTime;  ///< the user's end and step of the time axis, where usable, in place of `time`'s
    CString yTitle;
    CString timeTitle = "時間 (sec)";
    bool showYValues = true;
    bool showTimeValues = true;
    /// A time marked by a red line, with a dot on each line series.
    std::optional<double> mark;
};

/// Where the plot of a chart lies in its area, and the pixel of a time and a value.
class ChartFrame {
public:
    /// The plot leaves room for the labels on the left, the title above and the time labels below.
    ChartFrame(const CRect& area, const ChartAxis& time, const ChartAxis& y);

    const CRect& Plot() const { return m_plot; }
    double X(double time) const;
    /// `value` is in the units of the series; the axis's exponent does not enter.
    double Y(double value) const;
    /// The time at a pixel's column, kept within the window.
    double TimeAt(double x) const;

private:
    CRect m_plot;
    ChartAxis m_time;
    ChartAxis m_y;
};

/// Draws a chart into `area`, showing the time window of `shown` with its grid step.
void DrawTimeChart(CDC& dc, const CRect& area, const TimeChartContent& content, const ChartAxis& shown);

/// The zoomed window of a chart, in percent of its whole time: the position of its scroll bar runs from 0 to
/// 100 - kTimeChartZoomPage.
inline constexpr int kTimeChartZoomPage = 10;
/// The window of `whole` that a zoomed chart shows at scroll position `scrollPos`: a tenth of it, from its start at 0
/// to its end at the last position. Its grid step follows `TimePitch`, or stays `whole`'s when `keepPitch`.
ChartAxis ZoomedTime(const ChartAxis& whole, int scrollPos, bool keepPitch);

/// A time chart in a dialog: the figure with a scroll bar under it, the choice of the whole time or a zoomed tenth of
/// it ("全体を表示", "拡大表示") and a button that puts the picture on the clipboard ("画像データとしてコピー"). A
/// press or a drag of the left button over the plot reports the time under the mouse.
class CTimeChart {
public:
    explicit CTimeChart(ui::CanvasOptions options = {.width = 560, .height = 300});
    CTimeChart(const CTimeChart&) = delete;
    CTimeChart& operator=(const CTimeChart&) = delete;

    /// Shows new content, the whole of its time range.
    void SetContent(TimeChartContent content);
    /// Shows changed content in the same time window: a new mark, colours or settings.
    void UpdateContent(const std::function<void(TimeChartContent&)>& change);
    const TimeChartContent& GetContent() const { return m_content; }
    void SetMark(std::optional<double> time);
    void OnDrag(std::function<void(double time)> handler);

    /// The whole time range: the content's, or the user's end and step where they are usable.
    ChartAxis WholeTime() const;
    /// The time window now shown, with its grid step.
    ChartAxis ShownTime() const;
    bool IsZoomed() const { return m_window.GetValue() == 1; }
    void SetZoomed(bool zoomed);

    /// The picture as the copy button puts it on the clipboard, as large as the figure.
    ui::Image Picture() const;

    /// The figure and its scroll bar, one below the other.
    ui::Item Figure();
    ui::RadioGroup& WindowChoice() { return m_window; }
    ui::Button& CopyButton() { return m_copy; }
    ui::Canvas& Canvas() { return m_canvas; }
    ui::ScrollBar& ScrollBar() { return m_scroll; }

private:
    void OnWindowChange();
    void OnScroll();
    void OnMouse(const ui::CanvasMouse& mouse);
    void CopyPicture() const;

    TimeChartContent m_content;
    std::function<void(double)> m_onDrag;

    ui::Canvas m_canvas;
    ui::ScrollBar m_scroll;
    ui::RadioGroup m_window{"全体を表示", "拡大表示"};
    ui::Button m_copy{"画像データとしてコピー"};
};
