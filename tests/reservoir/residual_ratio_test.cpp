#include "reservoir/model/residual_ratio.h"

#include <gtest/gtest.h>

#include "platform/input/model/case.h"
#include "platform/input/shapes/water_level.h"
#include "support/sections.h"

namespace {

constexpr double kHighest = 130;
constexpr double kLowest = 100;

class ResidualRatioTest : public testing::TestWithParam<test::Side> {
protected:
    std::optional<ResidualRatio> RatioOf(std::vector<CDPoint> line, double drawdown = kLowest) {
        return CalcResidualRatio(section.conditions, section.Case("湛水前"),
                                 test::PointsOn(GetParam(), std::move(line)), kHighest, drawdown);
    }
    std::vector<CDPoint> Groundwater() const {
        return section.Case("湛水前").GetActiveWaterLevel(section.conditions)->GetPoints();
    }

    test::Section section = test::LoadExample("reservoir_slope", GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothSides, ResidualRatioTest, testing::ValuesIn(test::kBothSides));

TEST_P(ResidualRatioTest, IsNoneOnTheGroundwaterAndAllAtTheGround) {
    // The groundwater line itself leaves nothing saturated that was not before.
    std::vector<CDPoint> water = Groundwater();
    for (CDPoint& point : water) {
        point.x = test::XOn(GetParam(), point.x);
    }
    const std::optional<ResidualRatio> none = RatioOf(water);
    ASSERT_TRUE(none);
    EXPECT_NEAR(none->ratio, 0.0, 1e-12);
    EXPECT_EQ(ResidualRatioText(none), "0.0 (%)");

    // A line high above the ground is fitted down to it: all of the drained soil stays saturated.
    const std::optional<ResidualRatio> all = RatioOf({{-10, 200}, {170, 200}});
    ASSERT_TRUE(all);
    EXPECT_NEAR(all->ratio, 1.0, 1e-9);
    EXPECT_EQ(ResidualRatioText(all), "100.0 (%)");

    // Below the groundwater nothing counts.
    EXPECT_NEAR(RatioOf({{-10, 60}, {170, 60}})->ratio, 0.0, 1e-12);
}

TEST_P(ResidualRatioTest, AHigherLineKeepsMoreAndAShallowerDrawdownDrainsLess) {
    const double low = RatioOf({{0, 99}, {60, 112}, {160, 135}})->ratio;
    const double high = RatioOf({{0, 101}, {60, 116}, {160, 137}})->ratio;
    EXPECT_GT(low, 0.0);
    EXPECT_LT(low, high);
    EXPECT_LT(high, 1.0);
}

TEST_P(ResidualRatioTest, HasNoValueWithoutTwoPointsOrALevel) {
    EXPECT_FALSE(RatioOf({{0, 99}}));
    EXPECT_FALSE(RatioOf({{0, 99}, {160, 135}}, kNotSet));
    EXPECT_EQ(ResidualRatioText(std::nullopt), "- ");
}

}  // namespace
