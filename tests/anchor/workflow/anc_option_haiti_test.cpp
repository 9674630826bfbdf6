#include <cmath>

#include <gmock/gmock.h>

#include "anchor/workflow/anc_option_haiti_dlg.h"
#include "common/hub_link.h"
#include "platform/ui/clipboard.h"
#include "workflow_fixture.h"

namespace test {
namespace {

// Columns of the range table and of the anchor table.
constexpr int kUpperX = 1;
constexpr int kLowerY = 4;
constexpr int kLengthCol = 5;
constexpr int kGroundCol = 6;
constexpr int kCountCol = 8;
constexpr int kFirstCol = 9;
constexpr int kSpacingCol = 10;
constexpr int kVerticalCol = 5;
constexpr int kXCol = 6;
constexpr int kSpacingACol = 12;
constexpr int kPhiCol = 16;
constexpr int kTanPhiCol = 17;

constexpr char kNote[] = "(※)マウス入力時 配置のり面 … [+Shift]節点選択 [+Ctrl]線上選択";

Window OpenPlacement(Journey& host, bool withAnchors) {
    Window panel = OpenPanel(host, withAnchors);
    panel.Click("アンカー配置");
    return FindWindow("アンカー配置");
}

TEST(AncOptionHaiti, TwoClicksEnterARangeAndPlacingLaysItsAnchorsInAllChecks) {
    Journey host;
    Window dialog = OpenPlacement(host, false);
    EXPECT_TRUE(dialog.IsChecked("マウス入力") && HubLink::IsMouseEnable());
    EXPECT_TRUE(dialog.Shows(kNote));
    SheetDriver ranges(dialog, "のり長\n(m)");
    ranges.Click(kUpperX, 1);
    host.Hub().SetShapeMousePoint({84, 126});
    EXPECT_EQ(ranges.Text(kUpperX, 1), "84.000");
    EXPECT_EQ(ranges.ActiveCell(), (ui::CellPos{3, 1}));
    host.Hub().SetShapeMousePoint({44, 112});
    EXPECT_EQ(ranges.ActiveCell(), (ui::CellPos{1, 1}));
    // A straight face from (84, 126) to (44, 112): √(40² + 14²) = 42.379 m.
    EXPECT_EQ(ranges.Text(kLowerY, 1), "112.000");
    EXPECT_EQ(ranges.Text(kLengthCol, 1), "42.379");

    ranges.Type(kCountCol, 1, "3");
    ranges.Type(kFirstCol, 1, "2");
    ranges.Type(kSpacingCol, 1, "3");
    dialog.Click("アンカー配置↓");
    ExpectDialog("一括入力", [](Window& batch) {
        SheetDriver row(batch, "自由長\nLf (m)");
        row.Type(2, 1, "8");
        row.Type(3, 1, "5");
        EXPECT_EQ(row.Text(4, 1), "13.00");
        row.Type(5, 1, "2");
        row.Type(6, 1, "30");
        batch.Click("一括入力");
    });
    dialog.Click("一括入力");
    SheetDriver anchors(dialog, "αH\n(°)");
    ASSERT_EQ(anchors.RowCount(), 3);
    // 2 m above the foot of a face that rises 14 m over 40 m: x = 44 + 2·40/14.
    EXPECT_EQ(anchors.Text(kXCol, 1), "49.714");
    EXPECT_EQ(anchors.Text(11, 1), "13.00");
    dialog.Click("OK");
    EXPECT_FALSE(HubLink::IsMouseEnable());
    for (int mode : {19, 20, 21}) {
        const std::vector<const CAnchor*> laid = Driver(host, mode).data.areas.AllAnchors();
        ASSERT_EQ(laid.size(), 3u) << mode;
        EXPECT_NEAR(laid[2]->head.y, 120.0, 1e-9) << mode;
        EXPECT_EQ(laid[2]->lengthBody, 5.0) << mode;
    }
}

TEST(AncOptionHaiti, AContinuousFaceFollowsTheGroundAndStartsAtItsHigherEnd) {
    Journey host;
    Window dialog = OpenPlacement(host, false);
    SheetDriver ranges(dialog, "のり長\n(m)");
    ranges.Type(3, 1, "44");
    ranges.Type(4, 1, "112");
    ranges.Type(1, 1, "84");
    ranges.Type(2, 1, "126.01");
    ranges.Type(kGroundCol, 1, "連続線");
    // The upper end goes onto the ground, and the face bends at (62, 119): √(22² + 7²) + √(18² + 7²) = 42.400 m.
    EXPECT_EQ(ranges.Text(2, 1), "126.000");
    EXPECT_EQ(ranges.Text(kLengthCol, 1), "42.400");
    EXPECT_EQ(Driver(host, 19).data.areas.GetAt(0)->slope.size(), 3u);
    ranges.Type(kGroundCol, 1, "単線");
    EXPECT_EQ(Driver(host, 19).data.areas.GetAt(0)->slope.size(), 2u);
    // Entered from the lower end, the face still begins at the higher one.
    EXPECT_EQ(Driver(host, 19).data.areas.GetAt(0)->slope.front().y, 126.0);
    dialog.Click("ｷｬﾝｾﾙ");
    EXPECT_FALSE(Driver(host, 19).data.areas.GetAt(0)->upper.IsValidPoint());
}

TEST(AncOptionHaiti, SpacingMovesTheDistanceAndAnEmptiedCellMovesNothing) {
    Journey host;
    Window dialog = OpenPlacement(host, true);
    SheetDriver anchors(dialog, "αH\n(°)");
    EXPECT_EQ(anchors.Text(kVerticalCol, 1), "-");
    anchors.Type(kVerticalCol, 1, "2");
    EXPECT_EQ(anchors.Text(kVerticalCol, 1), "-");
    anchors.Type(kVerticalCol, 2, "3.5");
    const std::vector<const CAnchor*> laid = Driver(host, 19).data.areas.AllAnchors();
    EXPECT_NEAR(laid[1]->offset, 5.5, 1e-9);
    EXPECT_NEAR(laid[1]->head.y, 117.5, 1e-9);

    const CDPoint before = laid[2]->head;
    anchors.Type(kXCol, 3, "");
    EXPECT_EQ(laid[2]->head, before);
    dialog.Click("OK");
    EXPECT_FALSE(Driver(host, 20).IsResultExistSomewhere());
    EXPECT_NEAR(Driver(host, 20).data.areas.AllAnchors()[1]->offset, 5.5, 1e-9);
}

// Po = Td/a: a horizontal spacing of 0 or less is refused at its cell, once, and the anchor keeps its spacing.
TEST(AncOptionHaiti, RefusesAHorizontalSpacingOfZeroOrLessAtItsCell) {
    Journey host;
    Window dialog = OpenPlacement(host, true);
    SheetDriver anchors(dialog, "αH\n(°)");
    const CAnchor& first = *Driver(host, 19).data.areas.AllAnchors()[0];
    const double kept = first.a;
    ASSERT_GT(kept, 0.0);
    for (const char* entry : {"-2.5", "0"}) {
        SCOPED_TRACE(entry);
        ExpectMessage("0.01 から ");
        anchors.Type(kSpacingACol, 1, entry);
        EXPECT_EQ(first.a, kept);
    }
    anchors.Type(kSpacingACol, 1, "1.5");
    EXPECT_EQ(first.a, 1.5);
    dialog.Click("ｷｬﾝｾﾙ");
}

TEST(AncOptionHaiti, FrictionFollowsItsTangentAndIsLockedWithoutTightening) {
    Journey host;
    Window panel = OpenPanel(host);
    Driver(host, 19).data.frictionFromSlip = 0;
    panel.Click("アンカー配置");
    Window dialog = FindWindow("アンカー配置");
    SheetDriver anchors(dialog, "αH\n(°)");
    anchors.Type(kPhiCol, 1, "30");
    // tan 30° = 0.577350.
    EXPECT_EQ(anchors.Text(kTanPhiCol, 1), "0.577350");
    anchors.Type(kPhiCol, 1, "");
    EXPECT_EQ(anchors.Text(kTanPhiCol, 1), "");
    dialog.Click("ｷｬﾝｾﾙ");

    Driver(host, 19).data.effect = 0;
    panel.Click("アンカー配置");
    dialog = FindWindow("アンカー配置");
    EXPECT_FALSE(dialog.IsEnabled("すべり面から取得"));
    anchors = SheetDriver(dialog, "αH\n(°)");
    EXPECT_TRUE(anchors.IsLocked(kPhiCol, 1));
    dialog.Click({"データをクリップボードにコピー", 1});
    EXPECT_THAT(GetClipboardText(), testing::EndsWith("-\t-\n"));
    dialog.Click("ｷｬﾝｾﾙ");
}

TEST(AncOptionHaiti, AddAndDeleteAnchorsAndTheirMessages) {
    Journey host;
    Window dialog = OpenPlacement(host, false);
    ExpectMessage("この操作は、あらかじめアンカーが配置されている必要があります。");
    dialog.Click("追加");
    dialog.Click("ｷｬﾝｾﾙ");

    Window panel = FindWindow(kPanel);
    LayAnchors(Driver(host, 19).data);
    panel.Click("アンカー配置");
    dialog = FindWindow("アンカー配置");
    SheetDriver anchors(dialog, "αH\n(°)");
    anchors.Click(4, 2);
    dialog.Click("追加");
    EXPECT_EQ(anchors.RowCount(), 4);
    EXPECT_EQ(Driver(host, 19).data.areas.GetAt(0)->count, 4);
    anchors.Click(4, 1);
    dialog.Click({"削除", 1});
    EXPECT_EQ(anchors.RowCount(), 3);
    dialog.Click("OK");
    EXPECT_EQ(Driver(host, 21).data.areas.AllAnchors().size(), 3u);
}

TEST(AncOptionHaiti, TheNoteOnTheHorizontalAngleOpensAndCloses) {
    Journey host;
    Window dialog = OpenPlacement(host, true);
    ExpectDialog("アンカー水平角について", [](Window& note) { note.Click("閉じる"); });
    dialog.Click("?");
    VerifyExpectations();
    dialog.Click("ｷｬﾝｾﾙ");
}

TEST(AncOptionHaiti, AnUnchangedOkClearsNoResult) {
    Journey host;
    Window panel = OpenPanel(host);
    ASSERT_TRUE(Driver(host, 19).CalcFsFix());
    panel.Click("アンカー配置");
    Window dialog = FindWindow("アンカー配置");
    host.messages.clear();
    dialog.Click("OK");
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_THAT(host.messages, testing::Not(testing::Contains(35u)));
}

}  // namespace
}  // namespace test
