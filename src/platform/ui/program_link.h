#pragma once

#include <cstddef>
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

    /// No line of a conversation is longer (bytes, without the line end). A program that writes a longer one is
    /// stopped, so that what it writes cannot fill the memory.
    static constexpr std::size_t kLongestLine = 4096;

    /// Starts the program; false, with `Failure` set, when it cannot be started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments);
    /// Sends one line; the line end is added.
    void Send(std::string_view line);
    /// The next whole line that the program has written, without its line end; none while there is none.
    std::optional<std::string> TakeLine();
    /// Whether the program can still answer: it runs and has kept to the length of a line.
    /// Lines that it wrote before can still be taken.
    bool IsRunning() const;
    /// Why the program could not be started or cannot answer any more: it ended with a code, was killed or wrote too
    /// long a line. One line for the user.
    std::string Failure() const;
    /// Ends the program: its input is closed, and it is killed if it does not end within a second.
    void Stop();

private:
    struct Process;
    std::unique_ptr<Process> m_process;
};

}  // namespace ui
