#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/ui/application.h"
#include "support/paths.h"
#include "support/scripted_user.h"

namespace {

/// A test that takes longer is waiting for something that will not come; the alarm ends the program.
constexpr unsigned kSecondsPerTest = 300;

/// Gives each test a scripted user, an empty application folder and a time limit.
class TestSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        setenv("QUILLON_APP_FOLDER", m_appFolder.emplace().Path().c_str(), 1);
        alarm(kSecondsPerTest);
        test::BeginScript();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        test::EndScript();
        m_appFolder.reset();
    }

    std::optional<test::TempFolder> m_appFolder;
};

}  // namespace

/// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The tests need no display. QUILLON_TEST_PLATFORM=xcb shows their windows on one.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* platform = std::getenv("QUILLON_TEST_PLATFORM");
    setenv("QT_QPA_PLATFORM", platform != nullptr ? platform : "offscreen", 1);
    const ui::Application application(argc, argv, "Quillon");
    testing::UnitTest::GetInstance()->listeners().Append(new TestSurroundings);
    return RUN_ALL_TESTS();
}
