// The solver programs as the run starts them: an argument list, progress lines on stdout, signed exit codes; and
// their readers on every truncation and on random damage of a valid file.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/seepage/solver_files.h"
#include "platform/seepage/solver_process.h"
#include "platform/seepage/text_file.h"
#include "seepage_fixtures.h"

extern char** environ;

namespace seepage {
namespace {

namespace fs = std::filesystem;

/// Starts a program as the run does, asking it to stop after `stopAfterMs` when that is not negative; returns its
/// exit code read as a signed byte.
int RunProgram(const std::string& program, const std::string& base, int stopAfterMs = -1) {
    const auto start = std::chrono::steady_clock::now();
    return RunSolverProcess(program, base, {.stopRequested = [&] {
                                return stopAfterMs >= 0 && std::chrono::steady_clock::now() - start >
                                                               std::chrono::milliseconds(stopAfterMs);
                            }});
}

/// The exit code of a program started without arguments.
int UsageCode(const std::string& program) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -100;
    return static_cast<signed char>(WEXITSTATUS(status));
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Spit(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// A work folder of its own, removed afterwards.
struct WorkFolder {
    fs::path folder = fs::temp_directory_path() / ("seepage_" + std::to_string(getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WorkFolder() { fs::create_directories(folder); }
    ~WorkFolder() { fs::remove_all(folder); }
    std::string Base() const { return (folder / "WkData").string(); }
};

/// A small box under rain with a water table at 1 m: a model that the solver runs in a moment.
Model SmallModel(int columns = 4, int rows = 3, double lastTime = 2.0) {
    testing::Grid grid = testing::MakeBox(4.0, 3.0, columns, rows);
    grid.model.materials = {testing::Gardner(0.05, 1.0, 0.05, 0.4, -4.0, 0.5)};
    testing::FixSide(grid, 0, 1.0);
    testing::RainOnTop(grid);
    testing::StartHydrostatic(grid.model, 1.0);
    grid.model.settings.outputTimes = {lastTime / 2, lastTime};
    grid.model.settings.rain = {{1.0, 0.02}};
    grid.model.settings.smallestStep = 0.01;
    grid.model.settings.largestStep = 0.1;
    return grid.model;
}

TEST(SeepagePrograms, SolveAndDrawTheWaterLine) {
    WorkFolder work;
    WriteModelFile(work.Base() + ".nSFD", SmallModel());
    ASSERT_EQ(RunProgram(PELSKAR, work.Base()), 1);
    const std::vector<Record> records = ReadResultFile(work.Base() + ".nSFR");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_DOUBLE_EQ(records[1].time, 2.0);
    ASSERT_EQ(RunProgram(VORNELP_WL, work.Base()), 1);
    const std::vector<WaterLine> lines = ReadWaterLineFile(work.Base() + ".nwl");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_FALSE(lines[0].points.empty());
    EXPECT_DOUBLE_EQ(lines[0].points.front().x, 0.0);
    EXPECT_NEAR(lines[0].points.front().y, 1.0, 1e-9);  // the fixed left end holds its level
    for (size_t i = 1; i < lines[0].points.size(); ++i)
        EXPECT_GT(lines[0].points[i].x, lines[0].points[i - 1].x);
}

TEST(SeepagePrograms, RefusalsAndStopHaveTheirCodes) {
    WorkFolder work;
    EXPECT_EQ(UsageCode(PELSKAR), 0);                 // usage
    EXPECT_EQ(RunProgram(PELSKAR, work.Base()), -2);  // no input
    EXPECT_EQ(RunProgram(VORNELP_WL, work.Base()), -2);
    Spit(work.Base() + ".nSFD", "nsfd 1\nmode 3\n");
    EXPECT_EQ(RunProgram(PELSKAR, work.Base()), -3);  // malformed
    EXPECT_FALSE(fs::exists(work.Base() + ".nSFR"));
    // A long run stopped by SIGTERM ends with the stop code and no result file.
    WriteModelFile(work.Base() + ".nSFD", SmallModel(40, 30, 1e6));
    EXPECT_EQ(RunProgram(PELSKAR, work.Base(), 300), -1);
    EXPECT_FALSE(fs::exists(work.Base() + ".nSFR"));
}

TEST(SeepagePrograms, DoesNotConvergeAtTheSmallestStep) {
    WorkFolder work;
    Model model = SmallModel();
    model.settings.maxIterations = 1;
    model.settings.tolerance = 1e-12;
    WriteModelFile(work.Base() + ".nSFD", model);
    EXPECT_EQ(RunProgram(PELSKAR, work.Base()), -6);
}

/// Every reader must refuse each prefix of a valid file and random damage of it with a FileFault, never crash.
template <typename Read>
void ExpectRefusals(const std::string& valid, const fs::path& path, Read read) {
    // Every cut short of the last character (a cut of the final newline alone still holds every line).
    for (size_t length = 0; length + 1 < valid.size(); ++length) {
        Spit(path, valid.substr(0, length));
        if (length + 1 == valid.size())
            continue;
        EXPECT_THROW(read(path.string()), FileFault) << "cut at " << length;
    }
    std::mt19937 random(7);
    const std::string noise = "0123456789.-+eE \n#xend";
    for (int trial = 0; trial < 300; ++trial) {
        std::string damaged = valid;
        for (int k = 0; k < 3; ++k)
            damaged[random() % damaged.size()] = noise[random() % noise.size()];
        Spit(path, damaged);
        try {
            read(path.string());
        } catch (const FileFault& fault) {
            EXPECT_LE(fault.code, 0);
        }
    }
}

TEST(SeepagePrograms, ReadersRefuseTruncationAndDamage) {
    WorkFolder work;
    const std::string base = work.Base();
    Model model = SmallModel(2, 2);
    WriteModelFile(base + ".nSFD", model);
    WriteResultFile(base + ".nSFR", {Record{1.0, {1, 2}, {0, 1}, {0, 0}, {0.5}, {0.25}, {}}});
    WriteWaterLineFile(base + ".nwl", {{1.0, {{0, 1}, {2, 1.5}}}});
    ExpectRefusals(Slurp(base + ".nSFD"), work.folder / "cut.nSFD", ReadModelFile);
    ExpectRefusals(Slurp(base + ".nSFR"), work.folder / "cut.nSFR", ReadResultFile);
    ExpectRefusals(Slurp(base + ".nwl"), work.folder / "cut.nwl", ReadWaterLineFile);
    // The programs themselves on a truncated and a damaged model: a refusal, never a crash.
    const std::string valid = Slurp(base + ".nSFD");
    Spit(base + ".nSFD", valid.substr(0, valid.size() / 2));
    EXPECT_EQ(RunProgram(PELSKAR, base), -3);
    Spit(base + ".nSFD", valid);
    Spit(base + ".nSFR", Slurp(base + ".nSFR").substr(0, 40));
    EXPECT_EQ(RunProgram(VORNELP_WL, base), -3);
}

}  // namespace
}  // namespace seepage

namespace seepage {
namespace {

// The programs write their files as every file of the program is written: through a link to the file it leads to,
// keeping the link, and a file that cannot be written is a fault of code −7 that leaves the old file whole.
TEST(SeepagePrograms, FilesAreWrittenThroughLinksAndAFailedWriteKeepsTheOldFile) {
    const fs::path folder = fs::temp_directory_path() / ("seepage-writer-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path target = folder / "heads.nwl";
    const fs::path link = folder / "link.nwl";
    fs::create_symlink(target, link);
    LineWriter(link.string()).Word("first").EndLine().Save();
    EXPECT_TRUE(fs::is_symlink(link));
    std::ifstream written(target);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "first");

    const fs::path missingFolder = folder / "none" / "heads.nwl";
    try {
        LineWriter(missingFolder.string()).Word("x").EndLine().Save();
        ADD_FAILURE() << "a write into a missing folder succeeded";
    } catch (const FileFault& fault) {
        EXPECT_EQ(fault.code, -7);
        EXPECT_NE(fault.text.find("heads.nwl"), std::string::npos) << fault.text;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace seepage
