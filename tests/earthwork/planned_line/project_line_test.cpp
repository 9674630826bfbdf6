#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "earthwork/planned_line/study/check_heights.h"
#include "earthwork/planned_line/study/project_line_data.h"
#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "platform/calc/calc_res_array.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using test::Side;
using testing::DoubleNear;
using testing::Pointwise;
using enum CaseSource;
using enum ProjectLineMode;

/// A 1:1 bank of 20 m with a plane slip surface of 1:2 through its toe. The cut goes down through that surface to 10 m,
/// and the fill steepens the bank to 2:1.
constexpr char kWedge[] = R"({
  "soils": [{"name": "soil", "unit_weight": 20, "cohesion": 10, "friction_angle": 30},
            {"name": "fill", "unit_weight": 15, "cohesion": 0, "friction_angle": 35}],
  "topographies": [
    {"name": "bank", "strata": [{"soil": "soil", "polygon": [[0,-5],[0,0],[10,0],[30,20],[60,20],[60,-5]]}]},
    {"name": "cut", "strata": [
      {"soil": "soil", "polygon": [[0,-5],[0,0],[10,0],[20,10],[40,10],[42,20],[60,20],[60,-5]]}]},
    {"name": "fill", "strata": [{"soil": "soil", "polygon": [[0,-5],[0,0],[10,0],[30,20],[60,20],[60,-5]]},
                                {"soil": "fill", "polygon": [[10,0],[30,20],[20,20]]}]}],
  "slip_surfaces": [{"name": "plane", "points": [[10,0],[50,20]]}],
  "cases": [
    {"name": "before", "topography": "bank", "slip_surface": "plane", "formula": 0, "planned_fs": 1.2},
    {"name": "cut", "topography": "cut", "slip_surface": "plane", "formula": 0, "planned_fs": 1.2},
    {"name": "fill", "topography": "fill", "slip_surface": "plane", "formula": 0, "planned_fs": 1.2}]})";

/// Driving force and Fs of a rigid wedge of this weight on that plane, between two elevations `rise` apart.
struct Wedge {
    double weight;
    double rise;

    double Driving() const { return weight / std::sqrt(5.0); }
    double Fs() const { return 2 * std::tan(ToRadians(30.0)) + 10 * rise * std::sqrt(5.0) / Driving(); }
};

/// A check whose conditions are entered without a dialog, and which is never drawn.
struct Check {
    Check(test::Section loaded, ProjectLineMode mode, const char* before, const char* after)
        : section(std::move(loaded)) {
        data.SetMode(mode);
        data.SetData(nullptr, section.conditions, section.Case(after));
        data.SetBaseCase(section.Case(before));
        data.plannedFs.normal = 2.0;
    }

    CProjectLine Stage(double height) {
        data.conditions.heights = {height};
        data.SetArrayData();
        data.Keisan(0);
        return data.study.GetBuilt(0);
    }

    test::Section section;
    CProjectLineData data;
};

Check WedgeCheck(ProjectLineMode mode, Side side = Side::AsWritten) {
    return {test::LoadSection(kWedge, side), mode, "before", mode == Fill ? "fill" : "cut"};
}

Check ExampleCheck(ProjectLineMode mode, Side side = Side::AsWritten) {
    return {test::LoadExample("staged_works", side), mode, "施工前", mode == Fill ? "盛土後" : "切土後"};
}

TEST(ProjectLine, StagesOfAWedgeHaveTheirHandCalculatedResults) {
    // The slip surface leaves the cut face at y = 140/9, which leaves a triangle with a base of 8 m above it.
    const Wedge upperPiece{20 * 8 * (40.0 / 9) / 2, 40.0 / 9};
    const struct {
        ProjectLineMode mode;
        SlipFaceChoice choice;
        double height;
        Wedge wedge;
        double volume;
    } stages[] = {
        {Cut, SlipFaceChoice::MinimumFs, 20, {20 * 200, 20}, 0},
        {Cut, SlipFaceChoice::MinimumFs, 18, {20 * (200 - 25.6), 20}, 25.6},
        {Cut, SlipFaceChoice::MinimumFs, 15, {20 * 112.5, 15}, 70},
        {Cut, SlipFaceChoice::Uppermost, 15, upperPiece, 70},
        {CutWithAnchors, SlipFaceChoice::Lowest, 10, {20 * 50, 10}, 160},
        {Fill, SlipFaceChoice::MinimumFs, 0, {20 * 200, 20}, 0},
        {Fill, SlipFaceChoice::MinimumFs, 10, {20 * 200 + 15 * 25, 20}, 25},
        {Fill, SlipFaceChoice::MinimumFs, 50, {20 * 200 + 15 * 100, 20}, 100},
    };
    for (const Side side : test::kBothSides) {
        for (const auto& expected : stages) {
            SCOPED_TRACE(Format("mode %d at %g", static_cast<int>(expected.mode), expected.height));
            Check check = WedgeCheck(expected.mode, side);
            check.data.slipFaceChoice = expected.choice;

            const CProjectLine stage = check.Stage(expected.height);

            ASSERT_TRUE(stage.IsCalculated());
            EXPECT_NEAR(stage.result.fs, expected.wedge.Fs(), 1e-5);
            EXPECT_NEAR(stage.result.pr, (2.0 - expected.wedge.Fs()) * expected.wedge.Driving(), 0.01);
            EXPECT_NEAR(check.data.GetVolume(stage), expected.volume, 1e-9);
            EXPECT_EQ(check.data.IsKeisanSuccess(), expected.volume > 0);
        }
    }
}

TEST(ProjectLine, CompleteWorksAreThePlannedCase) {
    // The cut is two trapezoids of 47.5 and 32.5 m2, and the fill a parallelogram of 12 by 6 m.
    for (const auto& [mode, height, area] : {std::tuple{Cut, 20.0, 80.0}, std::tuple{Fill, 16.0, 72.0}}) {
        for (const Formula formula : {Formula::Fellenius, Formula::FelleniusRevise, Formula::Janbu}) {
            std::vector<double> fsOfSides;
            for (const Side side : test::kBothSides) {
                Check check = ExampleCheck(mode, side);
                CCase& planned = *check.data.Context().workingCase;
                planned.SetSikiSelect(formula);
                check.data.conditions.sources = {Planned, Planned, Planned};

                const CProjectLine stage = check.Stage(height);

                EXPECT_NEAR(stage.result.fs, CalculateCase(check.section.conditions, planned).result.fs, 1e-6);
                EXPECT_NEAR(check.data.GetVolume(stage), area, 1e-9);
                fsOfSides.push_back(stage.result.fs);
            }
            EXPECT_GT(fsOfSides[0], 0.5);
            EXPECT_NEAR(fsOfSides[0], fsOfSides[1], 1e-6);
        }
    }
}

TEST(ProjectLine, EachSourceBringsItsOwnCase) {
    // Before any soil is dug, a stage is the existing ground under the chosen water and the chosen loads.
    for (const CaseSource water : {Existing, Planned}) {
        for (const CaseSource calculation : {Existing, Planned}) {
            for (const bool plannedIsDry : {false, true}) {
                Check check = ExampleCheck(Cut);
                if (plannedIsDry) {
                    check.section.Case("切土後").SelectOnly(ShapeKind::WaterLevel, CCase::kNoIndex);
                }
                check.data.conditions.sources = {Existing, water, calculation};
                CCase same = check.data.study.CaseOf(calculation);
                same.SelectOnly(ShapeKind::Topograph, 0);
                same.SelectOnly(ShapeKind::WaterLevel, check.data.study.CaseOf(water).GetActive(ShapeKind::WaterLevel));

                EXPECT_NEAR(check.Stage(30).result.fs, CalculateCase(check.section.conditions, same).result.fs, 1e-6);
            }
        }
    }
}

TEST(ProjectLine, SnapsElevationsAndRefusesThoseOutOfRange) {
    const struct {
        ProjectLineMode mode;
        double entered;
        double calculatedAt;
    } heights[] = {
        {Cut, 30.0005, 30},  {Cut, 30.0006, kNotSet}, {Cut, 20.0005, 20},
        {Cut, 25.00009, 25}, {Cut, 25.0002, 25.0002}, {Cut, 12, 12},
        {Fill, 9.9995, 10},  {Fill, 9.9994, kNotSet}, {Fill, 15.9995, 16},
    };
    for (const auto& [mode, entered, calculatedAt] : heights) {
        const CProjectLine stage = ExampleCheck(mode).Stage(entered);
        EXPECT_EQ(stage.IsCalculated() ? stage.height : kNotSet, calculatedAt) << entered;
    }
}

TEST(ProjectLine, AStageNeedsAnExistingCaseAndASlipSurface) {
    Check check = ExampleCheck(Cut);
    check.data.conditions.existingCase->SelectOnly(ShapeKind::SlideFace, CCase::kNoIndex);
    EXPECT_EQ(check.Stage(25).state, TrialState::Invalid);
    check.data.conditions.sources.slipSurface = Planned;
    EXPECT_EQ(check.Stage(25).state, TrialState::Calculated);

    check.data.ClearBaseCase();
    EXPECT_EQ(check.Stage(25).state, TrialState::Invalid);
    EXPECT_FALSE(isvalids(check.data.study.GetBaseMaximumHeight()));
}

TEST(ProjectLine, OnlyACrackThatThePlannedCaseHasFollowsTheCut) {
    // The existing case's crack runs from (36, 20) to the slip surface at (22, 6), so it meets the stage at (34, 18).
    const struct {
        CaseSource calculation;
        double plannedX;
        double calculatedX;
    } cracks[] = {{Planned, 25, 34}, {Planned, kNotSet, kNotSet}, {Existing, 25, 36}};
    const std::pair<Formula, ShinJanbuVariant> methods[] = {{Formula::Janbu, ShinJanbuVariant::Single},
                                                            {Formula::ShinJanbu, ShinJanbuVariant::Irregular},
                                                            {Formula::ShinJanbu, ShinJanbuVariant::Single}};
    for (const auto& [formula, variant] : methods) {
        for (const auto& [calculation, plannedX, calculatedX] : cracks) {
            SCOPED_TRACE(
                Format("formula %d/%d at %g", static_cast<int>(formula), static_cast<int>(variant), calculatedX));
            Check check = WedgeCheck(Cut);
            CCase& planned = check.section.Case("cut");
            for (const auto& [analysisCase, x] :
                 {std::pair{&planned, plannedX}, {&*check.data.conditions.existingCase, 36}}) {
                analysisCase->SetSikiSelect(formula);
                analysisCase->shinJanbuVariant = variant;
                analysisCase->GetCrack() = {.x = x, .dip = 45};
            }
            check.data.conditions.sources.calculation = calculation;

            const CProjectLine stage = check.Stage(18);

            const auto fsWithCrackAt = [&](double x) {
                CCase cracked = planned;
                cracked.GetCrack().x = x;
                return CalculateStability(check.section.conditions, cracked, stage.Shapes()).result.fs;
            };
            for (const double x : {25.0, 34.0, 36.0, kNotSet}) {
                EXPECT_EQ(std::abs(stage.result.fs - fsWithCrackAt(x)) < 1e-9, x == calculatedX) << x;
            }
            EXPECT_EQ(planned.GetCrack().x, plannedX);
        }
    }
}

TEST(CheckHeights, RunAtThePitchToTheEndOfTheWorks) {
    using enum TerrainChange;
    const auto are = [](std::vector<double> expected) { return Pointwise(DoubleNear(1e-9), expected); };
    EXPECT_THAT(HeightsAtPitch(10, 0.7, {7.5, 10}, Cut), are({10, 9.3, 8.6, 7.9, 7.5}));
    EXPECT_THAT(HeightsAtPitch(10, 0.5, {8, 10}, Cut), are({10, 9.5, 9, 8.5, 8}));
    EXPECT_THAT(HeightsAtPitch(2, 1, {2, 4.5}, Fill), are({2, 3, 4, 4.5}));
    EXPECT_THAT(HeightsAtPitch(5, 1, {8, 10}, Cut), are({8}));
    EXPECT_THAT(HeightsAtPitch(9999, 0.001, {8, 10}, Cut), are({}));
    EXPECT_THAT(SortedHeights({3, kNotSet, 1, 3.00005, 1.0001}, Fill), are({1, 1.0001, 3}));
}

TEST(CaseRelation, TheTerrainsMustComeTogetherUnlessTheOuterOneEnds) {
    const CShape existing({{0, 0}, {10, 0}, {30, 20}, {60, 20}});
    const struct {
        const char* name;
        std::vector<CDPoint> planned;
        bool accepted;
    } lines[] = {
        {"closed", {{0, 0}, {10, 0}, {20, 10}, {40, 10}, {42, 20}, {60, 20}}, true},
        {"open at the end of the section", {{0, 0}, {10, 0}, {20, 10}, {60, 10}}, true},
        {"open beyond the existing line only", {{-5, 0}, {10, 0}, {20, 10}, {40, 10}, {42, 20}, {60, 20}}, false},
        {"no works", existing.GetPoints(), false},
    };
    for (const auto& [name, planned, accepted] : lines) {
        EXPECT_EQ(CheckShapeRange(CShape(planned), existing, TerrainChange::Cut), accepted) << name;
    }
}

TEST(CaseRelation, OnlyCasesCalculatedAlikeOnTheRightGroundAreOffered) {
    test::Section section = test::LoadSection(kWedge);
    CCalcResArray results;
    for (CCase& analysisCase : section.cases) {
        analysisCase.SetSikiSelect(Formula::Janbu);
        results.Add(analysisCase);
    }
    const auto addChanged = [&](const char* name) -> CCase& {
        CCase& copy = results.Add(section.Case("before"));
        copy.SetCaseName(name);
        return copy;
    };
    addChanged("other formula").SetSikiSelect(Formula::Bishop);
    addChanged("other variant").janbuVariant = JanbuVariant::FreeGroundwater;
    addChanged("other strength").SetCFID(section.conditions.AddCF({10, 20}));
    const auto offered = [&](const char* planned, TerrainChange change) {
        CStringArray names;
        for (const CCase* found : FindExistingCases(results, section.Case(planned), section.conditions, change)) {
            names.push_back(found->GetCaseName());
        }
        return Join(names, ",");
    };

    EXPECT_EQ(offered("cut", TerrainChange::Cut), "before,fill");
    EXPECT_EQ(offered("fill", TerrainChange::Fill), "before,cut");
    EXPECT_EQ(offered("fill", TerrainChange::Cut), "");
}

TEST(ProjectLineData, StoresItsConditionsByTheVersion) {
    Check check = ExampleCheck(Fill);
    check.data.conditions.sources = {Existing, Existing, Planned};
    check.data.conditions.pitch = 1.5;
    check.data.slipFaceChoice = SlipFaceChoice::Lowest;
    check.Stage(12);

    for (const int version : {kCurrentDocVersion, 448, 301}) {
        const auto scope = UseDocVersion(version);
        CProjectLineData loaded;
        test::LoadBytes(loaded, test::StoredBytes(check.data));

        const ProjectLineConditions& conditions = loaded.conditions;
        EXPECT_EQ(conditions.mode, Fill);
        EXPECT_EQ(conditions.sources,
                  version > 448 ? check.data.conditions.sources : (CaseSources{Planned, Planned, Planned}));
        EXPECT_EQ(conditions.pitch, version > 301 ? 1.5 : kNotSet);
        EXPECT_EQ(conditions.heights, std::vector{12.0});
        EXPECT_EQ(conditions.ends.upper, CDPoint(42, 16));
        EXPECT_EQ(conditions.ends.lower, CDPoint(18, 10));
        EXPECT_EQ(conditions.existingLine.GetSize(), check.data.conditions.existingLine.GetSize());
        EXPECT_EQ(conditions.existingCase.value().GetCaseName(), "施工前");
        EXPECT_EQ(loaded.plannedFs.normal, 2.0);
        EXPECT_EQ(loaded.slipFaceChoice, SlipFaceChoice::Lowest);
        EXPECT_EQ(loaded.study.GetSize(), 0);
    }
}

}  // namespace
