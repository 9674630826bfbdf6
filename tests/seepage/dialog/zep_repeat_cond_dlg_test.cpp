// The condition dialog of the seepage run, as a user fills it.

#include "seepage/dialogs/zep_repeat_cond_dlg.h"

#include <gmock/gmock.h>

#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kTitle = "浸透流計算繰返し条件と出力条件";

TEST(ZepRepeatCond, OkStoresTheFieldsSwapsTheStepsAndSortsTheTimesCancelKeepsAll) {
    CZepseDriver driver;
    // The unit of the rain also sets the unit shown for the times: 1 gives minutes.
    driver.set.rainUnit = 1;
    CZepRepeatCondDlg dialog(driver);
    ExpectDialog(kTitle, [](Window& w) {
        EXPECT_TRUE(w.Shows("(min)"));
        EXPECT_FALSE(w.IsEnabled("飽和すると見なす距離"));
        w.Click("飽和していると見なす距離を考慮");
        EXPECT_TRUE(w.IsEnabled("飽和すると見なす距離"));
        w.Type("飽和すると見なす距離", 0.8);
        // Typed the wrong way round on purpose: OK has to store 1 as the smallest step and 2 as
        // the largest.
        w.Type("最小値", 2);
        w.Type("最大値", 1);
        SheetDriver times(w, "出力時間");
        // A time of 0 would be the first output and fail the start check: 5 × the smaller step.
        for (const auto& [row, text] : {std::pair{1, "30"}, {2, "10"}, {3, "10"}}) {
            times.Type(1, row, text);
        }
        // Registered inside the outer handler, because the note opens while the condition dialog
        // is still running.
        ExpectDialog("水位データの作成方法について", [](Window& note) { note.Close(); });
        w.Click("解説");
        w.Click("OK");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(driver.set.waterRule, 1);
    EXPECT_EQ(driver.set.saturatedDistance, 0.8);
    EXPECT_EQ(driver.set.smallestStep, 1.0);
    EXPECT_EQ(driver.set.largestStep, 2.0);
    ASSERT_EQ(driver.set.outputTimes.size(), 2u);
    EXPECT_EQ(driver.set.outputTimes[0].time, 10.0);
    EXPECT_EQ(driver.set.outputTimes[1].time, 30.0);

    // A copy, not a reference: the dialog works on driver, and a reference would change along with
    // it and hide a value stored by Cancel.
    const CZepseSettings before = driver.set;
    CZepRepeatCondDlg again(driver);
    ExpectDialog(kTitle, [](Window& w) {
        w.Type("収束判定値", 0.5);
        w.Click("ｷｬﾝｾﾙ");
    });
    again.DoModal();
    EXPECT_EQ(driver.set.tolerance, before.tolerance);
}

TEST(ZepRepeatCond, ASteadyAnalysisLocksTheOutputTimes) {
    CZepseDriver driver;
    // Set before the dialog is built. The mode alone locks the table and its two buttons; the page
    // still shows them, with a heading that says why.
    driver.set.mode = CZepseSettings::Mode::Steady;
    CZepRepeatCondDlg dialog(driver);
    ExpectDialog(kTitle, [](Window& w) {
        EXPECT_TRUE(w.Shows("出力時間 (非定常流解析のみ)"));
        EXPECT_FALSE(w.IsEnabled("挿入"));
        EXPECT_FALSE(w.IsEnabled("削除"));
        EXPECT_TRUE(SheetDriver(w, "出力時間").IsLocked(1, 1));
        w.Click("OK");
    });
    // OK has to be accepted although no output time was typed.
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
}  // namespace test
