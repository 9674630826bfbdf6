#pragma once

#include <string>
#include <string_view>

#include "platform/base/errors.h"
#include "platform/base/text.h"

// Paths are UTF-8 strings. Every failure is a FileError that names the file and the cause.

/// No file that the program reads comes near this size: a section of a hundred strata of ten thousand corners each
/// takes some 30 MB. A larger file is refused before it is read, so that it cannot exhaust the memory.
inline constexpr size_t kLargestFileBytes = size_t{256} * 1024 * 1024;

/// Throws a FileError for a file that cannot be read or is larger than `largest` bytes.
std::string ReadFileBytes(const CString& path, size_t largest = kLargestFileBytes);

/// The text of a CP932 file, with its line ends as they are.
CString ReadCp932File(const CString& path);

/// Writes a temporary file beside `path` and renames it, so that a failure leaves the old file whole.
/// Every write to a user's file goes through here.
void ReplaceFile(const CString& path, std::string_view bytes);

/// Makes a write beyond the process's limit of a file's size fail as a full disk does, so that ReplaceFile reports it,
/// in place of the signal that ends the process. The program calls it once at its start.
void ReportFileSizeLimitAsFailure();

/// ReplaceFile with the text in CP932 and every line ended by CR LF. Also throws EncodingError.
void WriteCp932File(const CString& path, std::string_view text);

/// Whether `path` is a file that can be read.
bool IsFileRead(const CString& path);

/// Makes the folder and those above it, where they are missing.
void MakeFolder(const CString& path);

/// The sorted names of the folder's files that end with `ending` in either case; none when it cannot be listed.
CStringArray FindFiles(const CString& folder, std::string_view ending = {});

CString JoinPath(const CString& folder, const CString& name);
/// The folder that holds `path`, without a separator at its end; empty for a bare name.
CString GetFileDirectory(const CString& path);
CString FileNameOf(const CString& path);

/// The file's name without its folder and its last extension.
CString FileStemOf(const CString& path);

/// The user's own folder for settings and dictionaries: $QUILLON_APP_FOLDER when that is set, else `quillon` in the
/// XDG data folder. Whoever writes there makes the folder first.
CString GetAppPathFolder();
