#include <gtest/gtest.h>

#include "platform/calc/calc_driver.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/model/case.h"
#include "support/round_trip.h"

namespace test {
namespace {

TEST(StoredResults, HoldCopiesAndSurviveTheArchive) {
    CCase analysisCase;
    analysisCase.SetCaseName("現況");
    analysisCase.results = {1.02, 0.77, 997.5, kNotSet};
    CCalcResArray results;
    results.Add(analysisCase).SetCaseName("first");
    results.Add(analysisCase);
    results.Add(results);
    results.DeleteAt(0);

    CCalcResArray copy = results;
    results.GetAt(0).SetCaseName("changed");
    const std::string bytes = StoredBytes(copy);
    LoadBytes(results, bytes);
    ASSERT_EQ(results.GetSize(), 3);
    EXPECT_EQ(results.GetAt(0).GetCaseName(), "現況");
    EXPECT_EQ(results.GetAt(1).GetCaseName(), "first");
    EXPECT_EQ(results.GetAt(2).results, analysisCase.results);

    EXPECT_THROW(LoadBytes(results, bytes.substr(0, bytes.size() - 5)), ArchiveError);
    EXPECT_EQ(results.GetSize(), 3);
}

// The result picker tells methods apart by these texts.
TEST(MethodName, FollowsTheVariantAndTheReservoirMethod) {
    CCase analysisCase;
    const auto nameOf = [&analysisCase](Formula formula) {
        analysisCase.SetSikiSelect(formula);
        return CCalcDriver::CalcNameFromCase(analysisCase);
    };
    analysisCase.janbuVariant = JanbuVariant::FreeGroundwater;
    analysisCase.shinJanbuVariant = ShinJanbuVariant::Single;
    EXPECT_EQ(nameOf(Formula::Janbu), "簡易Janbu法(自由地下水対応)");
    EXPECT_EQ(nameOf(Formula::ShinJanbu), "SHIN-Janbu法(単独すべり)");
    EXPECT_EQ(nameOf(Formula::Takuchi), "二次元の分割法(フェレニウス式)");
    EXPECT_EQ(nameOf(Formula::Reservoir), "Fellenius法(基準水面法)");
    analysisCase.reservoir.method = ReservoirMethod::ReviseStandard;
    EXPECT_EQ(nameOf(Formula::Reservoir), "修正Fellenius法(基準水面法)");
    analysisCase.reservoir.method = ReservoirMethod::ReviseUBStandard;
    EXPECT_EQ(nameOf(Formula::Reservoir), "修正Fellenius法(道路土工式・基準水面法)");
}

}  // namespace
}  // namespace test
