#include "platform/input/file/section_file.h"

#include <algorithm>
#include <ctime>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/topograph.h"
#include "support/paths.h"
#include "support/sections.h"

namespace {

using test::XOn;
using testing::HasSubstr;
using testing::StartsWith;

const CString kSlope = R"({
  "soils": [{"name": "sand", "unit_weight": 18, "cohesion": 5, "friction_angle": 30}],
  "topographies": [{"name": "ground", "strata": [
    {"soil": "sand", "polygon": [[0, 0], [30, 0], [30, 4], [0, 3]]},
    {"soil": "sand", "polygon": [[10, 3.333], [30, 4], [30, 13], [20, 13], [10, 3.333]]}]}],
  "slip_surfaces": [{"name": "slip", "points": [[25, 13], [18, 5], [12, 5]]}],
  "loads": [{"name": "road", "distributed": {"x": [21, 24], "pressure": [10, 20]}}],
  "cases": [{"name": "A", "topography": "ground", "slip_surface": "slip", "formula": 5}]
})";

CString FaultOf(const CString& json) {
    try {
        ParseSection(json);
    } catch (const SectionFileError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(SectionFile, EveryExampleIsRead) {
    const CStringArray names = FindFiles(test::ExamplePath(""), ".json");
    EXPECT_GE(names.size(), 4u);
    for (const CString& name : names) {
        EXPECT_NO_THROW(ReadSectionFile(test::ExamplePath(name))) << name;
    }
}

TEST(SectionFile, BuildsGroundCircleAndConditions) {
    for (const test::Side side : test::kBothSides) {
        const test::Section section = test::LoadExample("fredlund_krahn", side);
        const CCase& wet = section.Case("wet-bishop");
        EXPECT_EQ(wet.GetSikiSelect(), Formula::Bishop);
        EXPECT_EQ(wet.GetQuake(), QuakeMode::NormalAndSeismic);
        EXPECT_EQ(wet.plannedFs, (ConditionPair{2.0, 1.5}));
        EXPECT_EQ(wet.GetGanmaW(), 9.802);
        EXPECT_EQ(wet.IsRightUpper(section.conditions), side == test::Side::Mirrored);
        EXPECT_EQ(section.Case("dry-bishop").GetActiveWaterLevel(section.conditions), nullptr);
        EXPECT_DOUBLE_EQ(wet.GetActiveTopograph(section.conditions)->GetY(XOn(side, 30.48)), 12.192);

        // The circle meets the crest at 36.576 - sqrt(24.384² - 9.144²).
        const CSpSlideFace& circle = *wet.GetActiveSlideFace(section.conditions);
        EXPECT_TRUE(circle.IsSingleArc());
        EXPECT_EQ(circle.Top(), CDPoint(XOn(side, 13.97143), 18.288));
    }
    const CircleSearchSetting search = test::LoadExample("acads_1a").cases.GetAt(0).search.value();
    EXPECT_EQ(search.centreX.GetCount(), 41);
    EXPECT_EQ(search.radius.GetCount(), 97);
}

TEST(SectionFile, StrengthsAndPressuresStayAtTheirPlacesWhicheverWayALineRuns) {
    const CString json = ReplaceAll(kSlope, "[12, 5]]", R"([12, 5]], "strength": ["stratum_no_cohesion", "stratum"])");
    for (const test::Side side : test::kBothSides) {
        const test::Section section = test::LoadSection(json, side);
        const CSpSlideFace& slip = *section.Case("A").GetActiveSlideFace(section.conditions);
        EXPECT_EQ(slip.GetStrengthType(side == test::Side::Mirrored ? 0 : 1), StrengthType::StratumNoCohesion);
        const auto& load = static_cast<const CSpOverLoad&>(*section.conditions.GetShape(ShapeKind::OverLoad, 0));
        EXPECT_EQ(std::get<DistributedLoad>(load.setting).GetPressureAt(XOn(side, 24)), 20.0);
    }
}

TEST(SectionFile, ACircleIsTrimmedToTheGroundOfEachCase) {
    const test::Section section = test::LoadSection(R"({
      "soils": [{"name": "s", "unit_weight": 18, "cohesion": null, "friction_angle": 30}],
      "topographies": [
        {"name": "low", "strata": [{"soil": "s", "polygon": [[-9, -9], [9, -9], [9, -4], [-9, -4]]}]},
        {"name": "high", "strata": [{"soil": "s", "polygon": [[-9, -9], [9, -9], [9, -3], [-9, -3]]}]}],
      "slip_surfaces": [{"name": "c", "circle": {"centre": [0, 0], "radius": 5}}],
      "cases": [{"name": "A", "topography": "high", "slip_surface": "c", "formula": 0},
                {"name": "B", "topography": "low", "slip_surface": "c", "formula": 0},
                {"name": "C", "topography": "high", "slip_surface": "c", "formula": 4}]})");
    EXPECT_EQ(section.Case("A").GetActiveSlideFace(section.conditions)->Right(), CDPoint(4, -3));
    EXPECT_EQ(section.Case("B").GetActiveSlideFace(section.conditions)->Right(), CDPoint(3, -4));
    EXPECT_EQ(section.conditions.GetShapeCount(ShapeKind::SlideFace), 2);
}

TEST(SectionFile, OfALineThatDipsInTwiceTheMainPieceIsTheSlipSurface) {
    // It clips the edge of the crest, comes out of the face and goes in again at (18, 11.0666).
    const CString json =
        ReplaceAll(kSlope, "[[25, 13], [18, 5], [12, 5]]", "[[21, 13], [19.5, 12.9], [18, 12], [18, 5], [11, 5]]");
    for (const test::Side side : test::kBothSides) {
        const test::Section section = test::LoadSection(json, side);
        EXPECT_EQ(section.Case("A").GetActiveSlideFace(section.conditions)->Top(), CDPoint(XOn(side, 18), 11.0666));
    }
}

TEST(SectionFile, ASlotBetweenUprightEdgesIsNoPartOfTheGround) {
    const test::Section section = test::LoadSection(ReplaceAll(
        kSlope, "[[0, 0], [30, 0], [30, 4], [0, 3]]}",
        R"([[0, 0], [30, 0], [30, 4], [0, 3]]}, {"soil": "sand", "polygon": [[30.01, 0], [40, 0], [40, 13], [30.01, 13]]})"));
    EXPECT_EQ(section.Case("A").GetActiveTopograph(section.conditions)->GetMinimumHeight(25, 35), 13.0);
}

TEST(SectionFile, EachFaultIsRefusedAtItsPlace) {
    const char* const formula = R"("formula": 5)";
    const char* const points = R"("points": [[25, 13], [18, 5], [12, 5]])";
    const struct {
        const char *from, *to, *place, *fault;
    } cases[] = {
        {R"("cohesion")", R"("cohesion\n")", "soils[0].cohesion?", "不明なキー"},
        {R"("cohesion": 5,)", "", "soils[0].cohesion", "必要なキー"},
        {R"("cohesion": 5)", R"("cohesion": "5")", "soils[0].cohesion", "数値"},
        {R"("cohesion": 5)", R"("cohesion": -5)", "soils[0].cohesion", "範囲外"},
        {R"("cohesion": 5)", R"("cohesion": 5, "strength_increase": 1)", "soils[0].reference_elevation", "必要"},
        {R"("cohesion": 5)", R"("cohesion": 5, "colour": "#12345G")", "soils[0].colour", "RRGGBB"},
        {R"("cohesion": 5)", R"("cohesion": 5 5)", "2 行 63 桁", "JSON"},
        {"[18, 5]", "[18, 1e999]", "slip_surfaces[0].points[1][1]", "大きすぎ"},
        {"[18, 5]", "[18, 5, 0]", "slip_surfaces[0].points[1]", "2 個"},
        {"[18, 5]", "[26, 5]", "slip_surfaces[0].points[1]", "逆戻り"},
        {"[12, 5]]", R"([12, 5]], "strength": ["stratum"])", "slip_surfaces[0].strength", "2 個"},
        {"[12, 5]]", R"([12, 5]], "strength": "back_calculated")", "cases[0].slip_surface", "strength_set"},
        {"[12, 5]]", R"([12, 5]], "strength": "specified_2")", "cases[0].slip_surface", "specified_strengths"},
        {points, R"("circle": {"centre": [15, 30], "radius": 0})", "slip_surfaces[0].circle.radius", "範囲外"},
        {"[30, 13], [20, 13]", "[20, 13], [30, 13]", "topographies[0].strata[1].polygon", "自己交差"},
        {"[30, 4], [30, 13]", "[30, 3.9], [30, 13]", "topographies[0].strata[1]", "strata[0] と重なって"},
        {"[30, 4], [30, 13]", "[30, 4.1], [30, 13]", "topographies[0].strata[1]", "隙間"},
        {"[0, 0], [30, 0], [30, 4], [0, 3]", "[0, 0], [5, 0], [5, 3]", "topographies[0].strata", "つながって"},
        {"[0, 0], [30, 0], [30, 4], [0, 3]", "[0, 0], [5, 0], [9, 0]", "topographies[0].strata[0].polygon", "面積"},
        {"[21, 24]", "[24, 21]", "loads[0].distributed.x", "小さい値"},
        {R"("name": "A")", R"("name": "Böschung")", "cases[0].name", "\"ö\""},
        {R"("name": "A")", R"("name": "A\tB")", "cases[0].name", "制御文字"},
        {R"("name": "A")", R"("name": "　 　")", "cases[0].name", "空白"},
        {R"("topography": "ground")", R"("topography": "Ground")", "cases[0].topography", "\"Ground\""},
        {formula, R"("formula": 5}, {"name": "A")", "cases[1].name", "重複"},
        {formula, R"("formula": 5, "formula": 4)", "cases[0].formula", "重複"},
        {formula, R"("formula": 7)", "cases[0].formula", "使えません"},
        {formula, R"("formula": 4.5)", "cases[0].formula", "整数"},
        {formula, R"("formula": 5, "variant": 2)", "cases[0].variant", "範囲外"},
        {formula, R"("formula": 5, "seismic_only": true)", "cases[0].kh", "必要"},
        {formula, R"("formula": 5, "loads": ["road", "road"])", "cases[0].loads[1]", "重複"},
        {formula, R"("formula": 0, "crack": {"x": 23})", "cases[0].crack", "5 と 6"},
        {formula, R"("formula": 5, "crack": {"x": 28})", "cases[0].crack", "届きません"},
        {R"("slip_surface": "slip")",
         R"("search": {"centre_x": [0, 30], "centre_y": [9, 40], "centre_pitch": 0.01, "radius": [5, 30], "radius_pitch": 1})",
         "cases[0].search", "多すぎ"},
    };
    ASSERT_EQ(FaultOf(kSlope), "accepted");
    for (const auto& each : cases) {
        EXPECT_THAT(FaultOf(ReplaceAll(kSlope, each.from, each.to)),
                    testing::AllOf(StartsWith(CString(each.place) + ": "), HasSubstr(each.fault)));
    }
    EXPECT_THAT(FaultOf(""), StartsWith("1 行 1 桁"));
    EXPECT_THAT(FaultOf("[]"), HasSubstr("オブジェクト"));
    EXPECT_THAT(FaultOf(CString(100'000, '[')), HasSubstr("深すぎ"));
}

TEST(SectionFile, StrataOfThousandsOfCornersAreCheckedAsClosely) {
    using Json = nlohmann::json;
    const Json layered = Json::parse(test::LayeredSectionText(20, 600));
    EXPECT_EQ(FaultOf(layered.dump()), "accepted");

    // A corner of the base of strata[12], the middle one of its lower boundary near x = 70 m, sinks into strata[13].
    for (const auto& [drop, fault] :
         {std::pair{0.2, "strata[12] と重なって"}, std::pair{-0.2, "strata[12] との間に隙間"}}) {
        Json damaged = layered;
        Json& corner = damaged["topographies"][0]["strata"][12]["polygon"][300 + 150];
        ASSERT_NEAR(corner[0].get<double>(), 70, 0.3);
        corner[1] = corner[1].get<double>() - drop;
        EXPECT_THAT(FaultOf(damaged.dump()),
                    testing::AllOf(StartsWith("topographies[0].strata[13]: ("), HasSubstr(fault)));
    }
}

TEST(SectionFile, ATextOfManyObjectsIsReadInTimeThatGrowsWithItsLength) {
    // Objects in one array, as a section of many soils or loads has them; so many are refused only once read.
    const auto secondsToRead = [](int objects) {
        CString text = R"({"soils": [)";
        for (int i = 0; i < objects; ++i) {
            text += Format(R"(%s{"name": "soil %d"})", i == 0 ? "" : ",", i);
        }
        text += "]}";
        // Processor time of this thread, so that a busy machine does not count against the reader.
        const auto threadSeconds = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
        };
        double fastest = 1e9;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const double start = threadSeconds();
            EXPECT_THAT(FaultOf(text), StartsWith("soils: "));
            fastest = std::min(fastest, threadSeconds() - start);
        }
        return fastest;
    };
    // Four times the objects take about four times as long; time that grows with the square would take sixteen.
    EXPECT_LT(secondsToRead(80'000), 9 * secondsToRead(20'000));
}

TEST(SectionFile, ASoilMayCarryItsSeepageConstants) {
    const CString seepage = R"("friction_angle": 30, "seepage": {"kx": 1e-5, "ky": 2e-6, "ss": 1e-4,
      "mesh_size": [1.0, 0.5], "characteristic": {"name": "砂", "kind": 1,
      "curves": [[[0.1, 0.001], [0.4, 1]], [[0.1, -2], [0.25, -0.5], [0.4, 0]]]}})";
    const CString json = ReplaceAll(kSlope, R"("friction_angle": 30)", seepage);
    const SectionData section = ParseSection(json);
    const CSeepageProp& soil = section.conditions.GetStratumProp(0).seepage;
    EXPECT_EQ(soil.kx, 1e-5);
    EXPECT_EQ(soil.ky, 2e-6);
    EXPECT_EQ(soil.ss, 1e-4);
    EXPECT_EQ(soil.meshSize2, 0.5);
    EXPECT_EQ(soil.curveName, "砂");
    EXPECT_EQ(soil.curveKind, 1);
    EXPECT_EQ(soil.curves[2], (std::vector<CDPoint>{{0.1, 0.001}, {0.4, 1}}));  // θ-Kr
    EXPECT_EQ(soil.curves[3].size(), 3u);                                       // θ-ψ
    EXPECT_TRUE(soil.IsComplete());
    EXPECT_FALSE(ParseSection(kSlope).conditions.GetStratumProp(0).seepage.IsComplete());

    const struct {
        const char *from, *to, *place;
    } faults[] = {
        {R"("kind": 1)", R"("kind": 2)", "soils[0].seepage.characteristic.kind"},
        {R"("kx": 1e-5)", R"("kx": -1e-5)", "soils[0].seepage.kx"},
        {R"("ky": 2e-6, )", "", "soils[0].seepage.ky"},
        {"[1.0, 0.5]", "[1.0]", "soils[0].seepage.mesh_size"},
        {"[[0.1, 0.001], [0.4, 1]]", "[[0.1, 0.001]]", "soils[0].seepage.characteristic.curves[0]"},
    };
    for (const auto& each : faults) {
        EXPECT_THAT(FaultOf(ReplaceAll(json, each.from, each.to)), StartsWith(CString(each.place) + ": ")) << each.to;
    }
}

TEST(SectionFile, AFaultInAFileNamesTheFile) {
    const test::TempFolder folder;
    ReplaceFile(folder.Path("slope.json"), ReplaceAll(kSlope, "loads", "load"));
    EXPECT_THAT([&] { ReadSectionFile(folder.Path("slope.json")); },
                testing::ThrowsMessage<SectionFileError>(StartsWith(folder.Path("slope.json") + ": load: ")));
    EXPECT_THROW(ReadSectionFile(folder.Path("missing.json")), FileError);
}

}  // namespace
