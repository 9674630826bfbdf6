// The run of the calculation page: the four programs and the stability of every output time, its stop and close, and
// each failure that must compute nothing.
#include "seepage/model/zepse_calc.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/calc/search/arc_case.h"
#include "platform/input/model/condition_list.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/seepage_sections.h"
#include "seepage/work_folder.h"
#include "support/sections.h"

namespace {

namespace fs = std::filesystem;

using test::WorkFolder;

/// The slope of the stability tests with Gardner's soil, its water level held at both ends, under rain for two hours
/// at nearly its permeability; the soil's curves stop at ψ = -2 m, far short of the suction bound of -10 m.
struct RainedSlope {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseDriver driver;
    CArcCase arcCase;

    RainedSlope() {
        section.conditions.GetStratumProp(0).seepage = test::GardnerSoil(1e-5);
        driver.set.leftFixed = driver.set.rightFixed = 1;
        driver.set.outputTimes = {{1.0}, {2.0}};
        driver.set.rain = {{2.0, 30.0}};
        driver.set.largestStep = 0.5;
        driver.set.tolerance = 0.002;
    }
    const CCase& Case() const { return section.Case("探索低"); }
};

bool Logged(const CStringArray& log, const CString& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(ZepseCalc, TheWholeRunGivesEveryOutputTimeItsStability) {
    RainedSlope slope;
    WorkFolder work;
    CStringArray shown;
    bool searchLineWhileSearching = false;
    CZepseCalcRun run(slope.driver, SOLVER_FOLDER, work.folder.string(), {.addLogLine = [&](const CString& line) {
                          shown.push_back(line);
                          if (line == "2 の出力時間の円弧を計算しています。")
                              searchLineWhileSearching = slope.driver.stability.empty();
                      }});
    ASSERT_TRUE(run.RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase, true, true, true)) << [&] {
        CString all;
        for (auto& l : run.Log())
            all += l + "\n";
        return all;
    }();
    EXPECT_EQ(shown, run.Log());            // every line reached the page as it came
    EXPECT_TRUE(searchLineWhileSearching);  // the stability's own lines too, before its results are kept
    EXPECT_TRUE(Logged(run.Log(), "安定計算を行います。"));
    EXPECT_EQ(run.Log().back(), "終了しました。");
    ASSERT_EQ(slope.driver.results.size(), 2u);
    ASSERT_EQ(slope.driver.stability.size(), 2u);
    for (int t = 0; t < 2; ++t) {
        const CZepseResultSuii* result = slope.driver.GetResult(t);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->time, slope.driver.results[static_cast<std::size_t>(t)].time);
        ASSERT_TRUE(result->GetAcceptData());
        EXPECT_EQ(result->GetAcceptData()->Of(Condition::Normal).fs, result->result.fs);
        EXPECT_EQ(result->waterLine.GetPoints().size(), slope.driver.waterLines[static_cast<std::size_t>(t)].size());
    }
    // Rain raises the water: the later time is no safer.
    EXPECT_LE(slope.driver.GetResult(1)->result.fs, slope.driver.GetResult(0)->result.fs + 1e-9);
    EXPECT_EQ(slope.driver.set.tolerance, 0.002);
    EXPECT_FALSE(run.IsCalculating());

    // The stability alone runs again on the records kept.
    ASSERT_TRUE(run.RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase, false, false, true));
    EXPECT_FALSE(Logged(run.Log(), "浸透流計算を行います｡"));
    EXPECT_EQ(slope.driver.stability.size(), 2u);
}

// The stop button leaves the run running until its program has ended: a second start and a close stay refused
// meanwhile, and the close is carried out when the run has ended.
TEST(ZepseCalc, AStopIsApartFromRunningAndACloseWaitsForTheRun) {
    RainedSlope slope;
    slope.driver.set.outputTimes = {{1e6}};
    slope.driver.set.largestStep = 0.01;
    WorkFolder work;
    CZepseCalcRun* running = nullptr;
    bool solving = false, stopped = false, secondRefused = false, closeRefused = false, runningAfterStop = true;
    int closes = 0;
    bool calculatingAtClose = true;
    CZepseCalcRun run(
        slope.driver, SOLVER_FOLDER, work.folder.string(),
        {.addLogLine = [&](const CString& line) { solving = solving || line == "浸透流計算を開始します。"; },
         .pumpMessages =
             [&] {
                 if (!solving)
                     return;
                 if (!stopped) {
                     running->RequestStop();
                     stopped = true;
                     secondRefused = !running->RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase,
                                                            true, true, true);
                     closeRefused = !running->RequestClose();
                 }
                 runningAfterStop = runningAfterStop && running->IsCalculating() && running->IsStopRequested();
             },
         .closeNow =
             [&] {
                 ++closes;
                 calculatingAtClose = running->IsCalculating();
             }});
    running = &run;
    EXPECT_FALSE(run.RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase, true, true, true));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(secondRefused);
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(runningAfterStop);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(calculatingAtClose);
    EXPECT_FALSE(run.IsCalculating());
    EXPECT_TRUE(Logged(run.Log(), "計算が中断されました。"));
    EXPECT_FALSE(Logged(run.Log(), "安定計算を行います。"));
    EXPECT_TRUE(slope.driver.stability.empty());
    EXPECT_EQ(slope.driver.set.outputTimes.size(), 1u);
    EXPECT_TRUE(run.RequestClose());  // no run: the window may close at once
}

// A run that ends by an exception (here from the page's own log list) is over all the same: the page is not left in
// the running state, in which it could neither close nor start again.
TEST(ZepseCalc, ARunEndedByAnExceptionIsNoLongerRunning) {
    RainedSlope slope;
    WorkFolder work;
    CZepseCalcRun run(slope.driver, SOLVER_FOLDER, work.folder.string(), {.addLogLine = [](const CString& line) {
                          if (line == "浸透流計算データを作成します。")
                              throw std::runtime_error("the log list is full");
                      }});
    EXPECT_THROW(run.RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase, true, false, false),
                 std::runtime_error);
    EXPECT_FALSE(run.IsCalculating());
    EXPECT_TRUE(run.RequestClose());
}

/// A program folder whose programs are the real ones except one, a shell script that runs the real one (as $REAL)
/// and then does `after`.
struct SpoiltPrograms {
    fs::path folder;
    SpoiltPrograms(const fs::path& work, const char* spoilt, const std::string& after) : folder(work / "programs") {
        fs::create_directories(folder);
        for (const char* name : {"dorvik", "talmuno", "pelskar", "vornelp-wl"}) {
            const fs::path real = fs::path(SOLVER_FOLDER) / name;
            if (std::string(name) != spoilt) {
                fs::create_symlink(real, folder / name);
                continue;
            }
            std::ofstream script(folder / name);
            script << "#!/bin/sh\nREAL='" << real.string() << "'\n" << after << "\n";
            script.close();
            fs::permissions(folder / name, fs::perms::owner_all);
        }
    }
};

struct SpoiltStep {
    const char* name;
    const char* program;
    const char* script;
    std::vector<CString> lines;
};

TEST(ZepseCalc, EachFailedStepLogsItsLineAndComputesNothing) {
    const std::vector<SpoiltStep> steps{
        {"a killed solver",
         "pelskar",
         "kill -9 $$",
         {"プログラムが異常終了しました。", "浸透流計算を正しく行えませんでした。"}},
        {"a truncated water-line file",
         "vornelp-wl",
         "\"$REAL\" \"$1\"; code=$?; head -c 60 \"$1.nwl\" > \"$1.cut\"; mv \"$1.cut\" \"$1.nwl\"; exit $code",
         {"水位データの作成ができませんでした。"}},
        {"a water-line program that fails after writing",
         "vornelp-wl",
         "\"$REAL\" \"$1\"; exit 0",
         {"水位データの作成ができませんでした。"}},
        {"a malformed element file",
         "talmuno",
         "\"$REAL\" \"$1\"; code=$?; printf 'x\\n' >> \"$1.nELM\"; exit $code",
         {"FEM要素データを読み込めませんでした。"}},
        {"a missing result file",
         "pelskar",
         "\"$REAL\" \"$1\"; code=$?; rm -f \"$1.nSFR\"; exit $code",
         {"浸透流計算結果を読み込めませんでした。"}},
    };
    for (const SpoiltStep& step : steps) {
        SCOPED_TRACE(step.name);
        RainedSlope slope;
        WorkFolder work;
        const SpoiltPrograms programs(work.folder, step.program, step.script);
        CZepseCalcRun run(slope.driver, programs.folder.string(), work.folder.string());
        EXPECT_FALSE(run.RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase, true, true, true));
        for (const CString& line : step.lines)
            EXPECT_TRUE(Logged(run.Log(), line)) << line;
        EXPECT_FALSE(Logged(run.Log(), "安定計算を行います。"));
        EXPECT_TRUE(slope.driver.stability.empty());
        EXPECT_TRUE(slope.driver.waterLines.empty());
        EXPECT_EQ(slope.driver.set.tolerance, 0.002);
        EXPECT_FALSE(run.IsCalculating());
    }
}

TEST(ZepseCalc, AFailedInputCheckChangesNothing) {
    RainedSlope slope;
    slope.driver.set.outputTimes.clear();
    slope.driver.results.push_back({});
    WorkFolder work;
    CZepseCalcRun run(slope.driver, SOLVER_FOLDER, work.folder.string());
    EXPECT_FALSE(run.RunZepseCalc(slope.section.conditions, slope.Case(), &slope.arcCase, true, true, true));
    EXPECT_EQ(run.Log().back(), "出力時間が登録されていません。");
    EXPECT_EQ(slope.driver.results.size(), 1u);
    EXPECT_FALSE(fs::exists(work.Base() + ".zps"));
}

}  // namespace
