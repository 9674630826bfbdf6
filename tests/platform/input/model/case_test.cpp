#include "platform/input/model/case.h"

#include <gtest/gtest.h>

#include "platform/base/document_version.h"
#include "platform/input/shapes/topograph.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using test::XOn;

TEST(Case, OneShapeOfAKindIsActiveButAnyNumberOfLoads) {
    test::Section section = test::LoadExample("loaded_slope");
    CConditionList& list = section.conditions;
    CCase& slope = section.Case("載荷");

    slope.SetActive(ShapeKind::SlideFace, 1);
    slope.SetActive(ShapeKind::OverLoad, 2);
    EXPECT_EQ(slope.GetShapeActiveList(ShapeKind::SlideFace, list).size(), 1u);
    EXPECT_EQ(slope.GetShapeList(ShapeKind::SlideFace, list).size(), 2u);
    EXPECT_EQ(slope.GetActiveKajuCount(list), 3);

    list.DeleteShape(ShapeKind::SlideFace, 0);
    EXPECT_EQ(slope.GetActiveSlideFace(list), nullptr);
    slope.ForgetShape(ShapeKind::SlideFace, 0);
    EXPECT_EQ(slope.GetActiveSlideFace(list)->GetName(), "弱層すべり");

    slope.SetActive(ShapeKind::WaterLevel, CCase::kNoIndex);
    EXPECT_EQ(slope.GetActiveWaterLevel(list), nullptr);
    EXPECT_TRUE(slope.IsVisible(ShapeKind::WaterLevel, 0));
    slope.SetVisible(false, ShapeKind::WaterLevel, CCase::kNoIndex);
    EXPECT_FALSE(slope.IsVisible(ShapeKind::WaterLevel, 0));
}

TEST(Case, CrackRunsFromTheGroundToTheSlipSurface) {
    for (const test::Side side : test::kBothSides) {
        test::Section section = test::LoadExample("loaded_slope", side);
        CCase& cracked = section.Case("亀裂");
        const auto line = [&] { return cracked.GetCrackCoordinates(section.conditions); };

        // The head of the slip surface is y = 10 + 1.25 (x - 40), under level ground at 20.
        EXPECT_EQ(line().value().top, CDPoint(XOn(side, 46), 20));
        EXPECT_EQ(line().value().bottom, CDPoint(XOn(side, 46), 17.5));

        // At 45° from x = 41 it passes the toe of that segment and meets the level part at y = 7 after 13 m.
        cracked.generalCrack = {.x = XOn(side, 41), .dip = 45};
        EXPECT_EQ(line().value().bottom, CDPoint(XOn(side, 28), 7));

        cracked.generalCrack = {.x = XOn(side, 50)};
        EXPECT_FALSE(line());
    }
}

TEST(Case, EachFormulaKeepsOnlyTheCrackThatItReads) {
    const struct {
        Formula formula;
        ShinJanbuVariant variant;
        double general, shinJanbu;
    } cases[] = {
        {Formula::Janbu, ShinJanbuVariant::Together, 44, kNotSet},
        {Formula::ShinJanbu, ShinJanbuVariant::Irregular, 44, kNotSet},
        {Formula::ShinJanbu, ShinJanbuVariant::Single, kNotSet, 46},
        {Formula::Bishop, ShinJanbuVariant::Single, kNotSet, kNotSet},
    };
    test::Section section = test::LoadExample("loaded_slope");
    CCase& cracked = section.Case("亀裂");
    for (const auto& each : cases) {
        cracked.SetSikiSelect(each.formula);
        cracked.shinJanbuVariant = each.variant;
        cracked.generalCrack.x = 44;
        cracked.shinJanbuCrack.x = 46;
        EXPECT_EQ(cracked.GetCrackCoordinates(section.conditions).value_or(CrackLine{}).top.x,
                  std::max(each.general, each.shinJanbu));
        cracked.ResetUnusedCracks();
        EXPECT_EQ(cracked.generalCrack.x, each.general);
        EXPECT_EQ(cracked.shinJanbuCrack.x, each.shinJanbu);
    }
}

TEST(Case, TellsHavingBackCalculatedStrengthFromLackingIt) {
    test::Section section = test::LoadExample("landslide");
    CConditionList& list = section.conditions;
    CCase& slide = section.Case("現況");
    EXPECT_EQ(slide.GetCFID(list), 1);
    EXPECT_TRUE(slide.IsIncludeRev(list));

    slide.SetCFID(2);
    EXPECT_EQ(slide.GetCFID(list), -1);
    EXPECT_FALSE(slide.IsIncludeRev(list));

    static_cast<CSpSlideFace*>(list.GetShape(ShapeKind::SlideFace, 0))
        ->SetStrengthType(1, StrengthType::BackCalculated);
    EXPECT_TRUE(slide.IsIncludeRev(list));
}

TEST(Case, AFillDamNeedsAFelleniusFormula) {
    CCase dam;
    dam.reservoir.method = ReservoirMethod::ReviseFilldam;
    EXPECT_TRUE(dam.IsTansuiFilldam() && dam.IsTansuiBaseFelleniusRevise());
    dam.SetSikiSelect(Formula::FelleniusRevise);
    EXPECT_TRUE(dam.IsCanTansuiCalc());
    dam.SetSikiSelect(Formula::Bishop);
    EXPECT_FALSE(dam.IsCanTansuiCalc());

    dam.SetSikiSelect(Formula::Reservoir);
    EXPECT_TRUE(dam.IsTansuiKeisanModeNow());
    dam.reservoir.method = ReservoirMethod::None;
    EXPECT_FALSE(dam.IsTansuiKeisanModeNow());
}

TEST(Case, ACutThatSplitsAStratumIsStillACutButAFillIsNot) {
    test::Section section = test::LoadExample("loaded_slope");
    CConditionList& list = section.conditions;
    const CCase& before = section.Case("無載荷");
    const CShapeArray& strata = before.GetActiveTopograph(list)->GetPolyArray();
    const auto caseOn = [&](const CShapeArray& changed) {
        CCase after = before;
        after.SelectOnly(ShapeKind::Topograph, list.Add(changed.CreateTopoFromStratum().value()));
        return after;
    };

    const CCase trench = caseOn(strata.CutPolyWithLine(CShape({{40, 21}, {48, 9}, {56, 21}})));
    EXPECT_EQ(trench.GetActiveTopograph(list)->GetPolyArray().GetSize(), 4);
    EXPECT_TRUE(trench.IsCaseRelationShip(before, list, TerrainChange::Cut));

    CShapeArray filled = strata.CreatePlanPolygon(CShape({{10, 10}, {15, 15}, {29, 15}}));
    list.AssignNewGround(filled, list.AddStratumProp({.layerName = "押え盛土"}));
    const CCase berm = caseOn(filled);
    EXPECT_TRUE(berm.IsCaseRelationShip(before, list, TerrainChange::Fill));
    EXPECT_FALSE(berm.IsCaseRelationShip(before, list, TerrainChange::Cut));
    EXPECT_FALSE(before.IsCaseRelationShip(berm, list, TerrainChange::Fill));
}

}  // namespace

namespace {

// Whether a negative yield coefficient is taken as 0 is kept by the case; a document from before it was stored, which
// holds no such choice, opens with negative coefficients as they are.
TEST(Case, KeepsTheChoiceOfANegativeYieldCoefficientAndOlderDocumentsOpenWithout) {
    CCase stored;
    stored.SetCaseName("ケース1");
    stored.SetKyMinusTo0(true);
    CCase loaded;
    test::LoadBytes(loaded, test::StoredBytes(stored));
    EXPECT_TRUE(loaded.GetKyMinusTo0());
    stored.SetKyMinusTo0(false);
    test::LoadBytes(loaded, test::StoredBytes(stored));
    EXPECT_FALSE(loaded.GetKyMinusTo0());

    stored.SetKyMinusTo0(true);
    const auto older = UseDocVersion(kFirstVersionWithKyMinusTo0 - 1);
    const std::string bytes = test::StoredBytes(stored);
    CCase old;
    old.SetKyMinusTo0(true);
    test::LoadBytes(old, bytes);
    EXPECT_FALSE(old.GetKyMinusTo0());
    EXPECT_EQ(old.GetCaseName(), "ケース1");
}

}  // namespace
