/*
 * Finds gauges that share an X and merges one into another. Each group gets one target, which is
 * listed along with the others as its own target. The results hold gauge indices, so they must be
 * found again after MergeIntoTarget has deleted a gauge.
 */
#include "groundwater_dates/editing/same_position.h"

#include <algorithm>

namespace {

/// The gauge whose readings start last; of several, the one whose readings end last, and then the later one.
int ChooseTarget(const CPerDateGroundWaterData& data, const std::vector<int>& group) {
    return std::ranges::max(group, {}, [&](int gauge) {
        const SurveyTerm term = data.GetSurveyTerm(gauge).value_or(SurveyTerm());
        return std::tuple(term.first, term.last, gauge);
    });
}

std::vector<int> GaugesAt(const CPerDateGroundWaterData& data, double x) {
    std::vector<int> gauges;
    for (int gauge = 0; gauge < data.GetGaugeCount(); ++gauge) {
        if (data.GetGaugeXpos(gauge) == x) {
            gauges.push_back(gauge);
        }
    }
    return gauges;
}

}  // namespace

std::vector<SharedPosition> FindSharedPositions(const CPerDateGroundWaterData& data) {
    std::vector<SharedPosition> shared;
    for (int first = 0; first < data.GetGaugeCount(); ++first) {
        const std::vector<int> group = GaugesAt(data, data.GetGaugeXpos(first));
        // Each member finds the same group, so only the lowest index reports it: with X 5, 8, 5
        // the group 0, 2 is listed at 0 and passed over at 2.
        if (group.size() < 2 || group.front() != first) {
            continue;
        }
        const int target = ChooseTarget(data, group);
        for (const int gauge : group) {
            shared.push_back({gauge, target});
        }
    }
    return shared;
}

CString ProposeMergedName(const CPerDateGroundWaterData& data, const SharedPosition& shared) {
    const auto [first, second] = std::minmax(shared.gauge, shared.target);
    return data.GetGaugeName(first) + "(+)" + data.GetGaugeName(second);
}

bool IsNameTakenElsewhere(const CPerDateGroundWaterData& data, const SharedPosition& shared, const CString& name) {
    return std::ranges::any_of(data.Gauges(), [&](const CPerDateGroundWaterGauge& gauge) {
        // Gauges at the target's X do not count, so the merged gauge may keep the name of either.
        return gauge.GetGaugeName() == name && gauge.GetPositionX() != data.GetGaugeXpos(shared.target);
    });
}

void MergeIntoTarget(CPerDateGroundWaterData& data, const SharedPosition& shared, const CString& newName) {
    // The link is recorded while both old names still exist, and the deletion comes last because
    // it shifts the indices.
    data.RemakeGaugeInherit(data.GetGaugeName(shared.gauge), data.GetGaugeName(shared.target), newName);
    data.Gauges()[shared.target].SetGaugeName(newName);
    data.MergeData(shared.gauge, shared.target);
    data.DeleteGaugeData(shared.gauge);
}
