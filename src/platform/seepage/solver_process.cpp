#include "platform/seepage/solver_process.h"

#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace seepage {
namespace {

/// Hands the whole lines in `pending` to the hook, keeping a partial last line.
void DeliverLines(std::string& pending, const ProcessHooks& hooks) {
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        std::string line = pending.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (hooks.line)
            hooks.line(line);
        pending.erase(0, end + 1);
    }
}

}  // namespace

int RunSolverProcess(const std::string& program, const std::string& base, const ProcessHooks& hooks) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return kNotStarted;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);  // a refusal becomes a log line too
    std::vector<std::string> arguments{program, base};
    std::vector<char*> argv{arguments[0].data(), arguments[1].data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (started != 0) {
        close(pipeEnds[0]);
        return kNotStarted;
    }
    std::string pending;
    bool open = true, stopSent = false;
    int status = 0;
    for (;;) {
        if (open) {
            pollfd watch{pipeEnds[0], POLLIN, 0};
            if (poll(&watch, 1, 5) > 0) {
                char buffer[4096];
                const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
                if (got > 0)
                    pending.append(buffer, static_cast<size_t>(got));
                else
                    open = false;
                DeliverLines(pending, hooks);
            }
        } else {
            usleep(5000);
        }
        if (hooks.idle)
            hooks.idle();
        if (!stopSent && hooks.stopRequested && hooks.stopRequested()) {
            kill(pid, SIGTERM);
            stopSent = true;
        }
        if (!open && waitpid(pid, &status, WNOHANG) == pid)
            break;
    }
    close(pipeEnds[0]);
    if (!pending.empty() && hooks.line)
        hooks.line(pending);
    if (WIFSIGNALED(status))
        return kKilled;
    return static_cast<signed char>(WEXITSTATUS(status));
}

}  // namespace seepage
