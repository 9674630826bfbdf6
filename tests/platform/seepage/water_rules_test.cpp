// Rule 1 of the water level under a dry crust, on one column whose levels are found by hand.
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

// Rule 1 bridges an unsaturated gap between saturated zones; a dry part that reaches the ground is no such gap, so its
// crossing is the level however thin it is.
TEST(SeepageWaterRules, ADryCrustIsNoGap) {
    struct Case {
        const char* name;
        std::vector<double> psi;
        double level;
    };
    const Model model = Column();
    for (const Case& c : {Case{"a crust of 0.23 m", {6, 5, 4, 3, 2, 1, -0.3}, 5.0 + 1.0 / 1.3},
                          Case{"a dry part of 3.5 m", {2.5, 1.5, 0.5, -0.5, -1.5, -2.5, -3.5}, 2.5}})
        for (const double x : {0.0, 0.5, 1.0}) {  // along the edges through the nodes, and inside the elements
            double level = -1.0;
            ASSERT_TRUE(WaterLevelAt(model, ByNode(c.psi), x, 1, 0.5, level)) << c.name;
            EXPECT_NEAR(level, c.level, 1e-12) << c.name << " at x = " << x;
        }
}

}  // namespace
}  // namespace seepage
