#include <cmath>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/slices/section_water.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/shapes/slide_face.h"

namespace test {
namespace {

constexpr double kExact = 1e-8;

/// A slope 15 m high at 1 in 1.5 with groundwater, and a mesh of circles through and below its toe.
Slope ReservoirSlope(Side side) {
    Slope slope({{{{-30, 0}, {0, 0}, {22.5, 15}, {70, 15}, {70, -20}, {-30, -20}}}}, side);
    slope.SetWater({{-30, 0}, {20, 4}, {70, 6}});
    slope.SetKh(0.12);
    slope.analysisCase.plannedFs = {1.2, 1.05};
    slope.SetSearch({{0, 12, 4}, {24, 36, 6}, {24, 40, 4}});
    slope.analysisCase.SetSikiSelect(Formula::Reservoir);
    return slope;
}

void Stage(Slope& slope, ReservoirSetting stage) {
    slope.analysisCase.reservoir = stage;
}

const CShape& Ground(const Slope& slope) {
    return *slope.analysisCase.GetActiveShape(ShapeKind::Topograph, slope.list);
}

/// The stage of the case as it stands, which a test then changes.
ReservoirStage CaseStage(const Slope& slope) {
    return ReservoirStage::Of(slope.analysisCase);
}

/// The search in the case's own water, or in the water of `stage` over `groundwater` (the case's own where null).
CRepMesh Search(const Slope& slope, const std::optional<ReservoirStage>& stage = std::nullopt,
                const CSpWaterLevel* groundwater = nullptr) {
    CRepeateKey key = CRepeateKey::FromCase(slope.analysisCase);
    key.keepEveryCircle = true;
    const std::optional<SectionWater> water =
        stage ? std::optional(SectionWater::OfStage(
                    *stage, Ground(slope),
                    groundwater ? groundwater : slope.analysisCase.GetActiveWaterLevel(slope.list)))
              : std::nullopt;
    return CArcSetRadius(*slope.analysisCase.search)
        .CalcRepeate(slope.list, slope.analysisCase, SearchConditions{key, {}, {}},
                     {.water = water ? &*water : nullptr});
}

/// The circle of a record as a given slip surface, calculated under the case as it stands.
FsPr OneByOne(const Slope& slope, const CRepMeshPoint& point) {
    const CShape& ground = *slope.analysisCase.GetActiveShape(ShapeKind::Topograph, slope.list);
    const auto face =
        CSpSlideFace::FromCircle({point.circle.centreX, point.circle.centreY}, point.circle.radius, ground);
    EXPECT_TRUE(face);
    return face ? CalculateStability(slope.list, slope.analysisCase, {.slipSurface = &*face}).result : FsPr{};
}

void ExpectSameAsOneByOne(const Slope& slope, const CRepMesh& mesh) {
    ASSERT_EQ(mesh.fault, CalcFault::None);
    ASSERT_GT(mesh.circles.size(), 10U);
    for (const CRepMeshPoint& point : mesh.circles) {
        const FsPr one = OneByOne(slope, point);
        const FsPr found = point.GetFsPr();
        EXPECT_NEAR(found.fs, one.fs, kExact);
        EXPECT_NEAR(found.pr, one.pr, 1e-6);
        EXPECT_EQ(isvalids(found.fsSeismic), isvalids(one.fsSeismic));
        if (isvalids(one.fsSeismic)) {
            EXPECT_NEAR(found.fsSeismic, one.fsSeismic, kExact);
            EXPECT_NEAR(found.prSeismic, one.prSeismic, 1e-6);
        }
    }
}

class ReservoirSearch : public testing::TestWithParam<Side> {};
INSTANTIATE_TEST_SUITE_P(BothSides, ReservoirSearch, testing::ValuesIn(kBothSides));

// Every circle of a stage's search has the Fs and Pr of the same circle calculated alone under that stage, which the
// hand calculations of the reservoir method hold: the water line, the submerged weight or the ponded water, the
// stage's own Kh and λ.
TEST_P(ReservoirSearch, EachCircleHasTheResultOfItsStageCalculatedAlone) {
    Slope slope = ReservoirSlope(GetParam());
    const ReservoirSetting stages[] = {
        {.method = ReservoirMethod::ReviseStandard, .level = 8.0},
        {.method = ReservoirMethod::FelleniusStandard,
         .level = 5.0,
         .direction = ReservoirStageDirection::Falling,
         .levelBefore = 12.0,
         .residualRatio = 0.5,
         .seismicCoefficient = 0.1,
         .correction = 1.2},
        {.method = ReservoirMethod::ReviseUBFilldam,
         .level = 6.0,
         .direction = ReservoirStageDirection::Rising,
         .seismicCoefficient = 0.15},
    };
    for (const ReservoirSetting& stage : stages) {
        Stage(slope, stage);
        ExpectSameAsOneByOne(slope, Search(slope));
    }
}

// A stage's own residual water-level line acts as the case's would; a groundwater line handed over stands in for the
// case's under the reservoir.
TEST_P(ReservoirSearch, TheOptionsCarryTheLinesOfADrawdown) {
    Slope slope = ReservoirSlope(GetParam());
    const std::vector<CDPoint> residual{slope.On({-30, 5}), slope.On({20, 10}), slope.On({70, 12})};
    Stage(slope, {.method = ReservoirMethod::ReviseStandard,
                  .level = 5.0,
                  .direction = ReservoirStageDirection::Falling,
                  .levelBefore = 12.0,
                  .seismicCoefficient = 0.1});
    ReservoirStage toResidual = CaseStage(slope);
    toResidual.toResidualLine = true;
    toResidual.setting.residualLine = residual;
    const CRepMesh withOptions = Search(slope, toResidual);
    slope.analysisCase.reservoir.residualLine = residual;
    ExpectSameAsOneByOne(slope, withOptions);
    ASSERT_EQ(withOptions.circles.size(), Search(slope).circles.size());

    // A higher groundwater line handed over raises the steady line under the reservoir, and never raises an Fs.
    slope.analysisCase.reservoir.residualLine.clear();
    const CRepMesh own = Search(slope, CaseStage(slope));
    const CSpWaterLevel higher({slope.On({-30, 6}), slope.On({70, 13})});
    const CRepMesh wetter = Search(slope, CaseStage(slope), &higher);
    ASSERT_EQ(own.circles.size(), wetter.circles.size());
    double largestDrop = 0;
    for (std::size_t i = 0; i < own.circles.size(); ++i) {
        EXPECT_LE(wetter.circles[i].GetFsPr().fs, own.circles[i].GetFsPr().fs + kExact);
        largestDrop = std::max(largestDrop, own.circles[i].GetFsPr().fs - wetter.circles[i].GetFsPr().fs);
    }
    EXPECT_GT(largestDrop, 1e-3);
}

// A bedrock line at y = -6 leaves out exactly the circles whose lowest point lies below it: every centre of the mesh
// stands over the sliding mass, so the lowest point of the arc is yc − R.
TEST_P(ReservoirSearch, CirclesThatEnterTheBedrockAreNoSlipSurfaces) {
    Slope slope = ReservoirSlope(GetParam());
    Stage(slope, {.method = ReservoirMethod::ReviseStandard, .level = 8.0});
    const CRepMesh all = Search(slope);
    ReservoirStage onBedrock = CaseStage(slope);
    onBedrock.bedrock = CSpWaterLevel({slope.On({-30, -6}), slope.On({70, -6})}).GetProfile();
    const CRepMesh bounded = Search(slope, onBedrock);
    std::size_t above = 0;
    for (const CRepMeshPoint& point : all.circles) {
        above += point.circle.centreY - point.circle.radius >= -6 - 1e-9;
    }
    ASSERT_GT(above, 0U);
    ASSERT_LT(above, all.circles.size());
    EXPECT_EQ(bounded.circles.size(), above);
    for (const CRepMeshPoint& point : bounded.circles) {
        EXPECT_GE(point.circle.centreY - point.circle.radius, -6 - 1e-9);
    }
}

TEST(ReservoirSearchRefusal, OptionsNeedAStageThatCanBeCalculated) {
    Slope slope = ReservoirSlope(Side::AsWritten);
    // The water of a stage belongs to reservoir calculation only.
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    EXPECT_EQ(Search(slope, CaseStage(slope)).fault, CalcFault::NoMethod);
    EXPECT_FALSE(Search(slope).circles.empty());

    slope.analysisCase.SetSikiSelect(Formula::Reservoir);
    Stage(slope, {.method = ReservoirMethod::ReviseStandard, .level = kNotSet});
    EXPECT_EQ(Search(slope).fault, CalcFault::NoMethod);
    Stage(slope, {.method = ReservoirMethod::ReviseStandard,
                  .level = 5.0,
                  .direction = ReservoirStageDirection::Falling,
                  .levelBefore = 12.0});
    ReservoirStage toLine = CaseStage(slope);
    toLine.toResidualLine = true;
    EXPECT_EQ(Search(slope, toLine).fault, CalcFault::NoResidualLine);
    EXPECT_TRUE(Search(slope, toLine).circles.empty());

    // A stage without its own seismic coefficient has no seismic results.
    const CRepMesh stage = Search(slope);
    ASSERT_FALSE(stage.circles.empty());
    for (const CRepMeshPoint& point : stage.circles) {
        EXPECT_TRUE(isvalids(point.GetFsPr().fs));
        EXPECT_FALSE(isvalids(point.GetFsPr().fsSeismic));
    }
}

}  // namespace
}  // namespace test
