#include "geotextile/checks/anchorage_column.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/calc/slices/section_strips.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/reinforcement/element_forces.h"

namespace {

using test::Side;
using test::Slope;

// A level ground at y = 10 over one soil of γt = 20 (γsat = 22), the water line at y = 6 and γw = 10. A layer at y = 2
// is anchored from x = 10 to x = 20; q = 10 kN/m2 stands on x = 15 to 25 and a line load of 30 kN/m at x = 12 acts
// in the seismic condition only.
//
// The distributed load's end cuts the column at x = 15 into two slices of d = 5. Each has a moist part of h = 4,
// A = 20, W = 400 and a submerged one of h = 4, A = 20, W − U = 20·22 − 10·20 = 240. The load puts 10·5 = 50 on the
// second slice, the line load 30 on the first in the seismic condition. So ΣD = Le = 10, ΣW = 1280 + 50 = 1330 and
// σv = 133 normal, 1360 and 136 seismic.
struct Fixture {
    explicit Fixture(Side side) : slope({test::Body{.outline = {{-10, -10}, {50, -10}, {50, 10}, {-10, 10}}}}, side) {
        slope.SetWater({{-10, 6}, {50, 6}});
        loads.push_back(&slope.AddLoad(DistributedLoad{15, 25, 10, 10}));
        CSpOverLoad& line = slope.AddLoad(ConcentratedLoad{12, 30, 0});
        line.actsInNormal = false;
        loads.push_back(&line);
        const CSpTopograph& ground = *slope.analysisCase.GetActiveTopograph(slope.list);
        // As the tables build it: broken at the ends of distributed loads only, not about line loads.
        const std::vector<double> breaks{XOn(side, 15), XOn(side, 25)};
        strips.emplace(ground.GetPolyArray(), slope.analysisCase.GetActiveWaterLevel(slope.list)->GetProfile(), 10.0,
                       breaks, ValueRange{-60, 60});
    }

    Slope slope;
    std::vector<const CSpOverLoad*> loads;
    std::optional<SectionStrips> strips;
};

TEST(AnchorageColumn, ExplainsTheWeightOverTheAnchoragePartSliceBySliceAsTheHandCalculationGivesIt) {
    Fixture f(Side::AsWritten);
    CAnchorageColumn column(*f.strips, 10, 20, 2);
    column.CalcKaju2(f.loads);
    ASSERT_EQ(column.Slices().size(), 2U);
    for (const ColumnSlice& slice : column.Slices()) {
        EXPECT_DOUBLE_EQ(slice.GetWidth(), 5.0);
        ASSERT_EQ(slice.GetTisoCount(), 2);
        EXPECT_TRUE(slice.IsMoist(0));
        EXPECT_FALSE(slice.IsMoist(1));
        for (int p : {0, 1}) {
            EXPECT_DOUBLE_EQ(slice.GetTisoHtLeft(p), 4.0);
            EXPECT_DOUBLE_EQ(slice.GetTisoHtRight(p), 4.0);
            EXPECT_DOUBLE_EQ(slice.GetArea(p), 20.0);
        }
        EXPECT_DOUBLE_EQ(slice.GetGanma(0), 20.0);
        EXPECT_DOUBLE_EQ(slice.GetGanma(1), 22.0);
        EXPECT_DOUBLE_EQ(slice.GetWeight() - slice.GetWwater(), 400.0 + 240.0);
    }
    EXPECT_DOUBLE_EQ(column.Slices()[0].surcharge[0], 0.0);
    EXPECT_DOUBLE_EQ(column.Slices()[0].surcharge[1], 30.0);
    EXPECT_DOUBLE_EQ(column.Slices()[1].surcharge[0], 50.0);
    EXPECT_DOUBLE_EQ(column.GetTotalD(), 10.0);
    EXPECT_DOUBLE_EQ(column.GetTotalKajuQ(false), 50.0);
    EXPECT_DOUBLE_EQ(column.GetTotalW(false), 1330.0);
    EXPECT_DOUBLE_EQ(column.GetTotalW(true), 1360.0);
    // The σv of the layers comes from the same section: the table's sum is the weight that gives it.
    for (const bool quake : {false, true}) {
        EXPECT_NEAR(column.GetTotalW(quake),
                    OverburdenWeight(*f.strips, 10, 20, 2) + SurchargeWeight(f.loads, 10, 20, quake), 1e-9);
    }
}

TEST(AnchorageColumn, TheMirroredSectionGivesTheSameWeight) {
    Fixture f(Side::Mirrored);
    CAnchorageColumn column(*f.strips, -20, -10, 2);
    column.CalcKaju2(f.loads);
    EXPECT_DOUBLE_EQ(column.GetTotalD(), 10.0);
    EXPECT_NEAR(column.GetTotalW(false), 1330.0, 1e-9);
    EXPECT_NEAR(column.GetTotalW(true), 1360.0, 1e-9);
}

// Line loads of 30 at both ends of the column, x = 10 and x = 20, stand on it whichever way the slope rises: ΣW =
// 1330 + 60 normal, and the last slice bears the one at the far right end.
TEST(AnchorageColumn, LineLoadsAtEitherEndOfTheColumnStandOnItOnBothSides) {
    for (const Side side : test::kBothSides) {
        Fixture f(side);
        for (const double x : {10.0, 20.0}) {
            f.loads.push_back(&f.slope.AddLoad(ConcentratedLoad{x, 30, 0}));
        }
        const double x1 = std::min(XOn(side, 10), XOn(side, 20));
        const double x2 = std::max(XOn(side, 10), XOn(side, 20));
        CAnchorageColumn column(*f.strips, x1, x2, 2);
        column.CalcKaju2(f.loads);
        EXPECT_NEAR(column.GetTotalW(false), 1390.0, 1e-9) << static_cast<int>(side);
        EXPECT_NEAR(SurchargeWeight(f.loads, x1, x2, false, true), 110.0, 1e-9) << static_cast<int>(side);
        EXPECT_DOUBLE_EQ(column.Slices().back().surcharge[0], side == Side::AsWritten ? 80.0 : 30.0);
    }
}

TEST(AnchorageColumn, AColumnAboveTheGroundOrWithoutWidthIsEmpty) {
    Fixture f(Side::AsWritten);
    EXPECT_TRUE(CAnchorageColumn(*f.strips, 10, 20, 12).Slices().empty());
    EXPECT_TRUE(CAnchorageColumn(*f.strips, 10, 10, 2).Slices().empty());
}

}  // namespace
