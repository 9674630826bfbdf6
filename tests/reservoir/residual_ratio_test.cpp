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

// A slope g = x rising to a flat at 100 m, a slip surface from (0, 0) down to (50, -20) and up to (100, 100), and
// groundwater level at 30 m.
constexpr char kPlainSlope[] = R"({
    "water_unit_weight": 9.8,
    "soils": [{"name": "土砂", "unit_weight": 18, "saturated_unit_weight": 19, "cohesion": 10, "friction_angle": 30}],
    "topographies": [{"name": "斜面", "strata": [{"soil": "土砂",
        "polygon": [[0, 0], [100, 100], [140, 100], [140, -60], [0, -60]]}]}],
    "water_levels": [{"name": "地下水位", "points": [[0, 30], [140, 30]]}],
    "slip_surfaces": [{"name": "すべり面", "points": [[0, 0], [50, -20], [100, 100]]}],
    "cases": [{"name": "湛水前", "topography": "斜面", "slip_surface": "すべり面", "formula": 0,
               "water_level": "地下水位"}]
})";

class ResidualRatioByHand : public testing::TestWithParam<test::Side> {};

INSTANTIATE_TEST_SUITE_P(BothSides, ResidualRatioByHand, testing::ValuesIn(test::kBothSides));

TEST_P(ResidualRatioByHand, IsTheShareOfTheDrainedSoilThatStaysUnderTheLine) {
    // From 80 m down to 20 m, with a residual line at 60 m. The band runs from x = 20, where the ground is at 20 m,
    // to x = 91.667, where the slip surface s = -20 + 2.4 (x - 50) reaches 80 m. Drained, between the ground (capped
    // at 80 m) and max(groundwater, s): ∫30..70.833 (x - 30) + ∫70.833..80 (x - s) + ∫80..91.667 (80 - s)
    // = 833.681 + 315.486 + 163.333 = 1312.5 m². Staying under the line, between 60 m (or the ground below it) and
    // max(30 m, s): ∫30..60 (x - 30) + 30 × 10.833 + ∫70.833..83.333 (60 - s) = 450 + 325 + 187.5 = 962.5 m².
    test::Section section = test::LoadSection(kPlainSlope, GetParam());
    const std::optional<ResidualRatio> ratio = CalcResidualRatio(
        section.conditions, section.Case("湛水前"), test::PointsOn(GetParam(), {{0, 60}, {140, 60}}), 80, 20);
    ASSERT_TRUE(ratio);
    EXPECT_NEAR(ratio->ratio, 962.5 / 1312.5, 1e-9);
    EXPECT_EQ(ResidualRatioText(ratio), "73.3 (%)");
}

}  // namespace

namespace {

/// Ground at 10 m up to x = 20, rising by 1:2 to 30 m at x = 60 and flat beyond; no groundwater line.
constexpr char kTerrace[] = R"({
  "soils": [{"name": "土", "unit_weight": 18, "saturated_unit_weight": 19, "cohesion": 10, "friction_angle": 30}],
  "topographies": [{"name": "段丘", "strata": [{"soil": "土", "polygon": [[0, 10], [20, 10], [60, 30], [100, 30],
                                                                    [100, -10], [0, -10]]}]}],
  "slip_surfaces": [{"name": "円弧", "points": [[20, 10], [40, 8], [60, 30]]}],
  "cases": [{"name": "湛水前", "topography": "段丘", "slip_surface": "円弧", "formula": 2}]
})";

/// The terrace whose case has a groundwater line, which the test cuts down to one point.
constexpr char kTerraceWithAWell[] = R"({
  "soils": [{"name": "土", "unit_weight": 18, "saturated_unit_weight": 19, "cohesion": 10, "friction_angle": 30}],
  "topographies": [{"name": "段丘", "strata": [{"soil": "土", "polygon": [[0, 10], [20, 10], [60, 30], [100, 30],
                                                                    [100, -10], [0, -10]]}]}],
  "water_levels": [{"name": "井戸", "points": [[0, 12], [100, 12]]}],
  "slip_surfaces": [{"name": "円弧", "points": [[20, 10], [40, 8], [60, 30]]}],
  "cases": [{"name": "湛水前", "topography": "段丘", "slip_surface": "円弧", "water_level": "井戸", "formula": 2}]
})";

class OverBedrockRatio : public testing::TestWithParam<test::Side> {
protected:
    std::optional<ResidualRatio> RatioOf(std::vector<CDPoint> bedrock) {
        // The residual line at 15 m, the band from 10 m up to 20 m.
        return CalcResidualRatioOverBedrock(section.conditions, section.Case("湛水前"),
                                            test::PointsOn(GetParam(), {{0, 15}, {100, 15}}),
                                            test::PointsOn(GetParam(), std::move(bedrock)), 20, 10);
    }

    test::Section section = test::LoadSection(kTerrace, GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothSides, OverBedrockRatio, testing::ValuesIn(test::kBothSides));

TEST_P(OverBedrockRatio, CountsTheSoilAboveTheBedrockUpToWhereTheBedrockRisesAboveTheReservoir) {
    // Bedrock deep below: the drained soil is ∫(min(g, 20) − 10) = 100 + 600 = 700 m², of which the line at 15 m
    // (fitted down to the ground where that is lower) leaves 700 − (25 + 300) = 375 m² saturated.
    const std::optional<ResidualRatio> deep = RatioOf({{0, 5}, {100, 5}});
    ASSERT_TRUE(deep);
    EXPECT_NEAR(deep->ratio, 375.0 / 700.0, 1e-9);
    EXPECT_EQ(ResidualRatioText(deep), "53.6 (%)");

    // Bedrock b = 5 + 0.2x lifts the lower bound above 10 m beyond x = 25 and stands above 20 m beyond x = 75, where
    // the columns end: drained 6.25 + 71.25 + 122.5 = 200 m², saturated 6.25 + 16.25 + 30 + 10 = 62.5 m².
    const std::optional<ResidualRatio> rising = RatioOf({{0, 5}, {100, 25}});
    ASSERT_TRUE(rising);
    EXPECT_NEAR(rising->ratio, 62.5 / 200.0, 1e-9);

    // Without groundwater a bedrock line of fewer than two points leaves nothing to bound the soil.
    EXPECT_FALSE(RatioOf({{0, 5}}));
}

TEST_P(OverBedrockRatio, AGroundwaterLineOfOnePointDrainsTheBandToTheDrawdownLevel) {
    section = test::LoadSection(kTerraceWithAWell, GetParam());
    // A section file refuses such a line, but a line of the document may come down to one point.
    section.conditions.GetShape(ShapeKind::WaterLevel, 0)->SetPoints({{test::XOn(GetParam(), 50), 12}});
    const std::optional<ResidualRatio> drained = RatioOf({{0, 5}});
    ASSERT_TRUE(drained);
    // As over the deep bedrock: 375 of 700 m² stay saturated.
    EXPECT_NEAR(drained->ratio, 375.0 / 700.0, 1e-9);
}

}  // namespace
