#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace ui {
class ProgramLink;
}

/// The client side of the conversation with the anchor-design program. Commands go to the program as lines, and each
/// line that it writes back is an advice, taken as it arrives. The program is started directly, never by a shell.
class CDDEOperations {
public:
    CDDEOperations();
    ~CDDEOperations();
    CDDEOperations(const CDDEOperations&) = delete;
    CDDEOperations& operator=(const CDDEOperations&) = delete;

    /// Starts the program; false, with `Failure` set, when it cannot be started.
    bool DDEcreateProcess(const std::string& program, const std::vector<std::string>& arguments);
    /// Whether the program has said that it is ready. Each call looks at one line that it has written.
    bool DDEinitiate();
    /// Sends a command.
    void callDDEexecute(std::string_view command);
    /// Nonzero when an advice has arrived that callDDEgetadvice has not taken yet.
    int GetAdviceFlag();
    /// Takes the advice that has arrived, read from CP932; false when there is none.
    bool callDDEgetadvice(CString& text);
    /// Ends the conversation and the program.
    void DDEterminate();

    /// Whether the program still runs; advices that it wrote before it ended can still be taken.
    bool IsRunning() const;
    /// Why the program could not be started or has ended, one line for the user.
    std::string Failure() const;

private:
    std::unique_ptr<ui::ProgramLink> m_link;
    std::optional<std::string> m_advice;
};
