// A case of the section taken as the solver's input and run through the four programs.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/archive.h"
#include "platform/input/soils/stratum_prop.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/model/zepse_run.h"
#include "seepage/seepage_sections.h"
#include "seepage/work_folder.h"
#include "support/sections.h"

namespace {

namespace fs = std::filesystem;

using test::GardnerSoil;
using test::WorkFolder;

/// A block 20 m wide of two strata, sand over clay at 2 m, with a level water line at 3 m written right to left.
test::Section TwoStrata() {
    test::Section section = test::LoadSection(R"({
      "soils": [{"name": "砂", "unit_weight": 18, "cohesion": 0, "friction_angle": 30},
                {"name": "粘土", "unit_weight": 17, "cohesion": 20, "friction_angle": 10}],
      "topographies": [{"name": "地形", "strata": [
        {"soil": "砂", "polygon": [[0, 2], [20, 2], [20, 5], [0, 5]]},
        {"soil": "粘土", "polygon": [[0, 0], [20, 0], [20, 2], [0, 2]]}]}],
      "water_levels": [{"name": "水位", "points": [[20, 3], [0, 3]]}],
      "cases": [{"name": "現況", "topography": "地形", "water_level": "水位", "formula": 0, "planned_fs": 1.2}]
    })");
    section.conditions.GetStratumProp(0).seepage = GardnerSoil(1e-4);
    section.conditions.GetStratumProp(1).seepage = GardnerSoil(1e-6);
    return section;
}

TEST(ZepseCase, TheSectionOfTheCaseBecomesTheSolverInput) {
    const test::Section section = TwoStrata();
    CZepseDriver driver;
    driver.set.mode = CZepseDriver::Mode::Steady;
    driver.set.leftFixed = driver.set.rightFixed = 1;
    CStringArray log;
    ASSERT_TRUE(driver.SetVorneldata(section.conditions, section.Case("現況"), log)) << (log.empty() ? "" : log[0]);
    const seepage::Section& input = *driver.GetSolverInput();
    ASSERT_EQ(input.waterLevel.size(), 2u);
    EXPECT_EQ(input.waterLevel.front().x, 0.0);  // turned left to right
    EXPECT_EQ(input.waterLevel.back().x, 20.0);
    ASSERT_EQ(input.strata.size(), 2u);
    ASSERT_EQ(input.materials.size(), 2u);
    EXPECT_EQ(input.materials[input.strata[0].material].kx, 1e-4);
    EXPECT_EQ(input.materials[input.strata[1].material].kx, 1e-6);
    EXPECT_EQ(input.strata[0].size, 0.8);  // the smaller of the two sizes
    EXPECT_EQ(input.materials[0].curveA.size(), 101u);
    EXPECT_TRUE(input.leftFixed && input.rightFixed);
    EXPECT_EQ(input.mode, 1);
}

// Each stratum whose soil lacks a constant, a curve or a mesh size is named, and no input is taken.
TEST(ZepseCase, AnIncompleteSoilEndsTheRunWithALoggedError) {
    struct Gap {
        const char* what;
        void (*spoil)(CSeepageProp&);
    };
    const Gap gaps[] = {
        {"kx", [](CSeepageProp& p) { p.kx = kNotSet; }},
        {"ky", [](CSeepageProp& p) { p.ky = kNotSet; }},
        {"Ss", [](CSeepageProp& p) { p.ss = kNotSet; }},
        {"ψ-Kr", [](CSeepageProp& p) { p.curves[1].clear(); }},
        {"other kind", [](CSeepageProp& p) { p.curveKind = 1; }},
        {"mesh size", [](CSeepageProp& p) { p.meshSize1 = p.meshSize2 = kNotSet; }},
    };
    for (const Gap& gap : gaps) {
        test::Section section = TwoStrata();
        gap.spoil(section.conditions.GetStratumProp(1).seepage);
        WorkFolder work;
        CZepseDriver driver;
        driver.set.mode = CZepseDriver::Mode::Steady;
        CStringArray log;
        EXPECT_FALSE(
            RunZepseCase(driver, section.conditions, section.Case("現況"), SOLVER_FOLDER, work.Base(), {}, {}, log))
            << gap.what;
        ASSERT_GE(log.size(), 2u) << gap.what;
        EXPECT_EQ(log[0], "土質定数、不飽和浸透特性に誤りがあります。");
        EXPECT_NE(log[1].find("粘土"), CString::npos) << gap.what;
        EXPECT_EQ(log.size(), 2u) << gap.what;  // the sand is complete
        EXPECT_FALSE(driver.SetVorneldata(section.conditions, section.Case("現況"), log));
        EXPECT_FALSE(driver.GetSolverInput());
        EXPECT_FALSE(fs::exists(work.Base() + ".zps"));
    }
}

// A used drainage layer brings its own material and rectangle; one switched off is neither checked nor meshed.
TEST(ZepseCase, UsedDrainageLayersAreCheckedAndTaken) {
    const test::Section section = TwoStrata();
    CZepseDriver driver;
    CHaisuiLayer drain;
    drain.prop.layerName = "排水層";
    drain.prop.seepage = GardnerSoil(1e-2);
    drain.corner1 = {0, 0};
    drain.corner2 = {2, 1};
    CHaisuiLayer off;
    off.prop.layerName = "未使用";
    off.use = 0;
    driver.set.drains = {drain, off};
    CStringArray log;
    ASSERT_TRUE(driver.SetVorneldata(section.conditions, section.Case("現況"), log));
    const seepage::Section& input = *driver.GetSolverInput();
    ASSERT_EQ(input.drains.size(), 1u);
    EXPECT_EQ(input.materials.at(static_cast<size_t>(input.drains[0].material)).kx, 1e-2);
    EXPECT_EQ(input.drains[0].b.x, 2.0);

    for (auto spoil : {+[](CHaisuiLayer& l) { l.prop.seepage.ss = kNotSet; },
                       +[](CHaisuiLayer& l) { l.prop.seepage.curves[0].clear(); },
                       +[](CHaisuiLayer& l) { l.corner2.y = kNotSet; }}) {
        driver.set.drains = {drain, off};
        spoil(driver.set.drains[0]);
        log.clear();
        EXPECT_FALSE(driver.SetVorneldata(section.conditions, section.Case("現況"), log));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("排水層「排水層」"), CString::npos);
        EXPECT_FALSE(driver.GetSolverInput());
    }

    // The layers go through the model's archive and back.
    driver.set.drains = {drain, off};
    CArchive out = CArchive::ForStoring();
    driver.Serialize(out);
    CArchive in = CArchive::ForLoading(out.Bytes());
    CZepseDriver loaded;
    loaded.Serialize(in);
    ASSERT_EQ(loaded.set.drains.size(), 2u);
    EXPECT_EQ(loaded.set.drains[0].prop, drain.prop);
    EXPECT_EQ(loaded.set.drains[0].corner2, drain.corner2);
    EXPECT_EQ(loaded.set.drains[1].use, 0);
}

// Both ends held at the water level and no rain: the water stands still, and every head is the level.
// A row left empty between filled ones is a record of not-set values that meshing skips; a row filled in part cannot be
// meshed.
TEST(ZepseCase, EmptyMeshRowsAreSkippedAndPartRowsRefused) {
    const double u = kNotSet;
    struct Case {
        const char* name;
        std::vector<CZepseMeshRegion> regions;
        std::vector<CDPoint> points;
        int valid;
    };
    const CZepseMeshRegion region{0, 0, 2, 2, 0.5, 0.5};
    for (const Case& c :
         {Case{"filled", {region}, {{1, 1}}, 1},
          Case{"an empty region between", {region, {u, u, u, u, u, u}, region}, {}, 1},
          Case{"an empty point first", {}, {{u, u}, {1, 1}}, 1},
          Case{"a region without its size", {{0, 0, 2, 2, u, u}}, {}, 0}, Case{"a point without y", {}, {{1, u}}, 0}}) {
        CZepseDriver driver;
        driver.set.meshRegions = c.regions;
        driver.set.addedPoints = c.points;
        EXPECT_EQ(driver.IsValidMeshSetting(), c.valid) << c.name;
    }
    CZepseDriver driver;
    driver.set.meshType = 3;
    EXPECT_EQ(driver.IsValidMeshSetting(), 0);
}

TEST(ZepseCase, BothEndsAtOneLevelGiveHydrostaticHeads) {
    const test::Section section = TwoStrata();
    WorkFolder work;
    CZepseDriver driver;
    driver.set.mode = CZepseDriver::Mode::Steady;
    driver.set.leftFixed = driver.set.rightFixed = 1;
    CStringArray log;
    ASSERT_TRUE(RunZepseCase(driver, section.conditions, section.Case("現況"), SOLVER_FOLDER, work.Base(), {}, {}, log))
        << (log.empty() ? "" : log.back());
    ASSERT_EQ(driver.results.size(), 1u);
    ASSERT_FALSE(driver.meshNodes.empty());
    const CZepseRecord& record = driver.results[0];
    for (size_t i = 0; i < driver.meshNodes.size(); ++i) {
        EXPECT_NEAR(record.totalHead[i], 3.0, 1e-9) << i;
        EXPECT_NEAR(record.pressureHead[i], 3.0 - driver.meshNodes[i].y, 1e-9) << i;
    }
    ASSERT_EQ(driver.waterLines.size(), 1u);
    for (const CDPoint& p : driver.waterLines[0])
        EXPECT_NEAR(p.y, 3.0, 1e-9);
    EXPECT_TRUE(fs::exists(work.Base() + ".zps"));
}

}  // namespace
