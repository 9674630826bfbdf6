#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"
#include "support/paths.h"
#include "support/scripted_user.h"

namespace {

/// A test that takes longer is waiting for something that will not come; the alarm ends the program.
constexpr unsigned kSecondsPerTest = 300;

void ResetProgramSettings() {
    CUnitFilter::EnableSIUnit(true);
    CUnitFilter::EnableRoundValue(true);
    CUnitFilter::SetRoundType(RoundType::HalfUp);
    CConditionList::SetFitWtoG(true);
}

/// Gives each test a scripted user, an empty application folder and a time limit, and undoes the settings it made.
class TestSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        setenv("QUILLON_APP_FOLDER", m_appFolder.emplace().Path().c_str(), 1);
        alarm(kSecondsPerTest);
        test::BeginScript();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        test::EndScript();
        m_appFolder.reset();
        ResetProgramSettings();
    }

    std::optional<test::TempFolder> m_appFolder;
};

/// Without a desktop the toolkit complains of every window-manager feature that it lacks.
void PrintRealWarnings(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR")) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    }
}

/// The toolkit's platform argument for an invisible screen of an ordinary desktop's size, the first, and beside it the
/// small screens on which test::PlaceOnScreen puts a window.
CString OffscreenPlatform(const test::TempFolder& folder) {
    const CString path = folder.Path("screen.json");
    ReplaceFile(path, R"({"screens": [{"name": "test", "width": 1920, "height": 1080},
                                      {"name": "1366x768", "x": 1920, "y": 0, "width": 1366, "height": 768},
                                      {"name": "1600x1000", "x": 3286, "y": 0, "width": 1600, "height": 1000}]})");
    return "offscreen:configfile=" + path;
}

}  // namespace

/// The font library, and on a real display the message bus, keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// GCC 12's sanitizer guesses the size of a library's thread-local block from its address. When it guesses wrong, the
/// leak check crashes after all tests have passed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// The tests need no display. QUILLON_TEST_PLATFORM=xcb shows their windows on one.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* platform = std::getenv("QUILLON_TEST_PLATFORM");
    const test::TempFolder folder;
    setenv("QT_QPA_PLATFORM", platform != nullptr ? platform : OffscreenPlatform(folder).c_str(), 1);
    qInstallMessageHandler(PrintRealWarnings);
    const ui::Application application(argc, argv, "Quillon");
    testing::UnitTest::GetInstance()->listeners().Append(new TestSurroundings);
    return RUN_ALL_TESTS();
}
