#include "platform/input/geometry/region.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

Ring Square(double left, double bottom, double side) {
    return {{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
}

Ring Reversed(Ring ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

double TotalArea(const std::vector<Ring>& rings) {
    double area = 0.0;
    for (const Ring& ring : rings) {
        area += SignedArea(ring);
    }
    return area;
}

// Areas by hand: two squares of side 2 that overlap by a 1 x 2 strip cover 4 + 4 - 2 = 6 m2.
TEST(Unite, SquaresGiveTheAreaThatTheyCoverTogether) {
    struct Case {
        const char* what;
        std::vector<Ring> rings;
        std::size_t outlines;
        double area;
    };
    const std::vector<Case> cases{
        {"overlapping", {Square(0, 0, 2), Square(1, 0, 2)}, 1, 6.0},
        {"overlapping, one running clockwise", {Square(0, 0, 2), Reversed(Square(1, 0, 2))}, 1, 6.0},
        {"touching along an edge", {Square(0, 0, 1), Square(1, 0, 1)}, 1, 2.0},
        {"apart", {Square(0, 0, 1), Square(3, 0, 1)}, 2, 2.0},
        {"one inside the other", {Square(0, 0, 3), Square(1, 1, 1)}, 1, 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Ring> united = Unite(c.rings);
        ASSERT_EQ(united.size(), c.outlines);
        EXPECT_NEAR(TotalArea(united), c.area, 1e-9);
        for (const Ring& ring : united) {
            EXPECT_GT(SignedArea(ring), 0.0);  // counter-clockwise
        }
    }
}

// Four squares of side 1 round a square hole of side 1: 8 m2, as one outline that reaches its hole by a seam.
TEST(Unite, ARingOfPolygonsKeepsItsHole) {
    std::vector<Ring> frame;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}) {
        frame.push_back(Square(x, y, 1));
    }
    const std::vector<Ring> united = Unite(frame);
    ASSERT_EQ(united.size(), 1u);
    EXPECT_NEAR(SignedArea(united.front()), 8.0, 1e-9);
}

}  // namespace
