#pragma once

#include <vector>

#include "platform/base/text.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/shapes/topograph.h"

class CCalcResArray;
class CCase;
class CConditionList;

// How the case before the works (the existing one) and the case after them (the planned one) belong together.

/// Whether two cases are calculated alike: the formula, its variant and the strength set.
bool AreCalculatedAlike(const CCase& a, const CCase& b, const CConditionList& list);
/// The case's ground; one without points when it has none.
const CSpTopograph& GroundOf(const CCase& analysisCase, const CConditionList& list);

/// The names of a case's active shapes, as the user reads them.
struct ShapeNames {
    CString topography;
    CString slipSurface;
    CString waterLevel;

    bool operator==(const ShapeNames&) const = default;
};

ShapeNames ShapeNamesOf(const CCase& analysisCase, const CConditionList& list);

/// The highest and the lowest of the points at which two terrains part; not set when they nowhere do.
struct WorksEnds {
    CDPoint upper;
    CDPoint lower;

    /// Whether both are set and are two points.
    bool EncloseStretch() const;
    double LeftX() const { return std::min(upper.x, lower.x); }
    double RightX() const { return std::max(upper.x, lower.x); }
};

WorksEnds FindWorksEnds(const CShape& planned, const CShape& existing);

/// Whether the terrains part somewhere, and either come together again or, where they do not, the outer of the two (the
/// existing one of a cut, the planned one of a fill) has reached its own end.
bool CheckShapeRange(const CShape& planned, const CShape& existing, TerrainChange change);

/// Whether the planned ground and strata can be what the works make of the existing ones.
bool AreBeforeAndAfter(const CCase& existing, const CCase& planned, const CConditionList& list, TerrainChange change);

/// The stored results that can serve as the existing case of `planned`. They point into `results`.
std::vector<const CCase*> FindExistingCases(const CCalcResArray& results, const CCase& planned,
                                            const CConditionList& list, TerrainChange change);

/// Whether the stored results no longer hold the case of which `existing` is a copy. Shapes are compared by name.
bool IsBaseCaseChanged(const CCase& existing, const CCase& planned, const CCalcResArray& results,
                       const CConditionList& list);
