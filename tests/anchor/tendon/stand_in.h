#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "support/paths.h"

namespace test {

/// The stand-in linked as the anchor-design program, with a script and a log of what it heard.
class StandIn {
public:
    explicit StandIn(const std::vector<std::string>& script) {
        std::string text;
        for (const std::string& line : script) {
            text += line + "\n";
        }
        ReplaceFile(m_folder.Path("script.txt"), ToCp932(text));
        setenv("QUILLON_STANDIN_SCRIPT", m_folder.Path("script.txt").c_str(), 1);
        setenv("QUILLON_STANDIN_LOG", m_folder.Path("log.txt").c_str(), 1);
        const CString setting = JoinPath(GetAppPathFolder(), "SystemData/TalvexLink.txt");
        MakeFolder(GetFileDirectory(setting));
        ReplaceFile(setting, TENDON_SERVER_STANDIN "\r\n");
    }
    /// What it read, its arguments first.
    std::vector<std::string> Heard() const {
        std::vector<std::string> lines = Log();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("PID "); });
        return lines;
    }
    /// Its process, once it runs.
    pid_t Pid() const {
        const std::vector<std::string> lines = Log();
        return lines.empty() || !lines[0].starts_with("PID ") ? 0 : std::atoi(lines[0].c_str() + 4);
    }

private:
    std::vector<std::string> Log() const {
        return IsFileRead(m_folder.Path("log.txt")) ? SplitLines(ReadFileBytes(m_folder.Path("log.txt")))
                                                    : std::vector<std::string>{};
    }

    TempFolder m_folder;
};

}  // namespace test
