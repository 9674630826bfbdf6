#include "platform/input/units/unit_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitFilter, RoundsAsOnPaperDespiteBinaryNoise) {
    const struct {
        double value;
        int decimals;
        double nearest, up, down;
    } cases[] = {
        {1.005, 2, 1.01, 1.01, 1.0},     {-1.005, 2, -1.01, -1.0, -1.01}, {0.1 + 0.2, 1, 0.3, 0.3, 0.3},
        {4.35, 2, 4.35, 4.35, 4.35},     {1234.0, -2, 1200, 1300, 1200},  {kNotSet, 3, kNotSet, kNotSet, kNotSet},
        {1e300, 3, 1e300, 1e300, 1e300},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.value);
        EXPECT_EQ(RoundValue(each.value, each.decimals), each.nearest);
        EXPECT_EQ(RaiseValue(each.value, each.decimals), each.up);
        EXPECT_EQ(CutDownValue(each.value, each.decimals), each.down);
    }
    EXPECT_EQ(CUnitFilter::GetRoundByValue(110.0 - 3 * 0.1, 0.001), 109.7);
    EXPECT_EQ(CUnitFilter::GetRoundUpByValue(7.01, 0.5), 7.5);
    EXPECT_EQ(CUnitFilter::GetRoundDownByValue(7.49, 0.5), 7.0);
    EXPECT_EQ(CUnitFilter::GetRoundByValue(7.49, 0.0), 7.49);
}

TEST(UnitFilter, SettingsSteerRoundUnitButNotRoundUnit2) {
    CUnitFilter::SetRoundType(RoundType::Down);
    EXPECT_EQ(CUnitFilter::ValidValStr(1.1999, UnitKind::SafetyFactor), "1.199");
    EXPECT_EQ(CUnitFilter::RoundUnit2(1.1999, UnitKind::X), 1.2);

    EXPECT_TRUE(CUnitFilter::EnableRoundValue(false));
    EXPECT_EQ(CUnitFilter::RoundUnit(1.1999, UnitKind::X), 1.1999);
    EXPECT_EQ(CUnitFilter::RoundUnit2(1.1999, UnitKind::X), 1.2);
}

TEST(UnitFilter, GravitationalSystemConvertsForcesOnceAndNothingElse) {
    constexpr UnitKind kPr = UnitKind::RestrainingForce;
    EXPECT_EQ(CUnitFilter::ValidValStr(997.5, kPr) + CUnitFilter::UnitText(kPr), "997.5kN/m");

    CUnitFilter::EnableSIUnit(false);
    EXPECT_EQ(CUnitFilter::ValidValStr(997.5, kPr) + CUnitFilter::UnitText(kPr), "101.72tf/m");
    EXPECT_DOUBLE_EQ(CUnitFilter::FromShown(2.0, UnitKind::UnitWeight), 19.6133);
    EXPECT_EQ(CUnitFilter::ValidValStr(997.5, UnitKind::Volume), "997.500");

    // 997.5 kN is 101.7167 tf. Rounding first, in any direction, changes neither the unit nor the last digit again.
    CUnitFilter::SetRoundType(RoundType::Down);
    EXPECT_EQ(CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(997.5, kPr), kPr), "101.71");
    EXPECT_EQ(CUnitFilter::ValidValStr(CUnitFilter::RoundUnitUp(997.5, kPr), kPr), "101.72");

    EXPECT_EQ(CUnitFilter::RoundUnit(kNotSet, kPr), kNotSet);
    EXPECT_EQ(CUnitFilter::FromShown(kNotSet, kPr), kNotSet);
    EXPECT_EQ(CUnitFilter::ValidValStr(kNotSet, kPr), "");
}

TEST(UnitFilter, FixedWidthTextFallsBackForEitherNotSetSign) {
    EXPECT_EQ(GetFormatStr(12.345, 7, 2), "  12.35");
    EXPECT_EQ(GetFormatStr(kNotSet, 7, 2, "-.-"), "-.-");
    EXPECT_EQ(GetFormatStr(-kNotSet, 7, 2), "");
}

}  // namespace
