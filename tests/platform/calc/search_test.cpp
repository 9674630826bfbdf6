/*
 * Checks the critical-circle search against independent calculation of the same circles. The tests
 * build a layered slope, run a search over a grid of centres and radii, and then put circles
 * through the calculation again as given slip surfaces, expecting the same Fs, Pr and force
 * totals. Further tests change the case after a search, restrict where circles may end, and
 * provoke searches that end in a fault. Tests that loop over both sides run the slope as written
 * and mirrored.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/shapes/slide_face.h"

namespace test {
namespace {

constexpr CircleSearchSetting kCircles{{-4, 12, 4}, {8, 28, 5}, {6.3, 36.3, 2.5}};

/// A wet, loaded slope of two layers with a step in its face.
Slope LayeredSlope(Side side) {
    // The strata share the boundary from (6, 4) to (40, 3), so no gap lies between them. The
    // vertical edge from (6, 4) to (6, 6) is the step in the face.
    Slope slope({{{{6, 4}, {6, 6}, {14, 10}, {40, 10}, {40, 3}}, 18, 8, 32},
                 {{{-20, 0}, {0, 0}, {6, 4}, {40, 3}, {40, -6}, {-20, -6}}, 17, 18, 12}},
                side);
    slope.SetWater({{-20, 0}, {0, 0}, {20, 6}, {40, 7}});
    slope.AddLoad(DistributedLoad{15, 22, 10, 20});
    slope.SetKh(0.15);
    slope.analysisCase.plannedFs = {1.5, 1.1};
    slope.SetSearch(kCircles);
    return slope;
}

CRepMesh Search(const Slope& slope, const CRepeateKey& key) {
    return CArcSetRadius(*slope.analysisCase.search).CalcRepeate(slope.list, slope.analysisCase, key);
}

/// The results of all circles of the search, overhanging ones too, calculated one by one as given slip surfaces.
std::vector<FsPr> OneByOne(const Slope& slope) {
    // The slope must already have its search set, since the setting is dereferenced unchecked.
    const CircleSearchSetting& circles = *slope.analysisCase.search;
    const CShape& ground = *slope.analysisCase.GetActiveShape(ShapeKind::Topograph, slope.list);
    std::vector<FsPr> results;
    for (int i = 0; i < circles.centreX.GetCount() * circles.centreY.GetCount(); ++i) {
        // One index covers the grid with x running fastest: with 5 columns, i = 7 gives column 2
        // and row 1, the centre (4, 13).
        const CDPoint centre(circles.centreX.GetAt(i % circles.centreX.GetCount()),
                             circles.centreY.GetAt(i / circles.centreX.GetCount()));
        for (int k = 0; k < circles.radius.GetCount(); ++k) {
            const auto face = CSpSlideFace::FromCircle(centre, circles.radius.GetAt(k), ground);
            if (face) {  // an end still underground at the centre's height rises vertically
                results.push_back(CalculateStability(slope.list, slope.analysisCase, {.slipSurface = &*face}).result);
            }
        }
    }
    return results;
}

TEST(Search, GivesTheExtremesOfItsCirclesCalculatedOneByOne) {
    for (const Side side : kBothSides) {
        for (const Formula formula : {Formula::FelleniusRevise, Formula::Bishop, Formula::Janbu}) {
            Slope slope = LayeredSlope(side);
            slope.SetCrack({.x = 15, .waterDepth = 1});
            const FsPr found = slope.Calculate(formula);

            // The minima start far above any real Fs. The maxima start at kNotSet, which relies on
            // it comparing lower than a real Pr. Each of the four extremes is taken by itself, so
            // they may come from different circles.
            FsPr expected{1e9, 1e9, kNotSet, kNotSet};
            for (const FsPr& one : OneByOne(slope)) {
                // An unset Fs must be skipped here, or a low marker value would win the minimum.
                expected.fs = isvalids(one.fs) ? std::min(expected.fs, one.fs) : expected.fs;
                expected.fsSeismic =
                    isvalids(one.fsSeismic) ? std::min(expected.fsSeismic, one.fsSeismic) : expected.fsSeismic;
                expected.pr = std::max(expected.pr, one.pr);
                expected.prSeismic = std::max(expected.prSeismic, one.prSeismic);
            }
            EXPECT_NEAR(found.fs, expected.fs, 1e-8);
            EXPECT_NEAR(found.fsSeismic, expected.fsSeismic, 1e-8);
            EXPECT_NEAR(found.pr, expected.pr, 1e-5);
            EXPECT_NEAR(found.prSeismic, expected.prSeismic, 1e-5);
        }
    }
}

/// Fs, Pr, ΣS and ΣT of both conditions of a given slip surface, as the calculation of a case gives them.
std::array<CircleValues, 2> AsGivenSurface(const Slope& slope, const CSpSlideFace& face) {
    CCalcDriver driver;
    // EXPECT is used because gtest's ASSERT macros return without a value and so don't compile in
    // a function that returns one.
    EXPECT_TRUE(driver.CreateCalc(slope.analysisCase));
    driver.SetDataPtr(slope.analysisCase);
    CSliceList slices;
    EXPECT_EQ(slices.SetSliceArray(slope.list, slope.analysisCase, nullptr, nullptr, &face), CalcFault::None);
    // The totals below are read from the same slices, after the driver has worked on them. Entry 0
    // of the array is the normal condition, entry 1 the seismic one.
    const FsPr result = driver.KeisanFsPr(slope.analysisCase.plannedFs, slices);
    return {{{result.fs, result.pr, slices.GetTotalS(), slices.GetTotalT()},
             {result.fsSeismic, result.prSeismic, slices.GetTotalSe(), slices.GetTotalTTe()}}};
}

void ExpectSame(const CircleValues& found, const CircleValues& expected) {
    EXPECT_NEAR(found.fs, expected.fs, 1e-8);
    EXPECT_NEAR(found.pr, expected.pr, 1e-8);
    EXPECT_NEAR(found.resisting, expected.resisting, 1e-8);
    EXPECT_NEAR(found.driving, expected.driving, 1e-8);
}

// Compares the search circle by circle instead of by its extremes, so an error in a circle that
// isn't critical also shows.
TEST(Search, EveryCircleGivesItsValuesAgainAsASlipSurface) {
    struct Case {
        Formula formula;
        StrengthType strength;
    };
    for (const auto [formula, strength] : {Case{Formula::Bishop, StrengthType::Stratum},
                                           Case{Formula::FelleniusRevise, StrengthType::StratumNoCohesion}}) {
        Slope slope = LayeredSlope(Side::AsWritten);
        // The formula has to be set before FromCase reads the case for the search conditions.
        slope.analysisCase.SetSikiSelect(formula);
        SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {.type = strength}, {}};
        const CRepMesh mesh =
            CArcSetRadius(*slope.analysisCase.search).CalcRepeate(slope.list, slope.analysisCase, conditions, {});
        ASSERT_TRUE(mesh.IsParfect());
        // Only a mesh that kept all its circles can match circleCount in size.
        ASSERT_TRUE(mesh.allKept);
        EXPECT_EQ(static_cast<int>(mesh.circles.size()), mesh.circleCount);
        EXPECT_GT(mesh.circleCount, 100);
        for (const CRepMeshPoint& point : mesh.circles) {
            // The strength travels with the slip surface. The case itself isn't changed, so
            // without this argument the second pair would be compared under the wrong strength.
            const auto expected = AsGivenSurface(slope, point.TransSpSlide(strength));
            ExpectSame(point.Of(Condition::Normal), expected[0]);
            ExpectSame(point.Of(Condition::Seismic), expected[1]);
        }
    }
}

TEST(Search, ADriverOfTheArcCaseGivesItsCirclesAgainAfterTheCaseHasChanged) {
    Slope slope = LayeredSlope(Side::AsWritten);
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    CRepeatList searches;
    CArcCase* arcCase = searches.FindOrAdd(slope.analysisCase);
    ASSERT_NE(arcCase, nullptr);
    arcCase->GetStrength().type = StrengthType::StratumNoCohesion;
    ASSERT_EQ(searches.Calculate(slope.list, slope.analysisCase).fault, CalcFault::None);
    // A copy, whose planned Fs is used below.
    const CRepeateKey key = arcCase->GetKey();

    // The case moves on; the circles keep the conditions under which they were found.
    slope.analysisCase.SetSikiSelect(Formula::Fellenius);
    slope.analysisCase.kh = 0.25;
    slope.analysisCase.SetQuake(QuakeMode::NormalOnly);
    CCalcDriver driver;
    // The driver refuses the arc case until SetActiveCase has told the list which case is active.
    EXPECT_FALSE(driver.SetDataPtr2(*arcCase, searches));
    searches.SetActiveCase(&slope.analysisCase);
    ASSERT_TRUE(driver.SetDataPtr2(*arcCase, searches));

    const CRepMesh& mesh = *arcCase->GetResultMesh();
    ASSERT_GT(mesh.circles.size(), 100u);
    for (const CRepMeshPoint& point : mesh.circles) {
        const CSpSlideFace face = driver.SlipSurfaceOf(point);
        CSliceList slices;
        // The slices are made from the changed case, with kh now 0.25 instead of 0.15, yet the
        // seismic values must still equal those found before the change.
        ASSERT_EQ(slices.SetSliceArray(slope.list, slope.analysisCase, nullptr, nullptr, &face), CalcFault::None);
        const FsPr result = driver.KeisanFsPr(key.plannedFs, slices);
        ExpectSame(point.Of(Condition::Normal), {result.fs, result.pr, slices.GetTotalS(), slices.GetTotalT()});
        ExpectSame(point.Of(Condition::Seismic),
                   {result.fsSeismic, result.prSeismic, slices.GetTotalSe(), slices.GetTotalTTe()});
    }

    // Without cohesion the circles are weaker than the case's own calculation would make them.
    const CRepMeshPoint& first = *mesh.GetMinMaxInfo().minFs.point;
    // Without a strength argument the surface is calculated as the case stands, which by now means
    // Fellenius, while the kept value came from Bishop.
    const auto asCase = AsGivenSurface(slope, first.TransSpSlide());
    EXPECT_GT(asCase[0].fs, first.Of(Condition::Normal).fs + 0.01);
}

TEST(Search, LimitsBindTheToeAndTheHead) {
    for (const Side side : kBothSides) {
        const Slope slope = LayeredSlope(side);
        CRepeateKey key = CRepeateKey::FromCase(slope.analysisCase);
        // Limit 0 binds the toe and limit 1 the head, with kNotSet leaving an end open. For the
        // mirrored slope a range is negated and its ends swap: 20 to 26 becomes -26 to -20.
        key.limits[0] = side == Side::AsWritten ? ArcLimit{true, kNotSet, -3} : ArcLimit{true, 3, kNotSet};
        key.limits[1] = side == Side::AsWritten ? ArcLimit{true, 20, 26} : ArcLimit{true, -26, -20};
        const CRepMesh mesh = Search(slope, key);
        ASSERT_TRUE(mesh.IsParfect());
        for (const CRepMeshPoint& point : mesh.circles) {
            // Mirroring swaps left and right, so the ends are ordered only after XOn has brought
            // them back to the written side. The braces matter: the list overload of std::minmax
            // returns values, whereas the two-argument one returns references, which would dangle
            // if XOn returns by value.
            const auto [toe, head] = std::minmax({XOn(side, point.circle.leftX), XOn(side, point.circle.rightX)});
            EXPECT_LE(toe, -3);
            EXPECT_TRUE(head >= 20 && head <= 26) << head;
        }
    }
}

TEST(Search, SaysWhyItHasNoResult) {
    Slope slope = LayeredSlope(Side::AsWritten);
    // Captures the slope by reference, so each call calculates it with the changes made up to
    // then. A fault must leave neither a partial result nor a critical circle.
    const auto expectFault = [&slope](CalcFault fault) {
        const CaseResult found = CalculateCase(slope.list, slope.analysisCase);
        EXPECT_EQ(found.fault, fault);
        EXPECT_EQ(found.result, FsPr{});
        EXPECT_FALSE(found.criticalCircle);
    };
    // Centres at y = 50 or higher with radii up to 10 reach down to y = 40 at the lowest, far
    // above the ground's top at y = 10.
    slope.SetSearch({{0, 10, 5}, {50, 60, 5}, {5, 10, 5}});
    expectFault(CalcFault::OutsideSection);

    // The circles that stay in the upper layer have an Fs, but it need not be the least.
    slope.SetSearch(kCircles);
    slope.list.GetStratumProp(1).cohesion = kNotSet;
    expectFault(CalcFault::MissingStrength);
}

}  // namespace
}  // namespace test
