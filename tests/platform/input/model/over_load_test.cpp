#include "platform/input/model/over_load.h"

#include <gtest/gtest.h>

#include "platform/base/angle.h"

namespace {

TEST(OverLoad, APartOfATriangularPressureActsAtItsCentroid) {
    const CSpOverLoad load(DistributedLoad{10, 16, 0, 30});

    const LoadForce whole = load.GetForce(0, 100).value();
    EXPECT_DOUBLE_EQ(whole.down, 90.0);
    EXPECT_DOUBLE_EQ(whole.x, 14.0);

    // 10 to 20 kN/m2 over 2 m: a rectangle of 20 kN at 13 m and a triangle of 10 kN at 13 1/3 m.
    const LoadForce part = load.GetForce(12, 14).value();
    EXPECT_DOUBLE_EQ(part.down, 30.0);
    EXPECT_DOUBLE_EQ(part.x, (20 * 13.0 + 10 * 40.0 / 3) / 30);
    EXPECT_FALSE(load.GetForce(16, 20));
    EXPECT_FALSE(CSpOverLoad(DistributedLoad{10, 16, kNotSet, 30}).GetForce(0, 100));
}

TEST(OverLoad, ALineLoadOnASliceBoundaryActsOnceAndResolvesOnTheBase) {
    const CSpOverLoad load(ConcentratedLoad{5, 100, 30});
    EXPECT_FALSE(load.CalcQ2(false, 4, 5, 0.0).IsExist());

    // Sliding to the right, the force leans 30° with the slide: 60° from the normal of a base that falls at 30°.
    const sKaju leaningWith = load.CalcQ2(false, 5, 6, ToRadians(30));
    EXPECT_NEAR(leaningWith.normal, 50.0, 1e-9);
    EXPECT_NEAR(leaningWith.tangential, 86.6025, 1e-4);

    // Sliding to the left, it stands square on that base.
    const sKaju leaningAgainst = load.CalcQ2(true, 5, 6, ToRadians(30));
    EXPECT_NEAR(leaningAgainst.normal, 100.0, 1e-9);
    EXPECT_EQ(leaningAgainst.tangential, 0.0);
}

TEST(OverLoad, FollowsTheGroundAsFarAsThereIsOne) {
    const CShape ground({{20, 5}, {10, 5}, {0, 0}});
    CSpOverLoad load(DistributedLoad{4, 30, 10, 10});
    load.SetDrawingData(ground, 1.0);
    EXPECT_EQ(load.GetPoints(), (std::vector<CDPoint>{{4, 3}, {10, 6}, {20, 6}}));

    load.setting = ConcentratedLoad{25, 100};
    load.SetDrawingData(ground);
    EXPECT_TRUE(load.IsEmpty());
}

}  // namespace
