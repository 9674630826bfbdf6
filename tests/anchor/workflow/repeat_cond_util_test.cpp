#include "anchor/workflow/repeat_cond_util.h"

#include <gmock/gmock.h>

#include "platform/calc/search/arc_case.h"
#include "workflow_fixture.h"

namespace test {
namespace {

/// A check on the landslide's case "現況" with a search of its own.
struct SearchedCheck {
    explicit SearchedCheck(Journey& host) : analysisCase(host.Case("現況")) {
        driver.SetVornelData(&analysisCase, &host.Conditions(), &arc);
    }

    CCase analysisCase;
    CArcCase arc;
    CAnchorDriver driver;
};

TEST(RepeatCondUtil, CaseAndFormulaRows) {
    Journey host;
    SearchedCheck check(host);
    const CheckCaseNames names = CRepeatCondUtil::CaseNames(check.driver);
    EXPECT_EQ(names.slipSurface, "主すべり面");
    EXPECT_EQ(names.waterLevel, "高水位");
    check.analysisCase.search = CircleSearchSetting{};
    EXPECT_EQ(CRepeatCondUtil::CaseNames(check.driver).slipSurface, "(繰返し円弧)");

    // The landslide's strength set 1 has c = 15 kN/m2 and φ = 20.9°.
    CheckFormulaRow row = CRepeatCondUtil::FormulaRow(check.driver);
    EXPECT_EQ(row.strengthNumber, "1");
    EXPECT_EQ(row.cohesion, "15.00");
    check.analysisCase.SetCFID(-1);
    row = CRepeatCondUtil::FormulaRow(check.driver);
    EXPECT_EQ(row.strengthNumber, "---");
    EXPECT_EQ(row.cohesion, "---  ");
    EXPECT_EQ(row.friction, "---  ");
    EXPECT_FALSE(row.origin.empty());
}

TEST(RepeatCondUtil, TextsOfTheSearchConditions) {
    Journey host;
    SearchedCheck check(host);
    CRepStrengthKey& strength = check.arc.GetStrength();
    strength.type = StrengthType::BackCalculated;
    EXPECT_EQ(CRepeatCondUtil::GetRepeatStrengthText(check.driver), "");
    strength.type = StrengthType::Stratum;
    EXPECT_EQ(CRepeatCondUtil::GetRepeatStrengthText(check.driver), "地層値");
    EXPECT_EQ(CRepeatCondUtil::GetRepeatCrackText(check.driver), "亀裂なし");
    check.arc.SetCrackDepth({.kind = CrackDepthKind::Depth, .depth = 0.0});
    EXPECT_EQ(CRepeatCondUtil::GetCrackDepthText(check.driver), "( 地表からの深さ - 設定されていません )");

    CRepeateKey& key = check.arc.GetKey();
    key.poreWater = false;
    EXPECT_THAT(CRepeatCondUtil::GetPorePressureText(check.driver), testing::StartsWith("間隙水圧無視-"));
    EXPECT_EQ(CRepeatCondUtil::GetRepeatFilterText(check.driver), "");
    key.filters.fs = {.enabled = true, .lower = 1.4, .upper = 2.0};
    key.filters.excludeAbnormal = true;
    EXPECT_EQ(CRepeatCondUtil::GetRepeatFilterText(check.driver), key.GetHyouji_Fs() + ", 異常値除外");
}

TEST(RepeatCondUtil, ThePlannedChecksDisplayConditionsComeWithoutItsFsAndPrFilters) {
    Journey host;
    SearchedCheck plan(host);
    SearchedCheck order(host);
    CRepeateKey& from = plan.arc.GetKey();
    from.filters.fs = {.enabled = true, .lower = 1.0, .upper = 1.5};
    from.filters.pr = {.enabled = true, .lower = 10.0};
    from.filters.depth = {.enabled = true, .upper = 12.0};
    from.formula = Formula::Bishop;
    CRepeatCondUtil::CopyPlanKeyCondToArcCase(plan.driver, order.driver);
    const CRepeateKey& to = order.arc.GetKey();
    EXPECT_TRUE(to.filters.depth.enabled);
    EXPECT_EQ(to.filters.depth.upper, 12.0);
    EXPECT_FALSE(to.filters.fs.enabled || to.filters.pr.enabled);
    EXPECT_EQ(to.filters.fs.lower, kNotSet);
    EXPECT_EQ(to.formula, Formula::Fellenius);
}

}  // namespace
}  // namespace test
