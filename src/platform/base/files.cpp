#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/cp932.h"
#include "platform/base/scoped.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const CString& path, const char* action, int cause = errno) {
    throw FileError(Format("%s: %s (%s)。", path.c_str(), action, std::strerror(cause)));
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

/// The permissions of the file that is replaced, or those that a new file gets.
mode_t PermissionsFor(const CString& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        return existing.st_mode & 0777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

/// The file that a link leads to, whether or not it exists yet: renaming over the link itself would leave that file as
/// it was and turn the link into a plain file. A relative link counts from the folder that holds it.
CString FollowLinks(const CString& path, const char* action) {
    // As many links in a row as the system itself follows before it calls them a loop.
    constexpr int kMostLinks = 40;
    fs::path current = path;
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current.string();
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            Fail(path, action, error.value());
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    Fail(path, action, ELOOP);
}

CString Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string ReadFileBytes(const CString& path, size_t largest) {
    constexpr const char* kAction = "ファイルを読み込めません";
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        Fail(path, kAction);
    }
    const ScopeExit closeFile([file] { close(file); });

    // A regular file is measured before it is read; a device or a pipe is stopped once it has given too much.
    const auto refuseSize = [&] {
        throw FileError(
            Format("%s: ファイルが大きすぎます (%zu MB を超えています)。", path.c_str(), largest / (1024 * 1024)));
    };
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<unsigned long long>(status.st_size) > largest) {
        refuseSize();
    }
    std::string bytes;
    char buffer[65536];
    while (const ssize_t length = read(file, buffer, sizeof buffer)) {
        if (length > 0) {
            bytes.append(buffer, static_cast<size_t>(length));
            if (bytes.size() > largest) {
                refuseSize();
            }
        } else if (errno != EINTR) {
            Fail(path, kAction);
        }
    }
    return bytes;
}

CString ReadCp932File(const CString& path) {
    return FromCp932(ReadFileBytes(path));
}

void ReplaceFile(const CString& path, std::string_view bytes) {
    constexpr const char* kAction = "ファイルに書き込めません";
    const CString target = FollowLinks(path, kAction);
    // A rename would succeed on a write-protected file.
    if (access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
        Fail(path, kAction);
    }
    CString temporary = JoinPath(GetFileDirectory(target), ".quillon-XXXXXX");
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        Fail(path, kAction);
    }
    const ScopeExit closeFile([file] { close(file); });

    // Some file systems keep no permissions; the contents still count.
    fchmod(file, PermissionsFor(target));
    if (!WriteAll(file, bytes) || fsync(file) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        Fail(path, kAction, cause);
    }
}

void ReportFileSizeLimitAsFailure() {
    // Ignored, the signal leaves the write to fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

void WriteCp932File(const CString& path, std::string_view text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n' && !lines.ends_with('\r')) {
            lines += '\r';
        }
        lines += c;
    }
    ReplaceFile(path, ToCp932(lines));
}

bool IsFileRead(const CString& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) && access(path.c_str(), R_OK) == 0;
}

void MakeFolder(const CString& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Fail(path, "フォルダを作成できません", error.value());
    }
}

CStringArray FindFiles(const CString& folder, std::string_view ending) {
    CStringArray names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        CString name = entry->path().filename();
        if (entry->is_regular_file(ignored) && EndsWithNoCase(name, ending)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

CString JoinPath(const CString& folder, const CString& name) {
    return fs::path(folder) / name;
}

CString GetFileDirectory(const CString& path) {
    return fs::path(path).parent_path();
}

CString FileNameOf(const CString& path) {
    return fs::path(path).filename();
}

CString FileStemOf(const CString& path) {
    return fs::path(path).stem();
}

CString GetAppPathFolder() {
    if (CString folder = Environment("QUILLON_APP_FOLDER"); !folder.empty()) {
        return folder;
    }
    const CString dataHome = Environment("XDG_DATA_HOME");
    return JoinPath(dataHome.empty() ? JoinPath(Environment("HOME"), ".local/share") : dataHome, "quillon");
}
