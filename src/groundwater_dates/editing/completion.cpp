/*
 * Turns the readings of each date into a whole water line by filling the gaps between gauges and
 * giving the line two ends. CompleteWaterLines first fills and gathers the complete dates, then
 * ends their lines either at the edges of the ground or at the points from the settings. The first
 * complete date is the reference for moving ends, and the other dates are shifted by their rise
 * since then. The fill works with neighbouring indices, so CheckGauges must find no fault and
 * SortGaugesByX must have run before.
 */
#include "groundwater_dates/editing/completion.h"

#include <algorithm>
#include <numeric>

#include "groundwater_dates/model/thousandths.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"

namespace {

// Place i receives the item that was at order[i]. Items are moved out, so the order must name each
// index exactly once.
template <class Item>
void Reorder(std::vector<Item>& items, const std::vector<int>& order) {
    std::vector<Item> reordered;
    reordered.reserve(items.size());
    for (const int index : order) {
        reordered.push_back(std::move(items[index]));
    }
    items = std::move(reordered);
}

/// The elevation at x of the straight line through the water in the gauges a and b.
double ElevationOnLine(const CPerDateGroundWater& date, const GaugeArray& gauges, int a, int b, double x) {
    // Also continues beyond the two gauges: with 10.0 at X 0 and 12.0 at X 20 the slope is 0.1,
    // giving 10.5 at X 5 and 9.0 at X -10. Two gauges at one X would divide by zero.
    const double xa = gauges[a].GetPositionX();
    const double slope = (date.GetWaterHigh(b) - date.GetWaterHigh(a)) / (gauges[b].GetPositionX() - xa);
    return date.GetWaterHigh(a) + slope * (x - xa);
}

/// Fills the gauges first <= index < end on the line through the gauges a and b.
void FillOnLine(CPerDateGroundWater& date, const GaugeArray& gauges, int first, int end, int a, int b) {
    if (!AllSet(date.GetWaterHigh(a), date.GetWaterHigh(b))) {
        return;
    }
    for (int gauge = first; gauge < end; ++gauge) {
        const double elevation = ElevationOnLine(date, gauges, a, b, gauges[gauge].GetPositionX());
        date.SetWaterHigh(gauge, gauges[gauge].GetHeadHigh(), CUnitFilter::RoundUnit(elevation, UnitKind::Elevation));
    }
}

void FillMissingValues(CPerDateGroundWater& date, const GaugeArray& gauges) {
    const int count = static_cast<int>(gauges.size());
    std::vector<int> present;
    for (int gauge = 0; gauge < count; ++gauge) {
        if (date.values[gauge].IsValue()) {
            present.push_back(gauge);
        }
    }
    // A single reading fixes no line, so the gaps stay.
    if (present.size() < 2) {
        return;
    }
    const int first = present.front();
    const int last = present.back();
    // Every gap lies on a line from the first present gauge, not from the one just before the gap. Levels in earlier
    // reports were filled this way and must come out the same again.
    for (size_t i = 1; i < present.size(); ++i) {
        FillOnLine(date, gauges, present[i - 1] + 1, present[i], first, present[i]);
    }
    // The inner gaps must be filled before the outer ones, since first + 1 and last - 1 may be
    // gauges that have only just got their value. With readings at 1, 3 and 6 of eight gauges,
    // gauge 0 uses the line through 1 and 2, and gauge 7 the one through 5 and 6.
    FillOnLine(date, gauges, 0, first, first, first + 1);
    FillOnLine(date, gauges, last + 1, count, last - 1, last);
}

/// Continues the date's two outer stretches straight to the ends of the ground.
void ExtendStraight(CPerDateGroundWater& date, const GaugeArray& gauges, const CShape& ground) {
    const int last = static_cast<int>(gauges.size()) - 1;
    const double leftX = ground.Left().x;
    const double rightX = ground.Right().x;
    date.SetTanbu({leftX, ElevationOnLine(date, gauges, 0, 1, leftX)},
                  {rightX, ElevationOnLine(date, gauges, last - 1, last, rightX)});
}

/// How much higher the water stands in the two outer gauges than it did on the first complete date.
struct OuterRise {
    double left = 0.0;
    double right = 0.0;
};

OuterRise RiseSince(const CPerDateGroundWater& first, const CPerDateGroundWater& date) {
    return {date.values.front().elevation - first.values.front().elevation,
            date.values.back().elevation - first.values.back().elevation};
}

void ExtendToGround(const std::vector<CPerDateGroundWater*>& dates, const CPerDateGroundWaterData& data) {
    const CSpTopograph* ground = data.Context().Ground();
    if (!ground || ground->IsEmpty() || data.GetGaugeCount() < 2) {
        return;
    }
    const CPerDateGroundWater& first = *dates.front();
    for (CPerDateGroundWater* date : dates) {
        // The first complete date is drawn straight whatever the setting, and it leads the loop,
        // so its ends are there for the others to be shifted from. With water at 10.2 in the left
        // gauge then and 10.5 now, the left end moves up by 0.3 and keeps its X.
        if (date == &first || data.completion.extension == LineExtension::Straight) {
            ExtendStraight(*date, data.Gauges(), *ground);
        } else {
            const OuterRise rise = RiseSince(first, *date);
            date->SetTanbu(first.left.end + CDPoint(0.0, rise.left), first.right.end + CDPoint(0.0, rise.right));
        }
    }
}

void ExtendToGivenPoints(const std::vector<CPerDateGroundWater*>& dates, const CompletionSettings& settings) {
    for (CPerDateGroundWater* date : dates) {
        const bool moves = settings.extension == LineExtension::MovingEnds;
        const OuterRise rise = moves ? RiseSince(*dates.front(), *date) : OuterRise();
        date->SetTanbuL(settings.left, rise.left);
        date->SetTanbuR(settings.right, rise.right);
    }
}

}  // namespace

GaugeFault CheckGauges(const CPerDateGroundWaterData& data) {
    std::vector<double> positions;
    for (const CPerDateGroundWaterGauge& gauge : data.Gauges()) {
        if (!AllSet(gauge.GetPositionX(), gauge.GetHeadHigh())) {
            return GaugeFault::Unplaced;
        }
        positions.push_back(gauge.GetPositionX());
    }
    if (positions.empty()) {
        return GaugeFault::NoGauge;
    }
    // Sorting brings equal positions together, so comparing neighbours is enough: 5, 12, 5 becomes
    // 5, 5, 12.
    std::ranges::sort(positions);
    return std::ranges::adjacent_find(positions) == positions.end() ? GaugeFault::None : GaugeFault::SamePosition;
}

void SortGaugesByX(CPerDateGroundWaterData& data) {
    std::vector<int> order(data.Gauges().size());
    std::iota(order.begin(), order.end(), 0);
    // The order lists old indices: X 30, 10, 20 gives 1, 2, 0. It goes to the gauges and to each
    // date's values alike, because values[g] must stay the reading of gauge g.
    std::ranges::stable_sort(order, {}, [&](int gauge) { return data.GetGaugeXpos(gauge); });
    Reorder(data.Gauges(), order);
    for (CPerDateGroundWater& date : data.Dates()) {
        Reorder(date.values, order);
    }
}

void CompleteWaterLines(CPerDateGroundWaterData& data) {
    // Pointers into the study's dates, valid as long as no date is added or removed below.
    std::vector<CPerDateGroundWater*> complete;
    for (CPerDateGroundWater& date : data.Dates()) {
        if (data.completion.interpolate) {
            FillMissingValues(date, data.Gauges());
        }
        if (date.IsMakeGroundWaterLine()) {
            complete.push_back(&date);
        }
    }
    if (complete.empty()) {
        return;
    }
    if (UsesGivenEnds(data.completion.extension)) {
        ExtendToGivenPoints(complete, data.completion);
    } else {
        ExtendToGround(complete, data);
    }
}

bool LacksExtensionPoints(const CPerDateGroundWaterData& data) {
    const CompletionSettings& settings = data.completion;
    // A side with no valid point in the settings cannot be lacking in a date.
    const auto lacks = [](const LineEnd& own, const LineEnd& given) {
        return given.extension.IsValidPoint() && !own.extension.IsValidPoint();
    };
    return UsesGivenEnds(settings.extension) && std::ranges::any_of(data.Dates(), [&](const CPerDateGroundWater& date) {
               return !date.line.IsEmpty() && (lacks(date.left, settings.left) || lacks(date.right, settings.right));
           });
}

void RoundLineEnds(CPerDateGroundWaterData& data) {
    for (CPerDateGroundWater& date : data.Dates()) {
        for (CDPoint* end : {&date.left.end, &date.right.end}) {
            end->SetPoint(RoundToThousandths(end->x), RoundToThousandths(end->y));
        }
    }
}
