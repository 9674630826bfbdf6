#pragma once

#include <functional>
#include <string>

namespace seepage {

/// The frame of a solver program: usage without exactly one argument (the base path), SIGTERM or SIGINT as the stop
/// request, a FileFault as a line on stderr and its code, progress lines flushed on stdout. Returns the exit code.
int RunProgram(int argc, char** argv, const char* usage, const std::function<int(const std::string& base)>& work);

/// Whether a stop has been asked for.
bool StopRequested();

/// Writes one progress line.
void ProgressLine(const std::string& line);

}  // namespace seepage
