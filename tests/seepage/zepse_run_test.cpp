// The seepage model's run of its four programs, as the calculation page starts it, and what it keeps.
#include "seepage/model/zepse_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/archive.h"
#include "platform/seepage/solver_files.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/work_folder.h"

namespace {

namespace fs = std::filesystem;

using test::WorkFolder;

// Both curves come from one exponential, sampled at 101 points in rising psi from -2.0 to 0. With
// alpha = 2, e is exp(-4) ≈ 0.018 at the dry end, which gives 0.055 on curveA and 0.018 on curveB;
// at psi = 0 they reach 0.35 and 1.
seepage::SectionMaterial Gardner(double k, double alpha) {
    seepage::SectionMaterial m{k, k, 0.0, 0, {}, {}};
    for (int i = 100; i >= 0; --i) {
        const double psi = -0.02 * i, e = std::exp(alpha * psi);
        m.curveA.push_back({psi, 0.05 + 0.30 * e});
        m.curveB.push_back({psi, e});
    }
    return m;
}

/// A block 10 m wide and 4 m high, its left end held at 2 m, under rain for two hours.
seepage::Section Block() {
    seepage::Section s;
    // A steady case reaches the solver as mode 1; this mode gives one record for each output time.
    s.mode = 2;
    s.outputTimes = {1.0, 2.0};
    s.rain = {{2.0, 20.0}};
    // The right end keeps its default, though the water level below still spans the whole width.
    s.leftFixed = true;
    s.waterLevel = {{0, 2}, {10, 2}};
    s.surface = {{0, 4}, {10, 4}};
    s.materials = {Gardner(1e-5, 2.0)};
    // Index 0 into materials, a mesh size of 0.5, then the outline counter-clockwise from the
    // lower left corner.
    s.strata = {{0, 0.5, {{0, 0}, {10, 0}, {10, 4}, {0, 4}}}};
    return s;
}

// Matches whole lines exactly, so an expected text must agree down to its full stop, full-width or
// half-width.
bool Logged(const CStringArray& log, const CString& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(ZepseRun, MeshSolveAndWaterLines) {
    WorkFolder work;
    CZepseDriver driver;
    driver.set.waveName = "降雨A";
    CStringArray log;
    ASSERT_TRUE(RunZepseSteps(driver, Block(), SOLVER_FOLDER, work.Base(), {}, {}, log));
    for (const char* line :
         {"基本データの読み込み中です。", "浸透流計算データを作成します。", "FEM要素データを読み込んでいます。",
          "浸透流モデルデータを読み込んでいます。", "浸透流計算を行います｡"})
        EXPECT_TRUE(Logged(log, line)) << line;
    EXPECT_TRUE(Logged(log, "浸透流計算が終了しました。"));  // the solver's own progress line
    // One record for each entry of outputTimes in Block().
    ASSERT_EQ(driver.results.size(), 2u);
    EXPECT_DOUBLE_EQ(driver.results[1].time, 2.0);
    EXPECT_EQ(driver.results[0].totalHead.size(), driver.meshNodes.size());
    ASSERT_EQ(driver.waterLines.size(), 2u);
    EXPECT_LE(driver.waterLines[0].size(), 1000u);
    EXPECT_EQ(driver.set.waveName, "降雨A");

    // A run of the solver alone keeps the mesh files and deletes only its own.
    const auto meshTime = fs::last_write_time(work.Base() + ".nELM");
    // Without this the mesh lines of the first run would still be found, and the check for their
    // absence would fail.
    log.clear();
    ASSERT_TRUE(RunZepseSteps(driver, Block(), SOLVER_FOLDER, work.Base(), {.mesh = false}, {}, log));
    EXPECT_EQ(fs::last_write_time(work.Base() + ".nELM"), meshTime);
    EXPECT_FALSE(Logged(log, "基本データの読み込み中です。"));
    // Two again and not four: the second run replaces the records instead of adding to them.
    EXPECT_EQ(driver.results.size(), 2u);

    // What the model keeps goes through its archive and back.
    CArchive out = CArchive::ForStoring();
    driver.Serialize(out);
    // Serialize serves both directions; the archive it is given decides whether it stores or
    // loads.
    CArchive in = CArchive::ForLoading(out.Bytes());
    CZepseDriver loaded;
    loaded.Serialize(in);
    EXPECT_EQ(loaded.results.size(), 2u);
    EXPECT_EQ(loaded.results[1].pressureHead, driver.results[1].pressureHead);
    EXPECT_EQ(loaded.meshElements, driver.meshElements);
    EXPECT_EQ(loaded.waterLines.size(), 2u);
    EXPECT_EQ(loaded.set.waveName, "降雨A");
}

// One way to make a run fail: spoil changes a fresh Block(), folder is where the programs are
// looked for, and lines must all appear in the log, in whatever order and among others.
struct FailingCase {
    const char* name;
    std::function<void(seepage::Section&)> spoil;
    CString folder;
    std::vector<CString> lines;
};

TEST(ZepseRun, EachFailedStepLogsItsLinesAndKeepsNoResult) {
    const std::vector<FailingCase> cases{
        {"no programs",
         [](seepage::Section&) {},
         "/nonexistent",
         {"プログラムを起動できませんでした。", "要素分割データの作成に失敗しました。"}},
        {"a stratum without mesh size",
         [](seepage::Section& s) { s.strata[0].size = -9e32; },
         SOLVER_FOLDER,
         {"断面の地層・メッシュサイズ・排水層の設定に誤りがあります。", "要素分割データの作成に失敗しました。"}},
        {"a soil without kx",
         [](seepage::Section& s) { s.materials[0].kx = -9e32; },
         SOLVER_FOLDER,
         {"土質定数、不飽和浸透特性に誤りがあります。"}},
        {"a soil without curves",
         [](seepage::Section& s) { s.materials[0].curveA.clear(); },
         SOLVER_FOLDER,
         {"土質定数、不飽和浸透特性に誤りがあります。"}},
        {"rain times that go back",
         [](seepage::Section& s) {
             s.rain = {{1.5, 20.0}, {1.0, 5.0}};
         },
         SOLVER_FOLDER,
         {"出力時間・降雨・収束条件の設定に誤りがあります。"}},
        {"no convergence",
         [](seepage::Section& s) { s.maxIterations = 1, s.tolerance = 1e-14; },
         SOLVER_FOLDER,
         {"最小タイムステップでも収束しませんでした。収束しなかった時刻より前の結果は残ります。",
          "浸透流計算を正しく行えませんでした。"}},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no step can pick up files left by the case before.
        WorkFolder work;
        seepage::Section section = Block();
        c.spoil(section);
        CZepseDriver driver;
        // An unusual value, so that a failed run that reset or overwrote the driver's settings
        // would show. The solver's own tolerance is the one in section.
        driver.set.tolerance = 0.123;
        CStringArray log;
        EXPECT_FALSE(RunZepseSteps(driver, section, c.folder, work.Base(), {}, {}, log));
        for (const CString& line : c.lines)
            EXPECT_TRUE(Logged(log, line)) << line;
        EXPECT_TRUE(driver.waterLines.empty());
        EXPECT_EQ(driver.set.tolerance, 0.123);
    }
}

TEST(ZepseRun, AStopEndsTheRunThatIsRunning) {
    WorkFolder work;
    seepage::Section section = Block();
    // At steps of 0.01 this takes some 100 million steps, so the solver cannot finish before the
    // stop reaches it.
    section.outputTimes = {1e6};
    section.largestStep = 0.01;
    CZepseDriver driver;
    CStringArray log;
    bool solving = false, stop = false;
    seepage::ProcessHooks hooks;
    hooks.line = [&](const std::string& line) { solving = solving || line == "浸透流計算を開始します。"; };
    hooks.stopRequested = [&] { return stop; };
    // The stop is raised only once the solver has announced its start. Raised from the beginning,
    // it would end the run at an earlier program and leave the solver's stop untested.
    hooks.idle = [&] { stop = solving; };
    EXPECT_FALSE(RunZepseSteps(driver, section, SOLVER_FOLDER, work.Base(), {}, hooks, log));
    EXPECT_TRUE(Logged(log, "計算が中断されました。"));
    EXPECT_TRUE(driver.results.empty());
}

// A program past its last look at the stop still ends well; the run stops all the same, before the next program.
TEST(ZepseRun, AStopAfterAProgramEndedWellEndsTheRun) {
    WorkFolder work;
    const fs::path folder = work.folder / "programs";
    fs::create_directories(folder);
    for (const char* name : {"dorvik", "talmuno"}) {
        const fs::path program = folder / name;
        std::FILE* file = std::fopen(program.c_str(), "w");
        ASSERT_NE(file, nullptr);
        // The script ignores TERM and sleeps briefly, so it reaches its echo even when asked to
        // end while the stop is already set.
        std::fputs("#!/bin/sh\ntrap '' TERM\nsleep 0.2\necho ran\nexit 1\n", file);
        // Closed before the run, since Linux refuses to execute a file that is still open for
        // writing.
        std::fclose(file);
        fs::permissions(program, fs::perms::owner_all);
    }
    CZepseDriver driver;
    CStringArray log;
    seepage::ProcessHooks hooks;
    hooks.stopRequested = [] { return true; };
    EXPECT_FALSE(RunZepseSteps(driver, Block(), folder.string(), work.Base(), {}, hooks, log));
    EXPECT_TRUE(Logged(log, "計算が中断されました。"));
    // Both scripts print the same word, so the count tells how many of them ran.
    EXPECT_EQ(std::count(log.begin(), log.end(), CString("ran")), 1);  // talmuno never started
    EXPECT_FALSE(Logged(log, "浸透流計算データを作成します。"));
}

// The result file itself is whole here; the mismatch is made on the driver's side, by taking one
// node from its mesh so that each record has one head too many.
TEST(ZepseRun, DamagedResultFileFailsTheWaterStep) {
    WorkFolder work;
    CZepseDriver driver;
    CStringArray log;
    ASSERT_TRUE(RunZepseSteps(driver, Block(), SOLVER_FOLDER, work.Base(), {}, {}, log));
    // The mesh that the model holds no longer matches the files: the results cannot be taken.
    driver.meshNodes.pop_back();
    log.clear();
    // The mesh step must stay off: reading the mesh again would bring back the removed node, and
    // the results would fit.
    EXPECT_FALSE(RunZepseSteps(driver, Block(), SOLVER_FOLDER, work.Base(), {.mesh = false}, {}, log));
    EXPECT_TRUE(Logged(log, "浸透流計算結果を読み込めませんでした。"));
    // The records of the first, successful run must be gone too, not only those of the failed one.
    EXPECT_FALSE(driver.IsResultExist());
}

// Files that read well but do not fit the records are refused, and the model keeps what it held.
TEST(ZepseRun, ResultsAndWaterLinesThatDoNotFitAreRefused) {
    WorkFolder work;
    CZepseDriver driver;
    driver.meshNodes = {{0, 0}, {1, 0}, {0, 1}};
    driver.meshElements = {{0, 0, 1, 2}};
    // Sized for the mesh above: three values for the nodes and one velocity for the single
    // element.
    const auto record = [](double time) {
        seepage::Record r;
        r.time = time;
        r.head = r.pressure = r.flow = {1.0, 1.0, 1.0};
        r.vx = r.vy = {0.0};
        return r;
    };
    const CString results = work.Base() + ".nSFR";
    seepage::WriteResultFile(results, {record(2.0), record(1.0)});
    EXPECT_FALSE(driver.Load_nSFR(results));  // times out of order
    seepage::WriteResultFile(results, {record(1.0), record(2.0)});
    // These records stay loaded, and their times 1.0 and 2.0 are what the water lines below have
    // to match.
    ASSERT_TRUE(driver.Load_nSFR(results));

    const CString lines = work.Base() + ".nwl";
    const std::vector<seepage::Point> good{{0, 0.5}, {1, 0.5}};
    seepage::WriteWaterLineFile(lines, {{1.0, good}, {2.0, good}});
    ASSERT_EQ(driver.Load_nwl(lines), 1);
    struct Case {
        const char* name;
        std::vector<seepage::WaterLine> file;
    };
    // The first line is good in every case and the fault sits in the second, so a loader that
    // stored lines as it read them would be caught half way.
    for (const Case& c : {Case{"a line without points", {{1.0, good}, {2.0, {}}}},
                          Case{"a line of one point", {{1.0, good}, {2.0, {{0, 0.5}}}}},
                          Case{"a line right to left", {{1.0, good}, {2.0, {{1, 0.5}, {0, 0.5}}}}},
                          Case{"a line of another time", {{1.0, good}, {3.0, good}}}}) {
        seepage::WriteWaterLineFile(lines, c.file);
        EXPECT_EQ(driver.Load_nwl(lines), 0) << c.name;
        ASSERT_EQ(driver.waterLines.size(), 2u) << c.name;
        // Tells a kept line from the faulty ones of no point or one point; the last two cases also
        // have two points, so there the return value carries the check.
        EXPECT_EQ(driver.waterLines[1].size(), 2u) << c.name;
    }
}

}  // namespace
