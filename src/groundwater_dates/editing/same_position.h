#pragma once

#include <vector>

#include "groundwater_dates/model/per_date_data.h"

/// A gauge that shares its X with others, as when a borehole's gauge was replaced by a new one.
struct SharedPosition {
    int gauge = 0;
    int target = 0;  ///< the gauge of the group that the others are merged into: the one whose readings start last

    bool IsTarget() const { return gauge == target; }
};

/// The gauges that share an X, group after group and in their own order within each.
std::vector<SharedPosition> FindSharedPositions(const CPerDateGroundWaterData& data);

/// The names of gauge and target, in their order, joined by "(+)".
CString ProposeMergedName(const CPerDateGroundWaterData& data, const SharedPosition& shared);

/// Whether a gauge that stands elsewhere bears the name.
bool IsNameTakenElsewhere(const CPerDateGroundWaterData& data, const SharedPosition& shared, const CString& name);

/// Moves the gauge's readings into its target, which takes the new name, and deletes the gauge.
void MergeIntoTarget(CPerDateGroundWaterData& data, const SharedPosition& shared, const CString& newName);
