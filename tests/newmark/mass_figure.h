#pragma once

#include <vector>

#include "platform/calc/quake/sliding_body.h"

namespace test {

/// The area and the centroid of the pieces of a mass.
struct MassFigure {
    double area = 0.0;
    Point2D centroid;
};

/// By the shoelace sums of every ring.
inline MassFigure FigureOf(const std::vector<MassPiece>& pieces) {
    double area = 0.0;
    double mx = 0.0;
    double my = 0.0;
    for (const MassPiece& piece : pieces) {
        const Ring& ring = piece.ring;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const CDPoint& a = ring[i];
            const CDPoint& b = ring[(i + 1) % ring.size()];
            const double cross = a.x * b.y - b.x * a.y;
            area += cross / 2;
            mx += cross * (a.x + b.x) / 6;
            my += cross * (a.y + b.y) / 6;
        }
    }
    return {area, {mx / area, my / area}};
}

}  // namespace test
