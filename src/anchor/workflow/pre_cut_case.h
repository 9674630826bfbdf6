#pragma once

#include <vector>

#include "platform/input/geometry/point.h"

class CCalcResArray;
class CCase;
class CCaseArray;
class CConditionList;
class CConstructionData;
class CShape;

// The case before the cut of the check by top-down construction: which stored cases can be it, where its ground and
// the ground after the cut part, and whether the stored case that the user chose has changed since.

/// The top and the bottom of a cut: the highest and the lowest of the points where the two grounds part. Neither is
/// set where the grounds do not part, or where the parting does not make a cut.
struct PreCutEnds {
    CDPoint high;
    CDPoint low;
};

/// The points where `after` leaves `before` and comes back to it, and those where `before` leaves `after`; of the
/// set ones, taken in that order, the highest and the lowest (on equal elevations the first). With `checked`, a
/// parting that does not close again must reach the end of `before` on that side, else neither end is set: the
/// ground before the cut has to stretch over all of the cut.
PreCutEnds FindPreCutEnds(const CShape& after, const CShape& before, bool checked);

/// Stores in the check's construction data the ends of the cut between the ground of `current` and that of its case
/// before the cut; none without that case.
void StorePreCutEnds(CConstructionData& construction, const CCase& current, const CConditionList& list, bool checked);

/// Whether `before` can be the ground of `after` before the cut: both ends of the checked parting are set.
bool IsValidPreCutPair(const CShape& after, const CShape& before);

/// The cases among which the case before the cut is chosen, in their order: for a case on its own slip surface the
/// stored results calculated as it is, for a case of a search every case of the document but the reservoir's. The
/// current case itself is never among them.
std::vector<const CCase*> ListPreCutCandidates(const CCase& current, const CCalcResArray* results,
                                               const CCaseArray* cases, const CConditionList& list);

/// Whether a listed case can be the case before the cut of `current`: its ground and strata can be what stood there
/// before the cut.
bool IsPreCutSelectable(const CCase& current, const CCase& candidate, const CConditionList& list);

/// Whether the copy `preCut` no longer stands for a case of the document: none of that name but the current one is
/// calculated as the copy is, or it now has another ground, slip surface, water level or loads. The cases searched
/// are the stored results, or for a case of a search every case of the document, whatever the current case's own
/// formula: the copy was judged against the case it came from. Shapes are compared by name, loads one by one.
bool IsPreCutCaseChanged(const CCase& preCut, const CCase& current, const CCalcResArray* results,
                         const CCaseArray* cases, const CConditionList& list);
