// The initial state that the model builder gives the nodes.
#include "platform/seepage/model_builder.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/seepage/text_file.h"

namespace seepage {
namespace {

/// Curves of kind 0 from ψ = `driest` to 0, linear in θ and in log Kr.
SectionMaterial Reaching(double driest) {
    return {1e-5, 1e-5, 1e-4, 0, {{driest, 0.1}, {0.0, 0.4}}, {{driest, 0.01}, {0.0, 1.0}}};
}

// A column 1 m wide over a water table at its base, 10 m high: clay whose curves reach ψ = -1 m up to 5 m, sand whose
// curves reach -3 m above. The bound of 9.107 is -10 m; a node starts no drier than the driest curve point of any of
// its materials, where θ and Kr are what they would be at its hydrostatic suction.
TEST(SeepageModelBuilder, NodesStartNoDrierThanTheirCurvesReach) {
    Section section;
    section.suctionFloor = -10.0;
    section.waterLevel = {{0, 0}, {1, 0}};
    section.materials = {Reaching(-1.0), Reaching(-3.0)};
    Mesh mesh;
    mesh.nodes = {{0, 0}, {1, 0}, {0, 2.5}, {1, 2.5}, {0, 5}, {1, 5}, {0, 10}, {1, 10}};
    for (int row = 0; row < 3; ++row) {
        const int a = 2 * row, material = row < 2 ? 0 : 1;
        mesh.elements.push_back({material, {a, a + 1, a + 3}});
        mesh.elements.push_back({material, {a, a + 3, a + 2}});
    }
    MeshBoundary boundary;
    boundary.surface = {6, 7};
    const Model model = BuildModel(section, mesh, boundary);
    const double expected[] = {0.0, 0.0, -1.0, -1.0, -3.0, -3.0, -3.0, -3.0};  // ψ0 by node
    for (size_t i = 0; i < model.nodes.size(); ++i)
        EXPECT_DOUBLE_EQ(model.nodes[i].initialHead - model.nodes[i].p.y, expected[i]) << i;

    // The bound still holds where it is the wetter cut.
    section.suctionFloor = -0.5;
    const Model bounded = BuildModel(section, mesh, boundary);
    EXPECT_DOUBLE_EQ(bounded.nodes[6].initialHead - bounded.nodes[6].p.y, -0.5);

    // A bound above 0 is no bound of a negative pressure head: read as 0 it would start every node saturated.
    section.suctionFloor = 2.0;
    EXPECT_THROW(BuildModel(section, mesh, boundary), FileFault);
}

}  // namespace
}  // namespace seepage
