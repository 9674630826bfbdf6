// The water line of a pressure field, by hand: ψ linear inside each element a vertical crosses, and the two rules.
#include "platform/seepage/water_line.h"

#include <vector>

#include <gtest/gtest.h>

#include "seepage_fixtures.h"

namespace seepage {
namespace {

using testing::Grid;
using testing::MakeBox;

/// The unit square in two triangles, (0,0)-(1,0)-(1,1) below the diagonal and (0,0)-(1,1)-(0,1) above it.
Model UnitSquare() {
    Model model;
    for (const Point p : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
        Node node;
        node.p = p;
        model.nodes.push_back(node);
    }
    model.elements = {{0, {0, 1, 2}}, {0, {0, 2, 3}}};
    return model;
}

// ψ = 1, 0.5, −1, −0.2 at the corners. Below the diagonal ψ = 1 − 0.5x − 1.5y, above it ψ = 1 − 0.8x − 1.2y: at
// x = 0.25 the vertical is wet through the lower triangle (ψ = 0.5 at the diagonal) and dries at 0.8 − 1.2y = 0,
// y = 2/3; at x = 0.75 it dries in the lower one, at 0.625/1.5; at x = 0.5 just on the diagonal; along the left edge
// ψ falls from 1 to −0.2, zero at 1/1.2; along the right edge from 0.5 to −1, at 1/3.
TEST(SeepageWaterLine, TheZeroOfPressureInsideTheElementsItCrosses) {
    const Model square = UnitSquare();
    const std::vector<double> psi{1.0, 0.5, -1.0, -0.2};
    struct Case {
        double x, level;
    };
    for (const Case c :
         {Case{0.25, 2.0 / 3.0}, Case{0.0, 1.0 / 1.2}, Case{1.0, 1.0 / 3.0}, Case{0.75, 0.625 / 1.5}, Case{0.5, 0.5}}) {
        double level = -1.0;
        ASSERT_TRUE(WaterLevelAt(square, psi, c.x, 0, 0.0, level)) << c.x;
        EXPECT_NEAR(level, c.level, 1e-12) << c.x;
    }
    double level = 0.0;
    EXPECT_FALSE(WaterLevelAt(square, psi, 1.5, 0, 0.0, level));
    const std::vector<Point> line = ExtractWaterLine(square, psi, 0, 0.0);
    ASSERT_EQ(line.size(), 2u);  // one vertical at each distinct x of the nodes
    EXPECT_NEAR(line[0].y, 1.0 / 1.2, 1e-12);
    EXPECT_NEAR(line[1].y, 1.0 / 3.0, 1e-12);
}

// A column 3 m high whose ψ is 0.5, −0.5, 0.2, −0.4 at heights 0 to 3: it dries at 0.5, wets again at 1 + 0.5/0.7
// and dries at 2 + 0.2/0.6. Rule 0 takes the lowest drying; rule 1 passes over the unsaturated gap (1.214 m) when the
// saturated distance is larger. Dry at the foot: the foot; wet to the top: the ground.
TEST(SeepageWaterLine, RulesOverAPerchedLayer) {
    Grid column = MakeBox(1.0, 3.0, 1, 3);
    auto field = [&](std::vector<double> byRow) {
        std::vector<double> psi;
        for (const Node& node : column.model.nodes)
            psi.push_back(byRow[static_cast<size_t>(node.p.y + 0.5)]);
        return psi;
    };
    const std::vector<double> perched = field({0.5, -0.5, 0.2, -0.4});
    struct Case {
        std::vector<double> psi;
        int rule;
        double distance, level;
    };
    for (const Case& c :
         {Case{perched, 0, 0.0, 0.5}, Case{perched, 1, 1.5, 2.0 + 0.2 / 0.6}, Case{perched, 1, 1.0, 0.5},
          Case{field({-0.1, -1.1, -2.1, -3.1}), 0, 0.0, 0.0}, Case{field({3.0, 2.0, 1.0, 0.0}), 0, 0.0, 3.0}}) {
        for (const double x : {0.0, 0.3, 1.0}) {
            double level = -1.0;
            ASSERT_TRUE(WaterLevelAt(column.model, c.psi, x, c.rule, c.distance, level));
            EXPECT_NEAR(level, c.level, 1e-12) << "rule " << c.rule << ", distance " << c.distance << ", x " << x;
        }
    }
}

}  // namespace
}  // namespace seepage
