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

// Under a sloping ground y = 4 + x, a hydrostatic field of the table w = 1 + 0.5x, ψ = w − y, is linear: the line runs
// through w at every vertical of the nodes, on triangles and on quadrilaterals alike.
TEST(SeepageWaterLine, AHydrostaticFieldUnderASlopeGivesItsTable) {
    for (const bool quadrilaterals : {false, true}) {
        const Grid slope = testing::MakeGrid(
            0.0, 4.0, 4, 8, [](double) { return 0.0; }, [](double x) { return 4.0 + x; }, [](Point) { return 0; },
            quadrilaterals);
        std::vector<double> psi;
        for (const Node& node : slope.model.nodes)
            psi.push_back(1.0 + 0.5 * node.p.x - node.p.y);
        const std::vector<Point> line = ExtractWaterLine(slope.model, psi, 0, 0.0);
        ASSERT_EQ(line.size(), 5u);
        for (size_t i = 0; i < line.size(); ++i) {
            EXPECT_DOUBLE_EQ(line[i].x, static_cast<double>(i));
            EXPECT_NEAR(line[i].y, 1.0 + 0.5 * line[i].x, 1e-12) << quadrilaterals;
        }
    }
}

// A saturated layer under the ground whose unsaturated gap above the table closes towards the left: on the verticals
// x = 0, 1 ψ is 2, 1, 0.5, 0.5, 0 at heights 0 to 4, wet to the top; on x = 2, 3 it is 2, 0.5, −0.5, 0.5, 0, dry from
// 1.5 to 2.5. Rule 0 steps from the ground down to the table at 1.5 where the gap opens; rule 1 with a saturated
// distance above the gap's 1 m passes over it and keeps the ground, with one below it keeps the step.
TEST(SeepageWaterLine, APerchedLayerThatJoinsTheTableStepsTheLine) {
    const Grid box = MakeBox(3.0, 4.0, 3, 4);
    std::vector<double> psi;
    for (const Node& node : box.model.nodes) {
        const auto row = static_cast<size_t>(node.p.y + 0.5);
        psi.push_back(node.p.x < 1.5 ? std::vector{2.0, 1.0, 0.5, 0.5, 0.0}[row]
                                     : std::vector{2.0, 0.5, -0.5, 0.5, 0.0}[row]);
    }
    struct Case {
        int rule;
        double distance;
        std::vector<double> levels;
    };
    for (const Case& c :
         {Case{0, 0.0, {4.0, 4.0, 1.5, 1.5}}, Case{1, 1.5, {4.0, 4.0, 4.0, 4.0}}, Case{1, 0.5, {4.0, 4.0, 1.5, 1.5}}}) {
        const std::vector<Point> line = ExtractWaterLine(box.model, psi, c.rule, c.distance);
        ASSERT_EQ(line.size(), c.levels.size());
        for (size_t i = 0; i < line.size(); ++i)
            EXPECT_NEAR(line[i].y, c.levels[i], 1e-12) << "rule " << c.rule << ", x " << line[i].x;
    }
}

}  // namespace
}  // namespace seepage
