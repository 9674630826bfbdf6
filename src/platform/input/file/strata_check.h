#pragma once

#include <optional>

#include "platform/input/geometry/point.h"

class CShapeArray;

/// Strata that overlap or part by no more than this (m) are taken to meet: their coordinates were rounded.
inline constexpr double kMisfitDistance = 0.01;

/// Moves upright edges that lie within kMisfitDistance of each other onto one abscissa. A slot between two strata,
/// however narrow, would otherwise be part of the ground line and cut every slip surface in two.
CShapeArray JoinUprightEdges(const CShapeArray& strata);

/// A place where two strata do not meet as they should.
struct StrataMisfit {
    bool overlaps = false;  ///< Otherwise there is a void between them.
    int first = 0;          ///< The indices of the two strata, the lesser first.
    int second = 0;
    CDPoint near;
};

/// The leftmost overlap of two strata, or void between one and the next above it, that is thicker than kMisfitDistance.
/// No stratum may cross itself.
std::optional<StrataMisfit> FindStrataMisfit(const CShapeArray& strata);
