/*
 * Checks the text that GetValidValueStr gives for set values, unset markers and a force outside SI
 * units.
 */
#include "common/value_format.h"

#include <gtest/gtest.h>

namespace {

TEST(ValidValueStr, WritesTheDecimalsOfTheKindAndNothingForTheMarker) {
    EXPECT_EQ(GetValidValueStr(1.23456, UnitKind::SafetyFactor), "1.235");
    EXPECT_EQ(GetValidValueStr(kNotSet, UnitKind::SafetyFactor), "");
    EXPECT_EQ(GetValidValueStr(-1.0, UnitKind::SafetyFactor, -1.0), "");
}

TEST(ValidValueStr, ShowsAForceInTheChosenUnit) {
    CUnitFilter::EnableSIUnit(false);
    // 980.665 / 9.80665 = 100.
    EXPECT_EQ(ParseDouble(GetValidValueStr(980.665, UnitKind::RestrainingForce)), 100.0);
}

}  // namespace
