#pragma once

#include <cmath>

#include "platform/base/not_set.h"

/// A point of a graph, whose axes may have any units.
struct Point2D {
    double x = 0.0;
    double y = 0.0;

    bool IsDefined(double undefined = kNotSet) const { return x != undefined && y != undefined; }
    double GetDistance(const Point2D& other) const { return std::hypot(x - other.x, y - other.y); }
};
