// The two rules by which a water level is read from a pressure field, on one column whose levels are found by hand.
#include <vector>

#include <gtest/gtest.h>

#include "platform/seepage/water_line.h"

namespace seepage {
namespace {

/// A column 1 m wide and 6 m high of two triangles a metre, ψ given at each height and the same on both sides, so
/// that ψ is linear in y between the rows on every vertical.
Model Column() {
    Model model;
    for (int y = 0; y <= 6; ++y)
        for (int x = 0; x <= 1; ++x)
            model.nodes.push_back({{static_cast<double>(x), static_cast<double>(y)}});
    for (int row = 0; row < 6; ++row) {
        const int a = 2 * row;
        model.elements.push_back({0, {a, a + 1, a + 3, 0}, 3});
        model.elements.push_back({0, {a, a + 3, a + 2, 0}, 3});
    }
    return model;
}

std::vector<double> ByNode(const std::vector<double>& psiByHeight) {
    std::vector<double> pressure;
    for (double psi : psiByHeight)
        pressure.insert(pressure.end(), {psi, psi});
    return pressure;
}

TEST(SeepageWaterRules, LowestLevelOrGapsThinnerThanTheSaturatedDistanceBridged) {
    // Perched water: saturated up to 1.5 m, dry from 1.5 to 2.5 m (ψ = -0.5 at 2 m), saturated again up to 4.5 m.
    const std::vector<double> perched{1.5, 0.5, -0.5, 0.5, 0.5, -0.5, -1.5};
    struct Case {
        const char* name;
        std::vector<double> psi;
        int rule;
        double distance;
        double level;
    };
    const std::vector<Case> cases{
        {"a water table at 2.5 m", {2.5, 1.5, 0.5, -0.5, -1.5, -2.5, -3.5}, 0, 0.0, 2.5},
        {"rule 1 keeps a table whose dry part reaches the ground", {2.5, 1.5, 0.5, -0.5, -1.5, -2.5, -3.5}, 1, 0.5,
         2.5},
        {"rule 0 takes the lowest level under perched water", perched, 0, 0.0, 1.5},
        {"rule 1 keeps a dry gap of 1 m thicker than 0.5 m", perched, 1, 0.5, 1.5},
        {"rule 1 bridges a dry gap of 1 m thinner than 1.5 m", perched, 1, 1.5, 4.5},
        {"dry at its foot", {-0.5, -1.5, -2.5, -3.5, -4.5, -5.5, -6.5}, 0, 0.0, 0.0},
        {"saturated to the ground", {6, 5, 4, 3, 2, 1, 0}, 1, 0.5, 6.0},
        // A dry part that reaches the ground is no gap between saturated zones: its crossing is the level however thin.
        {"rule 1 under a thin dry crust", {6, 5, 4, 3, 2, 1, -0.3}, 1, 0.5, 5.0 + 1.0 / 1.3},
    };
    const Model model = Column();
    for (const Case& c : cases)
        for (const double x : {0.0, 0.5, 1.0}) {  // along the edges through the nodes, and inside the elements
            double level = -1.0;
            ASSERT_TRUE(WaterLevelAt(model, ByNode(c.psi), x, c.rule, c.distance, level)) << c.name;
            EXPECT_NEAR(level, c.level, 1e-12) << c.name << " at x = " << x;
        }
    // The line has a point on each vertical of the nodes, left to right.
    const std::vector<Point> line = ExtractWaterLine(model, ByNode(perched), 1, 1.5);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].x, 0.0);
    EXPECT_EQ(line[1].x, 1.0);
    EXPECT_NEAR(line[1].y, 4.5, 1e-12);
}

}  // namespace
}  // namespace seepage
