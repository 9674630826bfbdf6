#include <gmock/gmock.h>

#include "anchor/workflow/anc_option_force_dlg.h"
#include "platform/ui/clipboard.h"
#include "workflow_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr int kModeCol = 13;
constexpr int kForceCol = 14;
constexpr int kOrderCol = 15;

std::vector<int> Orders(CAnchorDriver& driver) {
    std::vector<int> orders;
    for (const CAnchor* anchor : driver.data.areas.AllAnchors()) {
        orders.push_back(anchor->order);
    }
    return orders;
}

TEST(AncOptionForce, AnEnteredForceClearsOnlyItsOwnCheck) {
    Journey host;
    Window panel = OpenPanel(host);
    for (int mode : {19, 20}) {
        ASSERT_TRUE(Driver(host, mode).CalcFsFix());
    }
    panel.Click("アンカー力の設定");
    Window dialog = FindWindow("アンカー力");
    EXPECT_FALSE(dialog.IsShown("計画地形照査の条件をコピー"));
    SheetDriver sheet(dialog, "設定方法");
    EXPECT_EQ(sheet.RowCount(), 3);
    EXPECT_EQ(sheet.Text(kForceCol, 2), "200.00");
    sheet.Type(kForceCol, 2, "250");
    dialog.Click("OK");
    EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors()[1]->tDirect, 250.0);
    EXPECT_FALSE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_TRUE(Driver(host, 20).IsResultExistSomewhere());
}

// 使用 and 指定 of the placement show as the placement table has them, as check marks, which cannot be changed here.
TEST(AncOptionForce, ShowsUseAndTheHorizontalAngleSwitchAsCheckMarks) {
    Journey host;
    Window panel = OpenPanel(host);
    Driver(host, 19).data.areas.GetAt(0)->anchors[1].alphaHOn = 1;
    panel.Click("アンカー力の設定");
    Window dialog = FindWindow("アンカー力");
    SheetDriver sheet(dialog, "設定方法");
    for (const char* heading : {"使\n用", "指\n定"}) {
        SCOPED_TRACE(heading);
        EXPECT_TRUE(sheet.IsCheck(heading, 1));
        EXPECT_TRUE(sheet.IsLocked(heading, 1));
    }
    EXPECT_EQ(sheet.Text("使\n用", 1), "1");
    EXPECT_EQ(sheet.Text("指\n定", 1), "0");
    EXPECT_EQ(sheet.Text("指\n定", 2), "1");
    sheet.Click("使\n用", 1);
    EXPECT_EQ(sheet.Text("使\n用", 1), "1");
    dialog.Click("ｷｬﾝｾﾙ");
}

TEST(AncOptionForce, AllowableForceWithoutTendonLocksTAndShowsTheNote) {
    Journey host;
    Window panel = OpenPanel(host);
    Driver(host, 19).data.designLoad = 0;
    panel.Click("アンカー力の設定");
    Window dialog = FindWindow("アンカー力");
    SheetDriver sheet(dialog, "設定方法");
    EXPECT_FALSE(dialog.IsShown("※ [テンドン・アンカー体]フローの設定を行ってください。"));
    sheet.Type(kModeCol, 1, "許容アンカー力");
    EXPECT_TRUE(sheet.IsLocked(kForceCol, 1));
    EXPECT_EQ(sheet.ForeColor(kForceCol, 1), sheet.BackColor(kForceCol, 1));
    EXPECT_TRUE(dialog.IsShown("※ [テンドン・アンカー体]フローの設定を行ってください。"));
    dialog.Click("ｷｬﾝｾﾙ");
    EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors()[0]->forceMode, 0);
}

TEST(AncOptionForceOrder, NumberingFromTheBottomMakesTheLowestFirstAndClearsOnlyThatCheck) {
    Journey host;
    Window panel = OpenPanel(host);
    for (CAnchor& anchor : Driver(host, 20).data.areas.GetAt(0)->anchors) {
        anchor.order = -1;
    }
    Driver(host, 19).data.areas.GetAt(0)->anchors[0].tDirect = 150.0;
    ASSERT_TRUE(Driver(host, 19).CalcFsFix());
    panel.Click("アンカー力/\n打設順番");
    Window dialog = FindWindow("アンカー力");
    dialog.Click("計画地形照査の条件をコピー");
    dialog.Click("上段から下段へ");
    // The anchors of the range stand 2, 5 and 8 m above its foot.
    EXPECT_THAT(Orders(Driver(host, 20)), ElementsAre(3, 2, 1));
    dialog.Click("下段から上段へ");
    SheetDriver sheet(dialog, "設定方法");
    EXPECT_EQ(sheet.Text(kOrderCol, 1), "1");
    dialog.Click("OK");
    EXPECT_THAT(Orders(Driver(host, 20)), ElementsAre(1, 2, 3));
    EXPECT_EQ(Driver(host, 20).data.areas.AllAnchors()[0]->tDirect, 150.0);
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());
}

TEST(AncOptionForceOrder, TypedOrdersExchangeAndTheClipboardHasThem) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("アンカー力/\n打設順番");
    Window dialog = FindWindow("アンカー力");
    SheetDriver sheet(dialog, "設定方法");
    sheet.Type(kOrderCol, 1, "3");
    EXPECT_THAT(Orders(Driver(host, 20)), ElementsAre(3, 2, 1));
    EXPECT_EQ(sheet.Text(kOrderCol, 3), "1");
    sheet.Type(kOrderCol, 2, "7");
    EXPECT_EQ(sheet.Text(kOrderCol, 2), "2");
    dialog.Click("データをクリップボードにコピー");
    const std::string text = GetClipboardText();
    EXPECT_THAT(text, testing::StartsWith("No. \t 使用 \t のり面範囲"));
    EXPECT_THAT(text, testing::HasSubstr("アンカー力T(kN/本) \t 打設順番 \n"));
    // The first anchor stands 2 m above the foot (44, 112) of a face that rises 7 m over 18 m: x = 44 + 2·18/7; its
    // length is Lf 20 m + La 5 m.
    EXPECT_THAT(text, testing::HasSubstr("\n1\t○\t範囲 1\t下端\t2.000\t-\t49.143\t114.000\t25.000\t2.000\t30.000\t\t\t"
                                         "直接入力\t200.000\t3\n"));
    // Emptied with the Delete key, orders are gone; emptied by typing, the old number comes back.
    sheet.Select({kOrderCol, 1, kOrderCol, 2});
    sheet.Press(ui::Key::Delete);
    EXPECT_THAT(Orders(Driver(host, 20)), ElementsAre(-1, -1, 1));
    sheet.Type(kOrderCol, 3, "");
    EXPECT_EQ(sheet.Text(kOrderCol, 3), "1");
    dialog.Click("ｷｬﾝｾﾙ");
    EXPECT_THAT(Orders(Driver(host, 20)), ElementsAre(1, 2, 3));
}

TEST(AncOptionForce, BatchInputSetsEveryRowFromTheTemplate) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("アンカー力の設定");
    Window dialog = FindWindow("アンカー力");
    ExpectDialog("一括入力", [](Window& batch) {
        SheetDriver row(batch, "アンカー力\n設定方法");
        row.Type(2, 1, "180");
        batch.Click("一括入力");
    });
    dialog.Click("一括入力");
    for (const CAnchor* anchor : Driver(host, 19).data.areas.AllAnchors()) {
        EXPECT_EQ(anchor->tDirect, 200.0) << "no mode chosen: T is not applied";
    }
    ExpectDialog("一括入力", [](Window& batch) {
        SheetDriver row(batch, "アンカー力\n設定方法");
        EXPECT_EQ(row.Text(2, 1), "180.00");
        row.Type(1, 1, "直接入力");
        batch.Click("一括入力");
    });
    dialog.Click("一括入力");
    for (const CAnchor* anchor : Driver(host, 19).data.areas.AllAnchors()) {
        EXPECT_EQ(anchor->tDirect, 180.0);
    }
    dialog.Click("OK");

    // The last batch values belong to the check's input: they come back after saving and reopening.
    panel.Click("閉じる");
    host.SaveAndReopen();
    EXPECT_EQ(Driver(host, 19).data.batchTemplate.forceMode, 0);
    Window reopened = OpenPanel(host, false);
    reopened.Click("アンカー力の設定");
    Window again = FindWindow("アンカー力");
    ExpectDialog("一括入力", [](Window& batch) {
        EXPECT_EQ(SheetDriver(batch, "アンカー力\n設定方法").Text(2, 1), "180.00");
        batch.Click("ｷｬﾝｾﾙ");
    });
    again.Click("一括入力");
    again.Click("ｷｬﾝｾﾙ");
    reopened.Click("閉じる");
}

}  // namespace
}  // namespace test
