#include "common/study_ui/circle_list.h"

#include <gtest/gtest.h>

namespace {

/// A column that shows the normal Fs of a circle, written as `cell` writes it.
CircleColumn FsColumnOf(CircleCell cell, int decimals = -1) {
    return {.heading = "Fs",
            .value = [](const CRepMeshPoint& p) { return p.Of(Condition::Normal).fs; },
            .unit = cell == CircleCell::Pr ? UnitKind::RestrainingForce : UnitKind::SafetyFactor,
            .cell = cell,
            .decimals = decimals};
}

// A value outside the range that its column can show is "########" in the list and left out of the clipboard; so is
// a safety factor or a force that the search did not set, while a plain value that is not set is blank in both.
TEST(CircleColumn, ValuesOutsideTheirRangeAreMarkedInTheListAndLeftOutOfTheClipboard) {
    struct Case {
        CircleCell cell;
        double value;
        const char* listed;
        const char* copied;
    };
    const Case cases[] = {
        {CircleCell::Fs, 1.2345, "1.235", "1.235"},  // three decimals, as the list shows an Fs
        {CircleCell::Fs, 0.0, "########", ""},       // the range is 0 < Fs < 100000
        {CircleCell::Fs, 100000.0, "########", ""},    {CircleCell::Fs, kNotSet, "########", ""},
        {CircleCell::Pr, -497.62, "-497.6", "-497.6"},  // one decimal for a force of kN/m
        {CircleCell::Pr, -100000.0, "########", ""},   {CircleCell::Plain, kNotSet, "", ""},
        {CircleCell::Dashes, 3.0, "-", "-"},
    };
    for (const Case& c : cases) {
        CRepMeshPoint point;
        point.Of(Condition::Normal).fs = c.value;
        const CircleColumn column = FsColumnOf(c.cell);
        EXPECT_EQ(column.Text(point), c.listed) << c.value;
        EXPECT_EQ(column.ClipboardText(point), c.copied) << c.value;
    }
}

TEST(CircleColumn, FixedDecimalsOverrideThoseOfTheUnitKind) {
    CRepMeshPoint point;
    point.Of(Condition::Normal).fs = 55.084;
    EXPECT_EQ(FsColumnOf(CircleCell::Plain, 2).Text(point), "55.08");
}

}  // namespace
