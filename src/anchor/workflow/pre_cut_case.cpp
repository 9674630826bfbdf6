#include "anchor/workflow/pre_cut_case.h"

#include <algorithm>

#include "common/shape_names.h"
#include "common/study/case_relation.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/model/case.h"
#include "platform/input/model/case_array.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/water_level.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

constexpr double kEndTolerance = 1e-6;

CString NameOrNone(const CShape* shape, const char* none) {
    return shape ? CString(shape->GetName()) : CString(none);
}

}  // namespace

PreCutEnds FindPreCutEnds(const CShape& after, const CShape& before, bool checked) {
    const LineStretch ofAfter = after.GetShapeNotOverlapRange(before);
    const LineStretch ofBefore = before.GetShapeNotOverlapRange(after);
    PreCutEnds ends;
    for (const CDPoint& point : {ofAfter.left, ofBefore.left, ofAfter.right, ofBefore.right}) {
        if (!point.IsValidPoint()) {
            continue;
        }
        if (!ends.high.IsValidPoint() || point.y > ends.high.y) {
            ends.high = point;
        }
        if (!ends.low.IsValidPoint() || point.y < ends.low.y) {
            ends.low = point;
        }
    }
    if (!checked || !ends.high.IsValidPoint()) {
        return ends;
    }
    const bool meetsLeft = ofAfter.left == ofBefore.left;
    const bool meetsRight = ofAfter.right == ofBefore.right;
    if (meetsLeft && meetsRight) {
        return ends;
    }
    // Where the two lines do not come together, the ground before the cut must run out there.
    const std::optional<ValueRange> range = before.GetShapeRange();
    if (!range || (!meetsLeft && ofBefore.left.x - kEndTolerance > range->low) ||
        (!meetsRight && ofBefore.right.x + kEndTolerance < range->high)) {
        return {};
    }
    return ends;
}

void StorePreCutEnds(CConstructionData& construction, const CCase& current, const CConditionList& list, bool checked) {
    construction.ResetPreCutRange();
    if (construction.preCutCase) {
        const PreCutEnds ends =
            FindPreCutEnds(GroundOf(current, list), GroundOf(*construction.preCutCase, list), checked);
        construction.preCutHigh = ends.high;
        construction.preCutLow = ends.low;
    }
}

bool IsValidPreCutPair(const CShape& after, const CShape& before) {
    const PreCutEnds ends = FindPreCutEnds(after, before, true);
    return ends.high.IsValidPoint() && ends.low.IsValidPoint();
}

std::vector<const CCase*> ListPreCutCandidates(const CCase& current, const CCalcResArray* results,
                                               const CCaseArray* cases, const CConditionList& list) {
    std::vector<const CCase*> listed;
    if (current.IsRepeatCaseSetting()) {
        if (cases) {
            for (const CCase& other : *cases) {
                if (other.GetSikiSelect() != Formula::Reservoir && other.GetCaseName() != current.GetCaseName()) {
                    listed.push_back(&other);
                }
            }
        }
    } else if (results) {
        for (int i = 0; i < results->GetSize(); ++i) {
            const CCase& stored = results->GetAt(i);
            if (stored.GetCaseName() != current.GetCaseName() && AreCalculatedAlike(stored, current, list)) {
                listed.push_back(&stored);
            }
        }
    }
    return listed;
}

bool IsPreCutSelectable(const CCase& current, const CCase& candidate, const CConditionList& list) {
    const CShape& after = GroundOf(current, list);
    const CShape& before = GroundOf(candidate, list);
    return after.IsShapeInclusiveRelation(before, TerrainChange::Cut) && IsValidPreCutPair(after, before) &&
           current.IsCaseRelationShip(candidate, list, TerrainChange::Cut);
}

bool IsPreCutCaseChanged(const CCase& preCut, const CCase& current, const CCalcResArray* results,
                         const CCaseArray* cases, const CConditionList& list) {
    std::vector<const CCase*> candidates;
    if (current.IsRepeatCaseSetting()) {
        if (cases) {
            for (const CCase& stored : *cases) {
                candidates.push_back(&stored);
            }
        }
    } else if (results) {
        for (int i = 0; i < results->GetSize(); ++i) {
            candidates.push_back(&results->GetAt(i));
        }
    }
    const auto matches = [&](const CCase* candidate) {
        return candidate->GetCaseName() != current.GetCaseName() && candidate->GetCaseName() == preCut.GetCaseName() &&
               AreCalculatedAlike(*candidate, preCut, list);
    };
    const auto found = std::ranges::find_if(candidates, matches);
    const CCase* match = found == candidates.end() ? nullptr : *found;
    if (!match) {
        return true;
    }
    if (GroundOf(*match, list).GetName() != GroundOf(preCut, list).GetName()) {
        return true;
    }
    const CSpSlideFace* slip = match->GetActiveSlideFace(list);
    const CSpSlideFace* slipBefore = preCut.GetActiveSlideFace(list);
    if (!current.IsRepeatCaseSetting() && !slipBefore) {
        return true;
    }
    if (slip && slipBefore && slip->GetName() != slipBefore->GetName()) {
        return true;
    }
    if (NameOrNone(match->GetActiveWaterLevel(list), kNoWaterName) !=
        NameOrNone(preCut.GetActiveWaterLevel(list), kNoWaterName)) {
        return true;
    }
    return match->GetActiveKaju(list) != preCut.GetActiveKaju(list);
}
