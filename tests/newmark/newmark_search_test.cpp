#include "newmark/model/newmark_search.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "newmark/model/newmark.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"

namespace test {
namespace {

// The search's Ky of a circle and the circular model's Ky of that circle adopted are found on slices of the same
// circle by the same formula, each where its Fs is 1.
TEST(NewmarkSearch, EachCircleHasTheKyThatTheModelFindsForIt) {
    Slope slope{{{{{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -20}, {-10, -20}}, 20.0, 15.0, 20.0}}, Side::AsWritten};
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    slope.SetSearch({{-4, 4, 2}, {16, 24, 4}, {16, 24, 2}});
    CArcCase arcCase;
    arcCase.TakeCaseConditions(slope.analysisCase);
    CRepMesh mesh = SearchYieldCoefficients(slope.list, slope.analysisCase, arcCase, false, {.threads = 2});
    ASSERT_GT(mesh.circleCount, 10);
    const sMeshDataMinMaxInfo extremes = mesh.GetMinMaxInfo();
    ASSERT_NE(extremes.minKyPeak.point, nullptr);
    const CRepMeshPoint least = *extremes.minKyPeak.point;
    EXPECT_GT(least.kyPeak, 0.0);
    EXPECT_FALSE(isvalids(least.kyResidual));
    for (CRepMeshPoint& circle : mesh.circles) {
        circle.adopted = circle.circle == least.circle;
    }
    arcCase.SetResultMesh(std::move(mesh));

    CRepeatList repeatList;
    repeatList.SetActiveCase(&slope.analysisCase);
    CNewmark model;
    model.SetData(&slope.list, &slope.analysisCase, &repeatList, &arcCase);
    model.AddNewSurveyData().samples = {{0.0, 0.0}, {0.01, 0.0}};
    ASSERT_TRUE(model.CalcMoment(0.0));
    EXPECT_NEAR(model.GetContData(0).peakKy, least.kyPeak, 2e-3 * least.kyPeak);
    EXPECT_EQ(model.GetContData(0).radius, least.circle.radius);

    slope.analysisCase.search.reset();
    EXPECT_EQ(SearchYieldCoefficients(slope.list, slope.analysisCase, arcCase, false).fault, CalcFault::NoSlipSurface);
}

// On a slope with φ = 5° circles fail at rest: the list shows their Ky below 0, each circle's Ky taken as 0 where the
// case says so, as the model takes it, and the others as they are.
TEST(NewmarkSearch, CirclesThatFailAtRestHaveANegativeKyOrZeroWhereTheCaseSays) {
    Slope slope{{{{{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -20}, {-10, -20}}, 20.0, 15.0, 5.0}}, Side::AsWritten};
    slope.analysisCase.SetSikiSelect(Formula::Fellenius);
    slope.SetSearch({{-4, 4, 2}, {16, 24, 4}, {16, 24, 2}});
    CArcCase arcCase;
    arcCase.TakeCaseConditions(slope.analysisCase);
    const CRepMesh signedKy = SearchYieldCoefficients(slope.list, slope.analysisCase, arcCase, false, {.threads = 2});
    slope.analysisCase.SetKyMinusTo0(true);
    const CRepMesh atZero = SearchYieldCoefficients(slope.list, slope.analysisCase, arcCase, false, {.threads = 2});
    ASSERT_EQ(signedKy.circles.size(), atZero.circles.size());
    int negative = 0;
    for (std::size_t i = 0; i < signedKy.circles.size(); ++i) {
        const double ky = signedKy.circles[i].kyPeak;
        if (!isvalids(ky)) {
            EXPECT_FALSE(isvalids(atZero.circles[i].kyPeak));
            continue;
        }
        negative += ky < 0.0;
        EXPECT_EQ(atZero.circles[i].kyPeak, ky < 0.0 ? 0.0 : ky);
    }
    EXPECT_GT(negative, 3);
    EXPECT_LT(signedKy.GetMinMaxInfo().minKyPeak.value, 0.0);
    EXPECT_EQ(atZero.GetMinMaxInfo().minKyPeak.value, 0.0);
}

}  // namespace
}  // namespace test
