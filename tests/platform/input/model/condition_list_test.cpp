#include "platform/input/model/condition_list.h"

#include <cmath>

#include <gmock/gmock.h>

#include "platform/base/document_version.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/view/view_inf.h"
#include "stored_section.h"
#include "support/dxf_audit.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using testing::IsSupersetOf;

const CStratumProp* FirstSoilOf(const test::Section& section) {
    return section.Case("載荷").GetActiveTopograph(section.conditions)->GetPolyArray().GetAt(0).GetPropPtr();
}

TEST(ConditionList, ACopyHasItsOwnSoilsAndStrataSeeChangesToTheirs) {
    const test::Section original = test::LoadExample("loaded_slope");
    test::Section copy = original;
    copy.conditions.GetStratumProp(0).phi = 40;
    EXPECT_EQ(FirstSoilOf(copy)->phi, 40);
    EXPECT_EQ(FirstSoilOf(original)->phi, 26);
}

TEST(ConditionList, ProposesTheFirstFreeName) {
    CConditionList list;
    CSpWaterLevel level;
    for (const char* name : {"水位", "水位(1)", "水位(高)"}) {
        level.SetName(name);
        list.Add(level);
    }
    EXPECT_EQ(list.GetCorrectShapeName(ShapeKind::WaterLevel, "水位"), "水位(2)");
    EXPECT_EQ(list.GetCorrectShapeName(ShapeKind::WaterLevel, "水位(1)"), "水位(2)");
    EXPECT_EQ(list.GetCorrectShapeName(ShapeKind::WaterLevel, "水位(高)"), "水位(高)(1)");
    EXPECT_EQ(list.GetCorrectShapeName(ShapeKind::SlideFace, "水位"), "水位");
}

TEST(ConditionList, EachStrengthTypeHasItsSource) {
    const test::Section section = test::LoadExample("landslide");
    const CStratumProp clay{
        .phi = 5, .cohesion = 30, .strengthIncrease = 1.5, .referenceElevation = 10, .useStrengthIncrease = true};
    const struct {
        StrengthType type;
        const CStratumProp* soil;
        double elevation;
        Strength expected;
    } cases[] = {
        {StrengthType::BackCalculated, &clay, 6, {15, 20.9}},
        {StrengthType::BackCalculatedNoCohesion, &clay, 6, {0, 20.9}},
        {StrengthType::Stratum, &clay, 6, {36, 5}},
        {StrengthType::Stratum, &clay, 12, {30, 5}},
        {StrengthType::Stratum, nullptr, 6, {}},
        {StrengthType::StratumNoCohesion, &clay, 6, {0, 5}},
        {StrengthType::Specified1, &clay, 6, {10, 25}},
        {StrengthType::Specified2, &clay, 6, {0, 30}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(section.conditions.GetSlipStrength(each.type, section.Case("現況"), each.soil, each.elevation),
                  each.expected);
    }
}

TEST(SectionRecord, ComesBackWhole) {
    StoredSection section{test::LoadExample("loaded_slope")};
    CCase& loaded = section.Case("載荷");
    loaded.results = {1.1, 0.9, 250.0, kNotSet};
    loaded.search = test::LoadExample("acads_1a").cases.GetAt(0).search;
    loaded.SetRepSlideFace(*loaded.GetActiveSlideFace(section.conditions));
    loaded.SetCFID(section.conditions.AddCF({12, 22}));
    section.conditions.GetStratumProp(1).residualCohesion = 6;
    section.conditions.GetStratumProp(1).residualPhi = 18;

    StoredSection back{test::LoadExample("landslide")};
    test::LoadBytes(back, test::StoredBytes(section));
    EXPECT_EQ(test::StoredBytes(back), test::StoredBytes(section));

    const CCase& loadedBack = back.Case("載荷");
    EXPECT_EQ(FirstSoilOf(back), &back.conditions.GetStratumProp(0));
    EXPECT_EQ(back.conditions.GetStratumProp(1), section.conditions.GetStratumProp(1));
    EXPECT_EQ(back.conditions.GetCF(loadedBack.GetCFID(back.conditions)), (Strength{12, 22}));
    EXPECT_EQ(back.conditions.specifiedStrengths, section.conditions.specifiedStrengths);
    EXPECT_EQ(back.geology, section.geology);
    EXPECT_EQ(loadedBack.results, loaded.results);
    EXPECT_EQ(loadedBack.search, loaded.search);
    EXPECT_TRUE(loadedBack.GetRepSlideFace()->IsSingleArc());
    EXPECT_FALSE(loadedBack.GetActiveKaju(back.conditions).at(0)->actsInSeismic);
    EXPECT_EQ(back.Case("亀裂").GetActiveKaju(back.conditions).at(2)->setting,
              CSpOverLoad::Setting(CArbitST{27, 13, 60, 60}));
    EXPECT_EQ(back.Case("亀裂").generalCrack, (Crack{46, 90, 1.5}));
}

TEST(SectionRecord, ASoilOfAnOlderDocumentHasNoResidualStrength) {
    CConditionList list;
    list.AddStratumProp({.phi = 30, .cohesion = 10, .residualCohesion = 2, .residualPhi = 24});
    const std::string bytes = test::StoredBytes(list);
    CConditionList back;
    test::LoadBytes(back, bytes);
    EXPECT_EQ(back.GetStratumProp(0), list.GetStratumProp(0));
    EXPECT_EQ(back.GetStratumProp(0).Residual().cohesion, 2);
    EXPECT_EQ(back.GetStratumProp(0).Residual().phi, 24);

    list.GetStratumProp(0).residualCohesion = std::nextafter(2.0, 3.0);  // differs in the first byte
    const std::string other = test::StoredBytes(list);
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] == other[at]) {
        ++at;
    }
    ASSERT_LT(at, bytes.size());
    {
        // The version before stores no residual strength after the soil, nor the seepage constants after that.
        const auto older = UseDocVersion(kFirstVersionWithResidualStrength - 1);
        CSeepageProp seepage = list.GetStratumProp(0).seepage;
        const size_t seepageBytes = test::StoredBytes(seepage).size();
        test::LoadBytes(back, std::string(bytes).erase(at, 2 * sizeof(double) + seepageBytes));
        EXPECT_FALSE(isvalids(back.GetStratumProp(0).residualCohesion) || isvalids(back.GetStratumProp(0).residualPhi));
        EXPECT_EQ(back.GetStratumProp(0).phi, 30);
    }
    list.GetStratumProp(0).residualPhi = 95;
    EXPECT_THROW(test::LoadBytes(back, test::StoredBytes(list)), ArchiveError);
}

TEST(SectionRecord, TheSeepageConstantsOfASoilAreKeptFromVersion481) {
    CConditionList list;
    CStratumProp soil{.phi = 30, .cohesion = 10};
    soil.seepage = {.kx = 1e-5, .ky = 2e-6, .ss = 1e-4, .curveName = "砂質土", .curveFile = "sand.usp", .curveKind = 1};
    soil.seepage.curves[2] = {{0.1, 0.01}, {0.4, 1.0}};
    soil.seepage.curves[3] = {{0.1, -2.0}, {0.4, 0.0}};
    soil.seepage.meshSize1 = 0.5;
    soil.seepage.meshSize2 = 1.0;
    list.AddStratumProp(soil);
    const std::string bytes = test::StoredBytes(list);
    CConditionList back;
    test::LoadBytes(back, bytes);
    EXPECT_EQ(back.GetStratumProp(0), soil);
    EXPECT_TRUE(back.GetStratumProp(0).seepage.IsComplete());
    {
        // A document of the version before has no seepage constants: all of them are not set, and incomplete.
        const auto older = UseDocVersion(kFirstVersionWithSeepageSoils - 1);
        CSeepageProp seepage = soil.seepage;
        const std::string block = test::StoredBytes(seepage);
        const size_t at = bytes.rfind(block);
        ASSERT_NE(at, std::string::npos);
        test::LoadBytes(back, std::string(bytes).erase(at, block.size()));
        EXPECT_EQ(back.GetStratumProp(0).seepage, CSeepageProp{});
        EXPECT_FALSE(back.GetStratumProp(0).seepage.IsComplete());
        EXPECT_EQ(back.GetStratumProp(0).phi, 30);
    }
    soil.seepage.curveKind = 2;
    list.GetStratumProp(0) = soil;
    EXPECT_THROW(test::LoadBytes(back, test::StoredBytes(list)), ArchiveError);
}

TEST(ConditionList, TheNearestNodeAndLinePointAreThoseOfTheCasesShapes) {
    const test::Section section = test::LoadExample("reservoir_slope");
    const CConditionList& list = section.conditions;
    const CCase& analysisCase = section.Case("湛水前");
    // At (62, 105): the slip surface's node (64, 103.5) is 2.5 away, the ground's (60, 108) 3.61 and the water's
    // (70, 106) 8.06.
    const std::optional<NearPoint> node = list.FindNearPoint({62, 105}, analysisCase);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->point, CDPoint(64, 103.5));
    EXPECT_DOUBLE_EQ(node->distance, 2.5);
    // At (20, 95): the level ground at 96 is 1 away, the water line y = 96 + x / 20 is 2 / 1.00125 away.
    const std::optional<NearPoint> online = list.GetOnlineNear({20, 95}, analysisCase);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->point, CDPoint(20, 96));
    EXPECT_NEAR(online->distance, 1, 1e-9);
    EXPECT_FALSE(list.FindNearPoint({20, 95}, CCase()));
}

TEST(SectionDrawing, TheCadFileHasTheSameParts) {
    const test::Section section = test::LoadExample("loaded_slope");
    CDxfSave dxf;
    ASSERT_TRUE(section.conditions.DXFSave(dxf, ViewInf(), section.Case("亀裂")));

    const test::DxfDrawing drawing = test::AuditDxf(dxf);
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Strata).size(), 3u);
    EXPECT_FALSE(drawing.OnLayer(cad::Layer::WaterLevel).empty());
    EXPECT_THAT(drawing.Texts(), IsSupersetOf({"q=10.00 kN/m2", "Q=30.0 kN/m", "B-1"}));
    const cad::Point crackBottom = drawing.OnLayer(cad::Layer::SlipSurface).back().points.at(1);
    EXPECT_EQ(CDPoint(crackBottom.x, crackBottom.y), CDPoint(46, 17.5));
}

}  // namespace
