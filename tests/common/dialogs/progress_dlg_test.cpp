#include "common/dialogs/progress_dlg.h"

#include <gmock/gmock.h>

#include "platform/ui/application.h"
#include "support/driver.h"

namespace test {
namespace {

using testing::Contains;

TEST(Progress, ShowsStatusBarAndAPercentageThatWraps) {
    CProgressDlg progress;
    progress.Create();
    progress.SetStatus("排土工計算により図形を作成中...");
    const Window window = FindWindow("進捗状況");
    EXPECT_TRUE(window.Shows("図形を作成中"));

    struct {
        int lower, upper, position;
        const char* percent;
    } const cases[] = {{0, 1000, 370, "37%"}, {0, 1000, 1000, "100%"}, {0, 1000, 1500, "50%"},
                       {10, 20, 13, "30%"},   {0, 0, 1, "0%"},         {0, 100'000'000, 99'000'000, "99%"}};
    for (const auto& c : cases) {
        progress.SetRange(c.lower, c.upper);
        progress.SetPos(c.position);
        EXPECT_THAT(window.Texts(), Contains(c.percent));
    }

    progress.SetRange(0, 8);
    progress.SetPos(1);
    EXPECT_EQ(progress.SetStep(3), 1);
    EXPECT_EQ(progress.StepIt(), 1);
    EXPECT_EQ(window.Progress(), 4);
    EXPECT_THAT(window.Texts(), Contains("50%"));
}

TEST(Progress, CancelIsReportedOnceAndDoesNotCloseTheWindow) {
    CProgressDlg progress;
    progress.Create();
    Window window = FindWindow("進捗状況");
    window.Press(Key::Enter);
    EXPECT_FALSE(progress.CheckCancelButton());
    window.Click("ｷｬﾝｾﾙ");
    EXPECT_TRUE(progress.CheckCancelButton());
    EXPECT_FALSE(progress.CheckCancelButton());
    window.Press(Key::Escape);
    EXPECT_TRUE(progress.CheckCancelButton());
    EXPECT_TRUE(window.IsOpen());
}

TEST(Progress, TheOwnerIsDisabledMeanwhileAndThenAsItWas) {
    for (const bool enabled : {true, false}) {
        CWnd owner;
        owner.EnableWindow(enabled);
        {
            CProgressDlg progress;
            progress.Create(&owner);
            EXPECT_FALSE(owner.IsWindowEnabled());
            EXPECT_TRUE(FindWindow("進捗状況").IsEnabled("ｷｬﾝｾﾙ"));
        }
        EXPECT_EQ(owner.IsWindowEnabled(), enabled);
    }
}

TEST(Progress, TheHostHasOneWindowAtATime) {
    CWnd mainWindow;
    ui::SetMainWindow(&mainWindow);
    EXPECT_FALSE(CProgressDlg::AddPos(1) || CProgressDlg::Canceled());

    CProgressDlg::Show(8);
    EXPECT_FALSE(mainWindow.IsWindowEnabled());
    EXPECT_FALSE(CProgressDlg::AddPos(1));
    CProgressDlg::Show(1000);
    FindWindow("進捗状況").Click("ｷｬﾝｾﾙ");
    EXPECT_TRUE(CProgressDlg::AddPos(2));
    EXPECT_EQ(FindWindow("進捗状況").Progress(), 375);
    CProgressDlg::Close();
    EXPECT_TRUE(mainWindow.IsWindowEnabled());
    EXPECT_FALSE(IsWindowOpen("進捗状況"));

    CProgressDlg::Show(0);
    CProgressDlg::AddPos(1);
    EXPECT_THAT(FindWindow("進捗状況").Texts(), Contains("0%"));
    CProgressDlg::Close();
}

}  // namespace
}  // namespace test
