#pragma once

#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "platform/input/shapes/shape.h"

inline void PrintTo(const CDPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace test {

using Points = std::vector<CDPoint>;

/// The points with every x turned into -x, in the same order.
inline Points Mirrored(Points points) {
    for (CDPoint& point : points) {
        point.x = -point.x;
    }
    return points;
}

inline Points Reversed(const Points& points) {
    return {points.rbegin(), points.rend()};
}

}  // namespace test
