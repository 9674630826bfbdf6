#include "common/study/case_relation.h"

#include "common/shape_names.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/water_level.h"

namespace {

bool HaveSameMethod(const CCase& a, const CCase& b) {
    if (a.GetSikiSelect() != b.GetSikiSelect()) {
        return false;
    }
    switch (a.GetSikiSelect()) {
        case Formula::Reservoir: return a.reservoir.method == b.reservoir.method;
        case Formula::Janbu: return a.janbuVariant == b.janbuVariant;
        case Formula::ShinJanbu: return a.shinJanbuVariant == b.shinJanbuVariant;
        default: return true;
    }
}

}  // namespace

bool AreCalculatedAlike(const CCase& a, const CCase& b, const CConditionList& list) {
    return HaveSameMethod(a, b) && a.GetCFID(list) == b.GetCFID(list);
}

const CSpTopograph& GroundOf(const CCase& analysisCase, const CConditionList& list) {
    static const CSpTopograph none;
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    return ground ? *ground : none;
}

ShapeNames ShapeNamesOf(const CCase& analysisCase, const CConditionList& list) {
    return {GroundOf(analysisCase, list).GetName(), NameOf(analysisCase.GetActiveSlideFace(list), kNoSlipSurfaceName),
            NameOf(analysisCase.GetActiveWaterLevel(list), kNoWaterName)};
}

bool WorksEnds::EncloseStretch() const {
    constexpr double kLeastDistance = 1e-10;
    return upper.IsValidPoint() && lower.IsValidPoint() && Hypot(upper, lower) >= kLeastDistance;
}

WorksEnds FindWorksEnds(const CShape& planned, const CShape& existing) {
    const LineStretch ofPlanned = planned.GetShapeNotOverlapRange(existing);
    const LineStretch ofExisting = existing.GetShapeNotOverlapRange(planned);
    const CShape partings(
        CShape({ofPlanned.left, ofExisting.left, ofPlanned.right, ofExisting.right}).GetValidPoints());
    return {partings.Top(), partings.Bottom()};
}

bool CheckShapeRange(const CShape& planned, const CShape& existing, TerrainChange change) {
    constexpr double kEndTolerance = 1e-6;
    const CShape& outerLine = change == TerrainChange::Cut ? existing : planned;
    const CShape& innerLine = change == TerrainChange::Cut ? planned : existing;
    const LineStretch outer = outerLine.GetShapeNotOverlapRange(innerLine);
    const LineStretch inner = innerLine.GetShapeNotOverlapRange(outerLine);
    const std::optional<ValueRange> range = outerLine.GetShapeRange();
    if (!range || !outer.left.IsValidPoint()) {
        return false;
    }
    return (outer.left == inner.left || outer.left.x - kEndTolerance <= range->low) &&
           (outer.right == inner.right || outer.right.x + kEndTolerance >= range->high);
}

bool AreBeforeAndAfter(const CCase& existing, const CCase& planned, const CConditionList& list, TerrainChange change) {
    return GroundOf(planned, list).IsShapeInclusiveRelation(GroundOf(existing, list), change) &&
           planned.IsCaseRelationShip(existing, list, change);
}

std::vector<const CCase*> FindExistingCases(const CCalcResArray& results, const CCase& planned,
                                            const CConditionList& list, TerrainChange change) {
    std::vector<const CCase*> found;
    for (int i = 0; i < results.GetSize(); ++i) {
        const CCase& result = results.GetAt(i);
        if (result.GetCaseName() != planned.GetCaseName() && AreCalculatedAlike(result, planned, list) &&
            AreBeforeAndAfter(result, planned, list, change) &&
            CheckShapeRange(GroundOf(planned, list), GroundOf(result, list), change)) {
            found.push_back(&result);
        }
    }
    return found;
}

bool IsBaseCaseChanged(const CCase& existing, const CCase& planned, const CCalcResArray& results,
                       const CConditionList& list) {
    if (existing.GetCaseName() == planned.GetCaseName()) {
        return true;
    }
    for (int i = 0; i < results.GetSize(); ++i) {
        const CCase& result = results.GetAt(i);
        if (result.GetCaseName() == existing.GetCaseName() && AreCalculatedAlike(result, existing, list)) {
            return ShapeNamesOf(result, list) != ShapeNamesOf(existing, list);
        }
    }
    return true;
}
