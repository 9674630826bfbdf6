#include "earthwork/planned_line/study/check_heights.h"

#include <algorithm>

#include "common/study/sweep.h"
#include "platform/input/units/unit_filter.h"

std::vector<double> SortedHeights(std::vector<double> heights, TerrainChange change) {
    std::erase_if(heights, [](double height) { return !isvalids(height); });
    std::ranges::sort(heights, [change](double a, double b) { return IsReachedBefore(a, b, change); });
    std::vector<double> distinct;
    for (const double height : heights) {
        if (distinct.empty() || std::abs(height - distinct.back()) >= kSamePointDistance - kRoundOff) {
            distinct.push_back(height);
        }
    }
    return distinct;
}

std::vector<double> HeightsAtPitch(double start, double pitch, const ValueRange& range, TerrainChange change) {
    constexpr double kMillimetre = 0.001;
    const bool downwards = change == TerrainChange::Cut;
    const double last = downwards ? range.low : range.high;
    std::vector<double> heights;
    for (double height = start; !IsReachedBefore(last, height, change);
         height = CUnitFilter::GetRoundByValue(downwards ? height - pitch : height + pitch, kMillimetre)) {
        heights.push_back(height);
        if (std::ssize(heights) == Sweep::kMaxTrials) {
            return {};
        }
    }
    heights.push_back(last);
    return SortedHeights(std::move(heights), change);
}

std::vector<double> HeightsOfVertices(const CShape& line, const ValueRange& range, TerrainChange change) {
    std::vector<double> heights = {range.high, range.low};
    for (const CDPoint& vertex : line.GetValidPoints()) {
        if (range.Contains(vertex.y)) {
            heights.push_back(vertex.y);
        }
    }
    return SortedHeights(std::move(heights), change);
}
