/*
 * Turns the results of a seepage run into table rows and into two stacked charts, rain above and
 * Fs below, over one time axis. ZepTimeRows builds the rows; LeastFsRow and NearestRow pick one by
 * its Fs or its time, and SetData makes the chart series and axes from them. Draw and TimeAt both
 * take their layout from Areas and ShownTime, so a position on screen converts back to the time
 * drawn there. SetData has to run before either, since they read the charts it fills.
 */
#include "seepage/calculation/rain_graph.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/drawing/dc.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/model/zepse_driver.h"

namespace {

/// The share of the height that the rain takes.
constexpr double kRainShare = 0.4;

/// Halfway to white, so that the line stays visible over its fill.
COLORREF Lighter(COLORREF color) {
    // Each channel moves half the way to 255: (0, 100, 255) becomes (127, 177, 255).
    return RGB((GetRValue(color) + 255) / 2, (GetGValue(color) + 255) / 2, (GetBValue(color) + 255) / 2);
}

}  // namespace

const char* ZepRainUnitName(int rainUnit) {
    switch (rainUnit) {
        case 1: return "min";
        case 2: return "hour";
        case 3: return "day";
        default: return "unit";
    }
}

// The manual ends and pitch apply together or not at all: if one is unusable, the scaled axis
// stays whole. A pitch of 0, which the settings dialog stores for an empty field, therefore leads
// back to the automatic axis.
ChartAxis ZepFsAxis(const DrawZepseSet& settings, double leastFs, double mostFs) {
    ChartAxis axis = ScaledValueAxis(leastFs, mostFs);
    const bool usable = settings.fsMode == 1 && std::isfinite(settings.fsMin) && std::isfinite(settings.fsMax) &&
                        std::isfinite(settings.fsPitch) && settings.fsPitch > 0.0 && settings.fsMax > settings.fsMin &&
                        settings.fsMin >= 0.0;
    if (usable) {
        axis.min = settings.fsMin;
        axis.max = settings.fsMax;
        axis.pitch = settings.fsPitch;
        // The exponent and decimals of the scaled axis suit its own ends, so they are replaced
        // along with them.
        axis.exponent = 0;
        axis.decimals = 3;
    }
    return axis;
}

std::vector<ZepTimeRow> ZepTimeRows(const CZepseDriver& driver) {
    std::vector<ZepTimeRow> rows;
    // Records without a result are skipped, so a row's position can differ from its record's
    // index. If record 1 of 0 to 2 has none, row 1 carries record 2; use `record` to get back to
    // the driver.
    for (size_t i = 0; i < driver.results.size(); ++i) {
        const CZepseResultSuii* result = driver.GetResult(static_cast<int>(i));
        if (!result) {
            continue;
        }
        // The time of the record, whatever the requested output times have become since the run.
        ZepTimeRow row{.record = static_cast<int>(i), .time = driver.results[i].time};
        const bool seismic = driver.displayMode == 1;
        // An accepted circle supplies the centre, radius and Fs. Without a search the Fs comes
        // from the result itself; a search that accepted nothing leaves the row its initial
        // values, but its time still appears.
        if (const CRepMeshPoint* accepted = result->GetAcceptData()) {
            row.centreX = accepted->GetPoint().x;
            row.centreY = accepted->GetPoint().y;
            row.radius = accepted->GetRadius();
            row.fs = seismic ? accepted->GetFsPr().fsSeismic : accepted->GetFsPr().fs;
        } else if (!result->HasSearch()) {
            row.fs = seismic ? result->result.fsSeismic : result->result.fs;
        }
        rows.push_back(row);
    }
    return rows;
}

std::optional<int> LeastFsRow(const std::vector<ZepTimeRow>& rows) {
    std::optional<int> least;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const double fs = rows[static_cast<size_t>(i)].fs;
        // Rows without an Fs are passed over, and the strict comparison keeps the earliest of
        // equal values. Empty when no row has an Fs.
        if (isvalids(fs) && (!least || fs < rows[static_cast<size_t>(*least)].fs)) {
            least = i;
        }
    }
    return least;
}

void CRainGraph::SetData(const CZepseDriver& driver, const DrawZepseSet& settings, const std::vector<ZepTimeRow>& rows,
                         std::optional<double> mark) {
    const std::vector<CZepseRain>& rain = driver.set.rain;
    // Each amount falls from the previous time to its own: a bar from that time, closed by a bar of none at the last.
    ChartSeries bars{.color = settings.rainColor, .style = ChartSeries::Style::Bars};
    double previous = 0.0, most = 0.0;
    // Amounts of 5 up to time 1 and 8 up to time 2 give the points (0, 5), (1, 8) and, from the
    // closing bar, (2, 0).
    for (const CZepseRain& pair : rain) {
        bars.points.push_back({previous, pair.amount});
        previous = pair.time;
        most = std::max(most, pair.amount);
    }
    if (!rain.empty()) {
        bars.points.push_back({previous, 0.0});
    }
    // The time axis reaches the later of the last rain and the latest result, so neither chart is
    // cut short.
    double last = previous;
    ChartSeries line{.color = settings.fsColor};
    double leastFs = kNotSet, mostFs = kNotSet;
    for (const ZepTimeRow& row : rows) {
        line.points.push_back({row.time, row.fs});
        last = std::max(last, row.time);
        // A row without an Fs stays in the series but must not widen the axis. The first value
        // that is set starts both ends.
        if (isvalids(row.fs)) {
            leastFs = isvalids(leastFs) ? std::min(leastFs, row.fs) : row.fs;
            mostFs = isvalids(mostFs) ? std::max(mostFs, row.fs) : row.fs;
        }
    }
    const CString timeTitle = Format("降雨時間 (%s)", ZepRainUnitName(driver.set.rainUnit));
    const ChartAxis time = TimeAxis(0.0, last);
    const GivenAxis givenRain{.given = settings.rainMode == 1, .max = settings.rainMax, .pitch = settings.rainPitch};
    const GivenAxis givenTime{.given = settings.timeMode == 1, .max = settings.timeMax, .pitch = settings.timePitch};
    m_rain = {.series = {bars},
              .y = WithGiven(ScaledValueAxis(0.0, most), givenRain, false),
              .time = time,
              .givenTime = givenTime,
              .yTitle = "降雨量 (mm)",
              .timeTitle = "",
              .showYValues = settings.showRainValues != 0,
              .showTimeValues = false};
    // The rain takes the smaller share of the height: at most two steps of its grid, so that its labels stand apart.
    if (m_rain.y.pitch > 0.0 && (m_rain.y.max - m_rain.y.min) / m_rain.y.pitch > 2.0 && !givenRain.IsUsable()) {
        // An axis from 0 to 50 with a pitch of 10 has five steps and gets a pitch of 25. A usable
        // pitch given by the user is left alone.
        m_rain.y.pitch = (m_rain.y.max - m_rain.y.min) / 2.0;
    }
    m_fs = {.series = {line},
            .y = ZepFsAxis(settings, leastFs, mostFs),
            .time = time,
            .givenTime = givenTime,
            .yTitle = "安全率 Fs",
            .timeTitle = timeTitle,
            .showYValues = settings.showFsValues != 0,
            .showTimeValues = settings.showTimeValues != 0,
            .mark = mark};
    // Comes after the assignment of m_fs, which supplies the foot of the axis and also drops the
    // fill of an earlier call. Series 0 is the Fs line, the only one in that chart.
    if (settings.fillFs != 0) {
        // Filled as the area between the line and the foot of its axis.
        m_fs.hatches.push_back({.series = 0,
                                .side = ChartExceedance::Side::Above,
                                .level = m_fs.y.min,
                                .color = Lighter(settings.fsColor)});
    }
}

// For a top of 0 and a height of 500 the split lies at 200; the two parts share that edge.
std::pair<CRect, CRect> CRainGraph::Areas(const CRect& area) const {
    const double split = area.top + area.Height() * kRainShare;
    return {CRect(area.left, area.top, area.right, split), CRect(area.left, split, area.right, area.bottom)};
}

ChartAxis CRainGraph::ShownTime() const {
    // The zoom applies on top of the user's time axis, if one is given. Reading it from m_fs
    // serves both charts, because SetData gives them the same time settings.
    const ChartAxis whole = WithGiven(m_fs.time, m_fs.givenTime, false);
    return m_zoom ? ZoomedTime(whole, *m_zoom, m_fs.givenTime.IsUsable()) : whole;
}

void CRainGraph::Draw(CDC& dc, const CRect& area) const {
    dc.FillSolidRect(area, kWhite);
    const auto [rain, fs] = Areas(area);
    // Worked out once for both charts, so that a bar of rain stands exactly above the Fs of the
    // same time.
    const ChartAxis time = ShownTime();
    DrawTimeChart(dc, rain, m_rain, time);
    DrawTimeChart(dc, fs, m_fs, time);
}

// The frame is rebuilt from the Fs chart's area and axes, as Draw uses them; a change to the
// layout there has to be matched here.
double CRainGraph::TimeAt(const CRect& area, double x) const {
    return ChartFrame(Areas(area).second, ShownTime(), m_fs.y).TimeAt(x);
}

std::optional<int> CRainGraph::NearestRow(const std::vector<ZepTimeRow>& rows, double time) {
    std::optional<int> nearest;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const double distance = std::abs(rows[static_cast<size_t>(i)].time - time);
        // A tie goes to the earlier row: with times 0, 2 and 4, a time of 3 gives row 1. No rows
        // give an empty result.
        if (!nearest || distance < std::abs(rows[static_cast<size_t>(*nearest)].time - time)) {
            nearest = i;
        }
    }
    return nearest;
}
