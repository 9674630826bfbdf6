#pragma once

#include <iosfwd>
#include <optional>

#include "platform/base/text.h"

/// Carries out the uses of the program that need no window, `--report` and `--help`, and refuses arguments that make
/// no sense. Gives the exit status, or nothing when the arguments ask for the window.
std::optional<int> RunCommandLine(const CStringArray& arguments, std::ostream& out, std::ostream& errors);
