#include "platform/seepage/program_run.h"

#include <csignal>
#include <cstdio>
#include <exception>

#include "platform/seepage/text_file.h"

namespace seepage {
namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void OnStopSignal(int) {
    g_stop = 1;
}

}  // namespace

bool StopRequested() {
    return g_stop != 0;
}

void ProgressLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int RunProgram(int argc, char** argv, const char* usage, const std::function<int(const std::string& base)>& work) {
    if (argc != 2) {
        std::fputs(usage, stderr);
        return 0;
    }
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    try {
        return work(argv[1]);
    } catch (const FileFault& fault) {
        std::fprintf(stderr, "%s\n", fault.text.c_str());
        return fault.code;
    } catch (const std::bad_alloc&) {
        std::fputs("out of memory\n", stderr);
        return -4;
    }
}

}  // namespace seepage
