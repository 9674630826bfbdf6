#pragma once

#include <optional>
#include <vector>

#include "common/figure/time_chart.h"
#include "platform/base/coordinates.h"

class CDC;
class CZepseDriver;
struct DrawZepseSet;

/// One output time of a seepage run as the calculation page lists it: the time of its result record, the accepted
/// circle of the repeated arcs and the Fs of the condition shown.
struct ZepTimeRow {
    int record = -1;  ///< The index of its result record.
    bool chosen = false;
    double time = kNotSet;
    double centreX = kNotSet, centreY = kNotSet, radius = kNotSet;
    double fs = kNotSet;
};

/// The rainfall unit's name: "min", "hour" or "day" for 1, 2 or 3, "unit" otherwise.
const char* ZepRainUnitName(int rainUnit);

/// The Fs axis of the graph: the settings' least and largest value and pitch in their mode 1 when they make an axis
/// (a positive pitch, a largest value above the least one, none below 0); otherwise fitted to the Fs from `leastFs`
/// to `mostFs`.
ChartAxis ZepFsAxis(const DrawZepseSet& settings, double leastFs, double mostFs);

/// A row for every result record that has a stability, in record order.
std::vector<ZepTimeRow> ZepTimeRows(const CZepseDriver& driver);
/// The row of the least Fs that is set; the first of equal ones; none without one.
std::optional<int> LeastFsRow(const std::vector<ZepTimeRow>& rows);

/// The graph of a run over the rainfall time: the rain as bars above, and below it the Fs of each output time as a
/// line, the chosen time marked. Both share the time axis.
class CRainGraph {
public:
    void SetData(const CZepseDriver& driver, const DrawZepseSet& settings, const std::vector<ZepTimeRow>& rows,
                 std::optional<double> mark);
    /// Shows the zoomed window of the time axis at a position of its scroll bar (0 to 100 - kTimeChartZoomPage), or
    /// with none the whole time.
    void SetZoom(std::optional<int> scrollPos) { m_zoom = scrollPos; }
    bool IsZoomed() const { return m_zoom.has_value(); }
    /// The time window drawn.
    ChartAxis ShownTime() const;
    void Draw(CDC& dc, const CRect& area) const;
    /// The time under a column of pixels of `area`, within the time axis.
    double TimeAt(const CRect& area, double x) const;
    /// The index of the time nearest to `time` among `rows`; the earlier one when two are as near.
    static std::optional<int> NearestRow(const std::vector<ZepTimeRow>& rows, double time);

    const TimeChartContent& Rain() const { return m_rain; }
    const TimeChartContent& Fs() const { return m_fs; }

private:
    std::pair<CRect, CRect> Areas(const CRect& area) const;

    TimeChartContent m_rain;
    TimeChartContent m_fs;
    std::optional<int> m_zoom;
};
