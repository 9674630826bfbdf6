#pragma once

#include <vector>

#include "platform/base/not_set.h"
#include "platform/base/text.h"

class CAnchorDriver;
class CCase;
class CConditionList;
class CShape;

/// Where a cut changes the ground: the highest elevation of the ground before it and the lowest after it, between
/// the points where the two lines part. Both are not set where the lines do not part.
struct CutBand {
    double top = kNotSet;
    double bottom = kNotSet;
};

CutBand FindCutBand(const CShape& before, const CShape& after);

/// Whether a head at elevation `head` can carry an anchor when the cut has reached `elevation`: not when it lies
/// inside the band of the cut and below the excavation, where there is no ground to drill from yet.
bool IsHeadAvailable(double head, double elevation, double bandLow, double bandTop);

/// The stage rule: steps at or above the top of the cut are stage 0; below it, each new elevation starts the next
/// stage, and consecutive steps at one elevation (before and after installing anchors there) share it.
std::vector<int> StageNumbers(const std::vector<double>& elevations, double top);

/// Gives every construction step of a top-down check its ground: the ground before the cut dug down to the step's
/// elevation but not below the ground after it, with the strata cut to match, the cut volume (m3/m, counted from the
/// ground before the cut), and the case's slip surface fitted to that ground. False, with a message, when the case
/// before the cut has no ground or a step has no ground left.
bool PrepareTopDownStages(CAnchorDriver& driver, const CCase& preCut, CConditionList& conditions, CString* message);
