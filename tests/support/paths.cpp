#include "support/paths.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/files.h"

namespace test {

CString ExamplePath(const CString& name) {
    return JoinPath(QUILLON_SOURCE_DIR "/examples", name);
}

CString SupportPath(const CString& name) {
    return JoinPath(QUILLON_SOURCE_DIR "/tests/support", name);
}

TempFolder::TempFolder() : m_path(JoinPath(std::filesystem::temp_directory_path(), "quillon-test-XXXXXX")) {
    if (!mkdtemp(m_path.data())) {
        throw FileError("cannot make " + m_path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

CString TempFolder::Path(const CString& name) const {
    return JoinPath(m_path, name);
}

}  // namespace test
