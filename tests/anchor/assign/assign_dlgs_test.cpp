/*
 * Drives the two dialogs that assign rows, one at the anchor positions and one at an equal pitch,
 * through their visible labels. Each test queues the user's actions with ExpectDialog before
 * DoModal runs them, then reads the choice and the fields from the dialog object. The same object
 * is opened several times, so later steps also start from what earlier ones left.
 */
#include "anchor/assign/assign_dlgs.h"

#include <gmock/gmock.h>

#include "platform/input/shapes/shape.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

TEST(AssignAtAnchors, ShowsHeadsBesideTheirExcavationPointsAndAssignsTwoRowsUnlessTold) {
    const CShape heads({{41.9, 19.5}, {41.7, 18.5}, {41.5, 17.5}});
    // The third head has no cut beside it, so row 3 must show its last two cells empty.
    const CShape cuts({{41.8, 19.0}, {41.6, 18.0}});  // one fewer than there are heads
    CAnchorPosDainyuDlg dialog(nullptr);
    dialog.SetData(&heads, &cuts);
    ExpectDialog("アンカー位置で代入", [](Window& window) {
        const SheetDriver sheet(window, "アンカー配置座標 X (m)");
        EXPECT_EQ(sheet.RowCount(), 3);
        EXPECT_THAT(sheet.RowTexts(1), testing::ElementsAre("41.900", "19.500", "41.800", "19.000"));
        EXPECT_THAT(sheet.RowTexts(3), testing::ElementsAre("41.500", "17.500", "", ""));
        EXPECT_EQ(sheet.ForeColor("切り下げ丸め配置座標 Y (m)", 1), RGB(0, 0, 255));
        EXPECT_TRUE(window.IsChecked("2行代入 (打設前後を設定)"));
        window.Click("代入");
    });
    // The queued actions have not run yet, so no choice exists before DoModal.
    EXPECT_EQ(dialog.GetChoice(), AssignRows::None);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), AssignRows::Two);

    ExpectDialog("アンカー位置で代入", [](Window& window) {
        window.Click("1行代入");
        window.Click("代入");
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.GetChoice(), AssignRows::One);
}

TEST(AssignAtPitch, ReturnsWhatWasTypedAndLeavesEverythingOnCancel) {
    CPitchDainyuDlg dialog(nullptr);
    dialog.startElevation = 20.0;
    ExpectDialog("等ピッチで代入", [](Window& window) {
        EXPECT_EQ(window.Text("照査開始標高"), "20.000");
        EXPECT_EQ(window.Text("掘削標高のピッチ"), "");
        EXPECT_TRUE(window.IsChecked("2行代入 (打設前後を設定)"));
        // Typed and then cancelled: the pitch must still be not set afterwards and the choice -1,
        // which keeps a cancel apart from the row counts 1 and 2.
        window.Type("掘削標高のピッチ", 1.5);
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetChoice(), -1);
    EXPECT_FALSE(isvalids(dialog.pitch));

    // An empty pitch comes back not set, for the caller to refuse.
    ExpectDialog("等ピッチで代入", [](Window& window) { window.Click("代入"); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), 2);
    EXPECT_FALSE(isvalids(dialog.pitch));
    // The start elevation was not touched in this round, so the 20.0 set before the first opening
    // must come back from the field unchanged.
    EXPECT_EQ(dialog.startElevation, 20.0);

    ExpectDialog("等ピッチで代入", [](Window& window) {
        window.Type("照査開始標高", 18.25);
        window.Type("掘削標高のピッチ", 1.5);
        // Two rows are preselected, so one row has to be clicked to get the choice 1.
        window.Click("1行代入");
        window.Click("代入");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), 1);
    EXPECT_EQ(dialog.pitch, 1.5);
    EXPECT_EQ(dialog.startElevation, 18.25);
}

}  // namespace
}  // namespace test
