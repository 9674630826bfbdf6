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

}  // namespace
}  // namespace test
