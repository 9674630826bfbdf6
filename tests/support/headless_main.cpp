// The main of the tests of the model and the calculation, which open no window and link no display library.
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "support/paths.h"

namespace {

/// A test that takes longer is waiting for something that will not come; the alarm ends the program.
constexpr unsigned kSecondsPerTest = 300;

/// Gives each test an empty application folder and a time limit, and undoes the settings it made.
class TestSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        setenv("QUILLON_APP_FOLDER", m_appFolder.emplace().Path().c_str(), 1);
        alarm(kSecondsPerTest);
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        m_appFolder.reset();
        CUnitFilter::EnableSIUnit(true);
        CUnitFilter::EnableRoundValue(true);
        CUnitFilter::SetRoundType(RoundType::HalfUp);
        CConditionList::SetFitWtoG(true);
    }

    std::optional<test::TempFolder> m_appFolder;
};

}  // namespace

/// GCC 12's sanitizer guesses the size of a library's thread-local block from its address. When it guesses wrong, the
/// leak check crashes after all tests have passed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestSurroundings);
    return RUN_ALL_TESTS();
}
