#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/text.h"

namespace test {

/// A folder of its own for the work files of one test, removed with everything in it at the end.
struct WorkFolder {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zepse_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WorkFolder() { std::filesystem::create_directories(folder); }
    ~WorkFolder() { std::filesystem::remove_all(folder); }
    CString Base() const { return (folder / "WkData").string(); }
};

}  // namespace test
