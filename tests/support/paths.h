#pragma once

#include "platform/base/text.h"

namespace test {

/// The path of a file or folder in `examples/`.
CString ExamplePath(const CString& name);

/// The path of a file in `tests/support/`.
CString SupportPath(const CString& name);

/// An empty folder that is removed, with all that a test put there, at the end of the scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const CString& Path() const { return m_path; }
    CString Path(const CString& name) const;

private:
    CString m_path;
};

}  // namespace test
