#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/anchor/anchor_element.h"

/// The anchor-standards dictionary: the tendon standards that the user registered, one line each in a CP932 text file.
///
/// A line holds the three names, each as one blank-free token ("[Space]" stands for a blank, a tab or a line break
/// inside a name and for an empty name), and U, dA, Tus and Tys, written as "%30s %20s %20s %8.1f %8.0f %8.1f %8.1f"
/// with the widths counted in bytes and ended by CR LF. A value that is not set is written as -9999.0, and -9999.0
/// reads back as not set.
namespace anchor_dictionary {

/// The dictionary of the program: SystemData/_AnchorDic.txt in the application's folder.
CString DefaultPath();

/// How the last reading of the file went.
enum class FileState {
    NotRead,     ///< Nothing was read yet: a write is refused.
    Read,        ///< The standards were read.
    Missing,     ///< There is no file: a write creates it.
    Unreadable,  ///< The file exists but cannot be read: it must never be overwritten.
};

/// The standards of a dictionary file's bytes. Blank lines are skipped; a missing or unreadable number is not set.
std::vector<CAnchorElement> Parse(std::string_view bytes);

/// One line of the file, in CP932 with CR LF. Throws EncodingError for a name that CP932 cannot hold.
std::string FormatLine(const CAnchorElement& standard);

/// The whole file: every standard as a line, in order.
std::string Format(const std::vector<CAnchorElement>& standards);

}  // namespace anchor_dictionary

/// The dictionary file as a list: reads it, keeps how that went, and writes it back only when that is safe.
class CAnchorDictionaryFile {
public:
    explicit CAnchorDictionaryFile(CString path) : m_path(std::move(path)) {}

    /// Reads the file into the list. The list is empty for a missing or unreadable file; `Failure` says why.
    anchor_dictionary::FileState Read();

    /// Writes the list through a temporary file, with `pending` first when it is valid and not yet in the list.
    /// Refuses a file that exists but could not be read, and one that was never read. False with `Failure` set when
    /// nothing was written.
    bool Write(const CAnchorElement& pending = {});

    const CString& GetPath() const { return m_path; }
    anchor_dictionary::FileState GetState() const { return m_state; }
    /// Why the last read or write failed, one line for the user.
    const CString& Failure() const { return m_failure; }

    std::vector<CAnchorElement> list;

private:
    CString m_path;
    anchor_dictionary::FileState m_state = anchor_dictionary::FileState::NotRead;
    CString m_failure;
};
