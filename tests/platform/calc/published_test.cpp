#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/base/angle.h"

namespace test {
namespace {

/// Fs, seismic Fs and Pr of an independent calculation with 4,000 slices. The Fellenius values of the first example
/// are also those that Fredlund and Krahn (1977) publish.
struct Reference {
    const char* file;
    const char* name;
    double fs;
    double fsSeismic = kNotSet;
    double pr = kNotSet;
};

constexpr Reference kReferences[] = {
    {"fredlund_krahn", "dry-fellenius", 1.928, 1.405, 89.7},
    {"fredlund_krahn", "dry-bishop", 2.076, 1.522},
    {"fredlund_krahn", "dry-janbu", 2.022, 1.459},
    {"fredlund_krahn", "wet-fellenius", 1.693, 1.229, 380.3},
    {"fredlund_krahn", "wet-revised", 1.713, 1.244, 355.6},
    {"fredlund_krahn", "wet-bishop", 1.829, 1.335},
    {"fredlund_krahn", "wet-janbu", 1.807, 1.296},
    {"landslide", "現況", 1.020, 0.774, 997.5},
    {"landslide", "現況(Janbu)", 1.061},
    {"landslide", "深い円弧", 0.986, 0.760, 1554.8},
};

Stability Calculate(const Reference& reference, Side side) {
    const Section section = LoadExample(reference.file, side);
    return CalculateStability(section.conditions, section.Case(reference.name));
}

TEST(Published, ExamplesMeetTheirReferenceValuesOnBothSides) {
    for (const Reference& reference : kReferences) {
        SCOPED_TRACE(reference.name);
        const Stability stability = Calculate(reference, Side::AsWritten);
        const FsPr& result = stability.result;
        EXPECT_NEAR(result.fs, reference.fs, 0.001);
        EXPECT_NEAR(result.fsSeismic, reference.fsSeismic, 0.001);
        if (isvalids(reference.pr)) {
            EXPECT_NEAR(result.pr, reference.pr, 0.0005 * stability.totals.driving);
        }
        EXPECT_NEAR(stability.totals.resisting / stability.totals.driving, result.fs, 1e-8);

        const FsPr mirrored = Calculate(reference, Side::Mirrored).result;
        EXPECT_NEAR(mirrored.fs, result.fs, 1e-9);
        EXPECT_NEAR(mirrored.fsSeismic, result.fsSeismic, 1e-9);
        EXPECT_NEAR(mirrored.pr, result.pr, 1e-6);
        EXPECT_NEAR(mirrored.prSeismic, result.prSeismic, 1e-6);
    }
}

TEST(Published, SearchFindsTheLeastFsOfAcads1a) {
    for (const Side side : kBothSides) {
        const Section section = LoadExample("acads_1a", side);
        const CaseResult found = CalculateCase(section.conditions, section.Case("search-bishop"));
        EXPECT_NEAR(found.result.fs, 0.985, 0.002);

        // The critical circle is a toe circle.
        ASSERT_TRUE(found.criticalCircle);
        EXPECT_NEAR(side == Side::AsWritten ? found.criticalCircle->leftX : -found.criticalCircle->rightX, 30.0, 0.5);
    }
}

// Taylor (1937): a slope in soil without friction fails at γH/c = 3.83 when vertical and at 5.24 when at 60 degrees.
// The toe circle of the vertical one dips into the ground again before the toe, more widely than in the slope.
TEST(Published, SearchFindsTaylorsStabilityNumbers) {
    struct Row {
        double crestX;
        double number;
        CircleSearchSetting circles;
    };
    const Row rows[] = {
        {0.0, 3.83, {{-16, -12, 1}, {20, 24, 1}, {24, 28, 0.02}}},
        {10 / std::tan(ToRadians(60)), 5.24, {{-2, 2, 1}, {13, 17, 1}, {13, 17, 0.02}}},
    };
    for (const Side side : kBothSides) {
        for (const Row& row : rows) {
            Slope slope({{{{-50, 0}, {0, 0}, {row.crestX, 10}, {50, 10}, {50, -20}, {-50, -20}}, 20, 50, 0}}, side);
            slope.SetSearch(row.circles);
            EXPECT_NEAR(slope.Fs(Formula::Bishop) * 20 * 10 / 50, row.number, 0.015);
        }
    }
}

// Fellenius (1929): a strip load on level clay fails at q = 5.52 c, on a circle about a point over its edge.
TEST(Published, StripLoadOnLevelClayFailsAtFelleniusBearingPressure) {
    const double halfAngle = ToRadians(66.8);
    for (const Side side : kBothSides) {
        Slope slope({{{{-30, 0}, {30, 0}, {30, -20}, {-30, -20}}, 18, 20, 0}}, side);
        slope.AddLoad(DistributedLoad{0, 10, 100, 100});
        slope.SetCircle({0, 10 / std::tan(halfAngle)}, 10 / std::sin(halfAngle));
        for (const Formula formula : {Formula::Fellenius, Formula::FelleniusRa, Formula::Bishop}) {
            EXPECT_NEAR(slope.Fs(formula), 5.52 * 20 / 100, 0.001);
        }
    }
}

}  // namespace
}  // namespace test
