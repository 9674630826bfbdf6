#include <gmock/gmock.h>

#include "common/dialogs/add_case_dlg.h"
#include "piles/groundwater_lowering/tika_suii_data.h"
#include "platform/base/angle.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using Points = std::vector<CDPoint>;
using enum WedgeContinuation;
using test::Side;

const CShape kHighGround({{-100, 100}, {100, 100}});

Points Mirrored(Points points) {
    return test::PointsOn(Side::Mirrored, std::move(points));
}

Points Moved(const Points& line, double change, std::optional<WaterWedge> wedge, const CShape& ground = kHighGround) {
    CTikaSuii trial;
    trial.change = change;
    trial.wedge = wedge;
    EXPECT_TRUE(trial.CreateTikaSuii(CSpWaterLevel(line), ground));
    return trial.waterLevel->GetProfile();
}

TEST(WaterLevelRange, AscendsFromTheLargestLoweringAndClosesWithBothRanges) {
    const std::pair<WaterLevelRange, std::vector<double>> cases[] = {
        {{1, 0.5, 0.25}, {-0.5, -0.25, 0, 0.25, 0.5, 0.75, 1}},
        {{1, 0.5, 0}, {-0.5, 0, 1}},
        {{0, 0, 1}, {0}},
        {{0.3, 0, 0.25}, {0, 0.25, 0.3}},
        {{0, 2.5, 1}, {-2.5, -2, -1, 0}},
        {{1, 1, -0.5}, {}},
        {{0, 1, 1e-300}, {}},
        {{1, kNotSet, 0.5}, {}},
    };
    for (const auto& [range, changes] : cases) {
        EXPECT_EQ(range.Changes(), changes) << range.up << ' ' << range.down << ' ' << range.pitch;
    }
}

TEST(TikaSuii, MakesTheWedgeAlikeWhicheverWayTheLineAndTheSlopeRun) {
    const Points straight = {{0, 10}, {30, 7}};
    const Points withVertices = {{0, 10}, {10, 9}, {15, 8.5}, {20, 8}, {30, 7}};
    const struct {
        Points line;
        WaterWedge wedge;
        Points lowered;
    } cases[] = {
        {straight, {{10, 9}, {20, 8}, Parallel}, {{0, 10}, {10, 9}, {20, 6}, {30, 5}}},
        {straight, {{10, 9}, {20, 8}, Extension}, {{0, 10}, {10, 9}, {20, 6}, {30, 3}}},
        {straight, {{20, 8}, {10, 9}, Extension}, {{0, 6}, {10, 7}, {20, 8}, {30, 7}}},
        {withVertices, {{10, 9}, {20, 8}, Parallel}, {{0, 10}, {10, 9}, {15, 7.5}, {20, 6}, {30, 5}}},
    };
    for (const auto& [line, wedge, lowered] : cases) {
        EXPECT_EQ(Moved(line, -2, wedge), lowered);
        EXPECT_EQ(Moved({line.rbegin(), line.rend()}, -2, wedge), lowered);

        const Points ends = Mirrored({wedge.influenceLimit, wedge.changePoint});
        EXPECT_EQ(Moved(Mirrored(line), -2, WaterWedge{ends[0], ends[1], wedge.continuation}),
                  Mirrored({lowered.rbegin(), lowered.rend()}));
    }
}

TEST(TikaSuii, TwoPointsAtOneXMakeAStepThatCannotBeExtended) {
    const WaterWedge step{{10, 9}, {10, 9}, Parallel};
    for (const Points& line : {Points{{0, 10}, {30, 7}}, {{30, 7}, {0, 10}}, {{0, 10}, {10, 9}, {30, 7}}}) {
        EXPECT_EQ(Moved(line, -2, step), (Points{{0, 8}, {10, 7}, {10, 9}, {30, 7}}));
    }

    CTikaSuiiKusabi study;
    study.conditions = {{1, 1, 1}, step};
    EXPECT_EQ(study.SetDataArray(), 3);
    study.Wedge().continuation = Extension;
    EXPECT_FALSE(study.CheckInputData());
    EXPECT_EQ(study.SetDataArray(), 0);
}

TEST(TikaSuii, ARaisedLineStopsAtTheGroundUnlessFittingIsOff) {
    const CShape ground({{0, 10}, {20, 14}});
    const Points line = {{0, 9.5}, {20, 11.5}};
    EXPECT_EQ(Moved(line, 1.5, std::nullopt, ground), (Points{{0, 10}, {10, 12}, {20, 13}}));

    CConditionList::SetFitWtoG(false);
    EXPECT_EQ(Moved(line, 1.5, std::nullopt, ground), (Points{{0, 11}, {20, 13}}));
}

/// A triangle of 100 m2 on a plane that rises by 1 in 2, behind a vertical face. The water stands level at 4 m.
constexpr char kPlaneSlide[] = R"({
  "water_unit_weight": 10,
  "soils": [{"name": "a", "unit_weight": 18, "saturated_unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
  "topographies": [{"name": "g", "strata": [{"soil": "a",
      "polygon": [[-10, -5], [30, -5], [30, 10], [0, 10], [0, 0], [-10, 0]]}]}],
  "water_levels": [{"name": "w", "points": [[0, 4], [30, 4]]}],
  "slip_surfaces": [{"name": "s", "points": [[0, 0], [20, 10]]}],
  "cases": [{"name": "c", "topography": "g", "slip_surface": "s", "water_level": "w", "formula": 0}]
})";

TEST(TikaSuiiData, GivesTheHandCalculatedFsAndPrOfAPlaneSlide) {
    for (const Side side : test::kBothSides) {
        test::Section section = test::LoadSection(kPlaneSlide, side);
        CTikaSuiiData data;
        data.SetData(nullptr, section.conditions, section.Case("c"));
        data.plannedFs.normal = 1.5;
        data.heikou.conditions.range = {.up = 2, .down = 4, .pitch = 2};
        ASSERT_EQ(data.heikou.SetDataArray(), 4);
        for (int i = 0; i < 4; ++i) {
            // Under water h deep lie h2 square metres of the mass and h * sqrt(5) metres of its base.
            const double h = 2.0 * i;
            const double root5 = std::sqrt(5.0);
            const double weight = 18 * 100 + 2 * h * h;
            const double poreForce = 10 * h / 2 * h * root5;
            const double resisting = 10 * 10 * root5 + (weight * 2 / root5 - poreForce) * std::tan(ToRadians(30));
            const double driving = weight / root5;

            data.Keisan(i);
            EXPECT_NEAR(data.heikou.GetAt(i).result.fs, resisting / driving, 1e-6) << h;
            EXPECT_NEAR(data.heikou.GetAt(i).result.pr, 1.5 * driving - resisting, 1e-3) << h;
        }
    }
}

TEST(TikaSuiiData, AWedgeInALineOfOnePointIsNotPassedOffAsADrySlope) {
    test::Section section = test::LoadSection(kPlaneSlide);
    CCase& analysisCase = section.Case("c");
    analysisCase.SelectOnly(ShapeKind::WaterLevel, section.conditions.Add(CSpWaterLevel(Points{{5, 4}}).Copy()));
    CTikaSuiiData data;
    data.SetData(nullptr, section.conditions, analysisCase);
    data.selectedKind = 1;
    data.kusabi.conditions = {{0, 1, 1}, WaterWedge{{5, 4}, {5, 4}}};
    data.kusabi.SetDataArray();
    data.Keisan(0);
    EXPECT_EQ(data.kusabi.GetAt(0).result, FsPr{});

    data.kusabi.SetActiveNum(0);
    data.AddCase(AddCasePrompt{});
    EXPECT_FALSE(data.GetAddCaseFlag());
}

TEST(TikaSuiiData, StoresItsConditionsInAHundredBytes) {
    CArchive record = CArchive::ForStoring();
    double values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.2, 1.05};
    int continuation = 1;
    for (double& value : values) {
        record.Exchange(value);
        if (value == 10) {
            record.Exchange(continuation);
        }
    }
    ASSERT_EQ(record.Bytes().size(), 100u);

    CTikaSuiiData data;
    test::LoadBytes(data, record.Bytes());
    EXPECT_THAT(data.heikou.conditions.range, testing::FieldsAre(1, 2, 3));
    EXPECT_THAT(data.kusabi.conditions.range, testing::FieldsAre(4, 5, 6));
    EXPECT_THAT(data.kusabi.Wedge(), testing::FieldsAre(CDPoint(7, 8), CDPoint(9, 10), Extension));
    EXPECT_EQ(data.plannedFs, (ConditionPair{1.2, 1.05}));
    EXPECT_EQ(test::StoredBytes(data), record.Bytes());
}

}  // namespace
