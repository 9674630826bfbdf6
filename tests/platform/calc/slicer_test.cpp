#include "platform/calc/slices/slicer.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/input/shapes/topograph.h"

namespace test {
namespace {

/// A slope of two soils on a level base at y = -6.
Slope TwoSoils(double upperUnitWeight = 18.0) {
    return Slope({{{{6, 4}, {6, 6}, {14, 10}, {40, 10}, {40, 3}}, upperUnitWeight, 8, 32},
                  {{{-20, 0}, {0, 0}, {6, 4}, {40, 3}, {40, -6}, {-20, -6}}, 17, 18, 12}},
                 Side::AsWritten);
}

/// The strips of a slope's strata, dry.
struct Strips {
    explicit Strips(const Slope& slope)
        : strips(slope.analysisCase.GetActiveTopograph(slope.list)->GetPolyArray(), {}, 10.0, {},
                 {-kMaxCoordinate, kMaxCoordinate}) {}
    SectionStrips strips;
};

CalcFault Divide(Slicer& slicer, const Circle& circle, ValueRange span) {
    const BaseSegment arc{{span.low, circle.LowerY(span.low)}, {span.high, circle.LowerY(span.high)}, circle, {}};
    SlidingMass mass;
    return slicer.Divide(std::span(&arc, 1), mass);
}

TEST(Slicer, RejectsBeforeSlicingOnlyCirclesThatSlicingFindsOutsideTheStrata) {
    const Slope slope = TwoSoils();
    const Strips section(slope);
    Slicer slicer(section.strips);
    int rejected = 0;
    int divided = 0;
    for (double x = -4; x <= 20; x += 1.5) {
        for (double y = 8; y <= 30; y += 2) {
            for (double radius = 6; radius <= 40; radius += 0.75) {
                const Circle circle{{x, y}, radius};
                const ValueRange span{std::max(-20.0, x - 0.9 * radius), std::min(40.0, x + 0.9 * radius)};
                const CalcFault fault = Divide(slicer, circle, span);
                if (slicer.RunsBelowStrata(circle, span, {})) {
                    ++rejected;
                    EXPECT_EQ(fault, CalcFault::OutsideSection) << x << " " << y << " " << radius;
                } else {
                    divided += fault == CalcFault::None;
                }
            }
        }
    }
    EXPECT_GT(rejected, 100);
    EXPECT_GT(divided, 100);
}

TEST(Slicer, RejectsBeforeSlicingWhereTheArcRunsBelowTheBaseByMoreThanASliceSags) {
    const Slope slope = TwoSoils();
    const Strips section(slope);
    Slicer slicer(section.strips);
    // The lowest point at x = -3: the middle of the slice there lies within R·(1 − cos 2.5°) of it, 19 mm for R = 20,
    // and a base touches a stratum 0.9 mm away.
    struct Case {
        double belowBase;
        bool rejected;
        CalcFault fault;
    };
    for (const auto [belowBase, rejected, fault] :
         {Case{-0.5, false, CalcFault::None}, Case{-0.001, false, CalcFault::None},
          Case{0.01, false, CalcFault::OutsideSection}, Case{0.03, true, CalcFault::OutsideSection},
          Case{2.0, true, CalcFault::OutsideSection}}) {
        const Circle circle{{-3, 14 - belowBase}, 20};
        const ValueRange span{-18, 12};
        EXPECT_EQ(slicer.RunsBelowStrata(circle, span, {}), rejected) << belowBase;
        EXPECT_EQ(Divide(slicer, circle, span), fault) << belowBase;
    }
}

TEST(Slicer, DoesNotRejectBeforeSlicingWhereASoilLacksAValueThatSlicingWouldReportFirst) {
    const Slope slope = TwoSoils(kNotSet);
    const Strips section(slope);
    Slicer slicer(section.strips);
    // From x = 8 the arc passes under the upper soil, which has no unit weight, before it runs below the base.
    const Circle circle{{20, 15}, 24};
    const ValueRange span{8, 40};
    EXPECT_FALSE(slicer.RunsBelowStrata(circle, span, {}));
    EXPECT_EQ(Divide(slicer, circle, span), CalcFault::MissingUnitWeight);
    // A given strength that is not set is as much a lack.
    const Slope complete = TwoSoils();
    const Strips completeSection(complete);
    const Slicer completeSlicer(completeSection.strips);
    EXPECT_TRUE(completeSlicer.RunsBelowStrata(circle, span, {}));
    EXPECT_FALSE(completeSlicer.RunsBelowStrata(circle, span, {.type = StrengthType::Specified1}));
}

}  // namespace
}  // namespace test
