#pragma once

#include <functional>
#include <string>

namespace seepage {

/// What a solver program's run reports and asks while it waits: each progress line as it comes, whether a stop is
/// requested, and a call between polls (the page pumps its messages there).
struct ProcessHooks {
    std::function<void(const std::string&)> line;
    std::function<bool()> stopRequested;
    std::function<void()> idle;
};

/// The exit code of a program that could not be started, and of one ended by a signal it did not ask for.
constexpr int kNotStarted = 0;
constexpr int kKilled = -100;

/// Starts `program BASE` with an argument list (no shell), hands each line of its output (standard output and error) to
/// the hooks and
/// waits for it. A stop request sends SIGTERM once and keeps waiting: there is no time-out. Returns the exit code read
/// as a signed byte, kNotStarted when it cannot start, kKilled when a signal ended it.
int RunSolverProcess(const std::string& program, const std::string& base, const ProcessHooks& hooks);

}  // namespace seepage
