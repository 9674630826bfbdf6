// A solver program as the run starts it: its lines as they come, its exit code read as signed, a signal as failure.
#include "platform/seepage/solver_process.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace seepage {
namespace {

namespace fs = std::filesystem;

/// A shell script standing in for a solver program.
struct Script {
    fs::path path = fs::temp_directory_path() / ("solver_standin_" + std::to_string(getpid()));
    explicit Script(const std::string& body) {
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }
    ~Script() { fs::remove(path); }
};

TEST(SeepageSolverProcess, LinesAndSignedExitCodes) {
    struct Case {
        const char* body;
        int code;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"echo one; echo \"base $1\"; exit 1\n", 1, {"one", "base the base"}},
        {"echo refused >&2; exit 250\n", -6, {"refused"}},  // 250 is −6 as a signed byte
        {"kill -9 $$\n", kKilled, {}},
        {"printf 'no end of line'; exit 0\n", 0, {"no end of line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Script script(c.body);
        std::vector<std::string> lines;
        const int code = RunSolverProcess(script.path.string(), "the base",
                                          {.line = [&](const std::string& line) { lines.push_back(line); }});
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(RunSolverProcess("/nonexistent/pelskar", "base", {}), kNotStarted);
}

TEST(SeepageSolverProcess, AStopEndsTheProgramAndTheRunWaitsForItsEnd) {
    Script script("trap 'echo stopping; exit 255' TERM\necho started\nwhile true; do sleep 0.01; done\n");
    std::vector<std::string> lines;
    const int code = RunSolverProcess(script.path.string(), "base",
                                      {.line = [&](const std::string& line) { lines.push_back(line); },
                                       .stopRequested = [&] { return !lines.empty(); }});
    EXPECT_EQ(code, -1);
    EXPECT_EQ(lines, (std::vector<std::string>{"started", "stopping"}));
}

}  // namespace
}  // namespace seepage
