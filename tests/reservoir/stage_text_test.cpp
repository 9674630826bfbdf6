#include "reservoir/dialogs/stage_text.h"

#include <gtest/gtest.h>

#include "platform/base/scoped.h"

namespace test {
namespace {

// A force is held in kN and shown once in the unit of the switch: 980.665 kN/m is 100 tf/m, not 100 / 9.80665.
TEST(StageText, AForceIsConvertedToTheShownUnitOnce) {
    struct Case {
        bool si;
        const char* pr;
        const char* weight;
    };
    for (const Case& c : {Case{true, "980.7", "980.67"}, Case{false, "100.00", "100.000"}}) {
        CUnitFilter::EnableSIUnit(c.si);
        const ScopeExit restore([] { CUnitFilter::EnableSIUnit(true); });
        EXPECT_EQ(stage_text::ShownPr(980.665, 1.2, "---"), CString(c.pr)) << c.si;
        EXPECT_EQ(stage_text::Shown(980.665, UnitKind::Weight), CString(c.weight)) << c.si;
    }
    EXPECT_EQ(stage_text::ShownPr(980.665, kNotSet, "---"), CString("---"));
}

}  // namespace
}  // namespace test
