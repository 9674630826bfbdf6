#pragma once

#include <optional>

#include "platform/input/geometry/point.h"

class CShapeArray;

/// A place where two strata do not meet as they should.
struct StrataMisfit {
    bool overlaps = false;  ///< Otherwise there is a void between them.
    int first = 0;          ///< The indices of the two strata, the lesser first.
    int second = 0;
    CDPoint near;
};

/// The leftmost overlap of two strata, or void between one and the next above it, that is thicker than a centimetre.
/// Thinner ones come from rounded coordinates. No stratum may cross itself.
std::optional<StrataMisfit> FindStrataMisfit(const CShapeArray& strata);
