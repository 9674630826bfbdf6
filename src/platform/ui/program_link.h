#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// A conversation in lines with a program that this one starts: lines go to its standard input and come from its
/// standard output. The program is started directly with its arguments, never through a shell, and is ended with the
/// link. The lines arrive while messages are handled (`DoEventsVC`).
class ProgramLink {
public:
    ProgramLink();
    ~ProgramLink();
    ProgramLink(const ProgramLink&) = delete;
    ProgramLink& operator=(const ProgramLink&) = delete;

    /// Starts the program; false, with `Failure` set, when it cannot be started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments);
    /// Sends one line; the line end is added.
    void Send(std::string_view line);
    /// The next whole line that the program has written, without its line end; none while there is none.
    std::optional<std::string> TakeLine();
    /// Whether the program still runs. Lines that it wrote before it ended can still be taken.
    bool IsRunning() const;
    /// Why the program could not be started or has ended, one line for the user.
    std::string Failure() const;

private:
    struct Process;
    std::unique_ptr<Process> m_process;
};

}  // namespace ui
