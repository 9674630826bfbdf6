// The seepage study through the hub, as a user works its condition pages.

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/controls/field.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/file_limit.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using ::testing::ElementsAre;

constexpr auto kKind = CountermeasureKind::Seepage;
constexpr const char* kTitle = "降雨時の検討";

// The journey starts from a saved example and opens the study from the hub. Kept() and SoilOf()
// look the state up anew at each call, so a test can read through them again after SaveAndReopen;
// a reference taken before that must not be used afterwards.
class ZepDialogJourney : public ::testing::Test {
protected:
    Window OpenStudy() {
        host.Open(kKind, "現況");
        return FindWindow(kTitle);
    }
    CSeepageKindData& Kept() { return host.Hub().StateOf<CSeepageKindData>(kKind).data; }
    const CSeepageProp& SoilOf(int index) { return host.Conditions().GetStratumProp(index).seepage; }

    Journey host{"landslide"};
};

TEST_F(ZepDialogJourney, TheMethodChoosesSevenOrFiveTabsAndTheLastOfFiveIsTheCalculation) {
    Window dialog = OpenStudy();
    EXPECT_THAT(dialog.TabCaptions(),
                ElementsAre("土質定数", "不飽和浸透特性", "メッシュ", "浸透･浸出面", "降雨", "排水層", "計算"));
    // The print button shows only while the calculation tab is current, so it is checked here and
    // again after that tab is selected.
    EXPECT_FALSE(dialog.IsShown("計算結果印刷"));
    dialog.Click("定常流解析");
    EXPECT_THAT(dialog.TabCaptions(), ElementsAre("土質定数", "不飽和浸透特性", "メッシュ", "浸透･浸出面", "計算"));
    EXPECT_TRUE(Kept().driver.IsTeijouKeisan());
    dialog.SelectTab("計算");
    EXPECT_EQ(dialog.CurrentTab(), "計算");
    EXPECT_TRUE(dialog.IsShown("計算結果印刷"));
    dialog.SelectTab("土質定数");
    dialog.Click("非定常流解析");
    EXPECT_EQ(dialog.TabCaptions().size(), 7u);
    // Escape does not close the modeless dialog; "閉じる" does.
    dialog.Press(Key::Escape);
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen(kTitle));
}

TEST_F(ZepDialogJourney, TheSoilConstantsGoToTheStrataAndComeBackAfterSaving) {
    Window dialog = OpenStudy();
    SheetDriver soils(dialog, "地層名");
    ASSERT_EQ(soils.RowCount(), 3);
    // Cells are addressed by column, then row: columns 4, 5 and 6 hold kx, ky and Ss, and row 1 is
    // stratum 0.
    soils.Type(4, 1, "1.5e-5");
    soils.Type(5, 1, "2.0e-5");
    soils.Type(6, 1, "1e-4");
    EXPECT_DOUBLE_EQ(SoilOf(0).kx, 1.5e-5);
    EXPECT_DOUBLE_EQ(SoilOf(0).ky, 2.0e-5);
    EXPECT_DOUBLE_EQ(SoilOf(0).ss, 1e-4);
    // The cell shows three decimals with an exponent, whatever form was typed.
    EXPECT_EQ(soils.Text(4, 1), "1.500e-05");
    // "参考値" opens with the row's values and "代入" takes the three values over.
    soils.Click(4, 2);
    ExpectDialog("参考資料", [](Window& reference) {
        // The constants of this row are empty and reach the dialog as 0, which it splits into a
        // mantissa of 1 and a power of 0. The field therefore reads 1 and not 0.
        EXPECT_NEAR(reference.Number("透水係数 kx"), 1.0, 1e-12);
        reference.Type("透水係数 kx", 3.2);
        reference.Choose("透水係数 kx", "×10-6");
        reference.Click("代入");
    });
    dialog.Click("参考値");
    EXPECT_DOUBLE_EQ(SoilOf(1).kx, 3.2e-6);
    // ky was not touched in the dialog, but taking over writes all three values, so the empty
    // constant becomes 1.0.
    EXPECT_DOUBLE_EQ(SoilOf(1).ky, 1.0);
    ExpectDialog("解説 (解析方法)", [](Window& note) { note.Close(); });
    dialog.Click("解説");
    // The method is changed just before closing so that the reopened document can show that this
    // choice is saved along with the constants.
    dialog.Click("定常流解析");
    dialog.Click("閉じる");

    host.SaveAndReopen();
    EXPECT_DOUBLE_EQ(SoilOf(0).kx, 1.5e-5);
    EXPECT_DOUBLE_EQ(SoilOf(1).kx, 3.2e-6);
    EXPECT_TRUE(Kept().driver.IsTeijouKeisan());
    Window again = OpenStudy();
    EXPECT_TRUE(again.IsChecked("定常流解析"));
    EXPECT_EQ(SheetDriver(again, "地層名").Text(4, 1), "1.500e-05");
}

TEST_F(ZepDialogJourney, ARunWithoutSoilConstantsIsRefusedInABoxBeforeAnythingRuns) {
    Window dialog = OpenStudy();
    SheetDriver(dialog, "地層名").Type(4, 1, "");
    dialog.SelectTab("計算");
    // The box opens inside the click that follows, so its answer has to be registered beforehand.
    ExpectMessage("土質定数、不飽和浸透特性に誤りがあります。");
    dialog.Click("メッシュ生成");
    // The refusal is also written to the text box of the page, where it can still be read after
    // the message has gone.
    EXPECT_THAT(dialog.Find<ui::TextBox>().GetValue(),
                testing::HasSubstr("土質定数、不飽和浸透特性に誤りがあります。"));
    EXPECT_TRUE(Kept().driver.meshNodes.empty());
    dialog.Click("閉じる");
}

TEST_F(ZepDialogJourney, LeavingAChangedPageWithResultsAsksAndCancelPutsItBack) {
    // A bare record is enough to make the driver count as having results. It is added before the
    // study opens, so the page finds it there from the start.
    Kept().driver.results.push_back({.time = 1.0});
    Window dialog = OpenStudy();
    SheetDriver soils(dialog, "地層名");
    soils.Type(4, 1, "1e-5");
    ExpectMessage("計算条件が変更されています。計算結果をクリアしますか？\n(キャンセル時は入力前の状態に戻ります)",
                  IDCANCEL);
    dialog.SelectTab("メッシュ");
    EXPECT_EQ(dialog.CurrentTab(), "土質定数");
    // The constant was empty before the edit, so putting it back means unset and not 0. The stored
    // value and the cell are checked separately, since either could keep the typed number.
    EXPECT_FALSE(isvalids(SoilOf(0).kx));
    EXPECT_EQ(soils.Text(4, 1), "");
    EXPECT_TRUE(Kept().driver.IsResultExist());

    // The same edit is repeated after the cancel, so this time the question is accepted, the
    // results go and the page changes.
    soils.Type(4, 1, "1e-5");
    ExpectMessage("計算条件が変更されています。計算結果をクリアしますか？\n(キャンセル時は入力前の状態に戻ります)");
    dialog.SelectTab("メッシュ");
    EXPECT_EQ(dialog.CurrentTab(), "メッシュ");
    EXPECT_FALSE(Kept().driver.IsResultExist());
    // Without results nothing is asked.
    dialog.SelectTab("土質定数");
    soils.Type(4, 1, "2e-5");
    dialog.SelectTab("メッシュ");
    EXPECT_EQ(dialog.CurrentTab(), "メッシュ");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(ZepDialogJourney, ClicksFillRegionsAndPointsAndLandRangesOnTheGround) {
    Window dialog = OpenStudy();
    dialog.SelectTab("メッシュ");
    dialog.SetChecked(Caption("マウス入力", 1));
    // The switch is shared through HubLink and not held by the page. Leaving the page has to turn
    // it off, or later clicks in the view would still go to the mesh table.
    EXPECT_TRUE(HubLink::IsMouseEnable());
    host.Hub().SetShapeMousePoint({40.0, 95.0});
    host.Hub().SetShapeMousePoint({60.0, 105.0});
    // Two clicks make one region: the first point gives x1 and y1, the second x2 and y2.
    ASSERT_EQ(Kept().driver.set.meshRegions.size(), 1u);
    const CZepseMeshRegion& region = Kept().driver.set.meshRegions[0];
    EXPECT_EQ(region.x1, 40.0);
    EXPECT_EQ(region.y2, 105.0);
    EXPECT_EQ(Kept().marks.meshRegion, 1);

    dialog.SelectTab("浸透･浸出面");
    EXPECT_FALSE(HubLink::IsMouseEnable());
    dialog.Click("浸透・浸出しない領域を設定する");
    // Leaving with both lists empty is refused.
    ExpectMessage("不浸透面・不浸出面を設定するになっています\nどちらかの設定を必ず入力してください");
    dialog.SelectTab("メッシュ");
    EXPECT_EQ(dialog.CurrentTab(), "浸透･浸出面");
    // The check of the marked table says so.
    dialog.SetChecked("マウス入力 (色付きセル)");
    // The ground runs from (20, 100) to (30, 104): (25, 110) lands on it at its nearest point.
    host.Hub().SetShapeMousePoint({25.0, 110.0});
    ASSERT_EQ(Kept().driver.set.noInfiltration.size(), 1u);
    const CZepseRange& range = Kept().driver.set.noInfiltration[0];
    // Perpendicular foot on the ground line, as a share of its length: (5 × 10 + 10 × 4) / 116 =
    // 0.776, which puts the point at about (27.76, 103.10).
    const double t = ((25.0 - 20.0) * 10 + (110.0 - 100.0) * 4) / (10.0 * 10 + 4 * 4);
    EXPECT_NEAR(range.x1, 20 + 10 * t, 1e-9);
    EXPECT_NEAR(range.y1, 100 + 4 * t, 1e-9);
    // One filled list of the two is enough, so the page that refused to be left before now lets
    // go.
    dialog.SelectTab("メッシュ");
    EXPECT_EQ(dialog.CurrentTab(), "メッシュ");
    dialog.Click("閉じる");

    host.SaveAndReopen();
    EXPECT_EQ(Kept().driver.set.meshRegions.size(), 1u);
    EXPECT_EQ(Kept().driver.set.faceMode, 1);
    EXPECT_EQ(Kept().driver.set.noInfiltration.size(), 1u);
}

TEST_F(ZepDialogJourney, ARainFileThatCannotBeWrittenOrReadSaysWhyAndTheOldFileStays) {
    const CString path = JoinPath(GetAppPathFolder(), "rain.csv");
    const CString folder = JoinPath(GetAppPathFolder(), "folder.csv");
    ReplaceFile(path, "old\r\n");
    std::filesystem::create_directories(folder);
    Window dialog = OpenStudy();
    dialog.SelectTab("降雨");
    SheetDriver rain(dialog, "降雨量\n(mm/h)");
    rain.Type(1, 1, "2");
    rain.Type(2, 1, "10");
    // Registers the answers to the confirmation and the file dialog before the click, because both
    // open while the click is being handled. A caller that expects a failure registers that
    // message before calling.
    const auto save = [&dialog](const CString& to) {
        ExpectMessage("降雨データを登録してもよろしいですか？");
        ExpectFileDialog(to);
        dialog.Click("データ登録");
    };
    {
        // The limit holds only inside this block. The later save to the same path has to succeed,
        // so the object must be gone by then.
        const FileSizeLimit full(4);
        ExpectMessage("Can't Save Data.");
        save(path);
    }
    // The old bytes are compared in full, so a file emptied or partly overwritten by the failed
    // save would be noticed.
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");
    ExpectMessage("Can't Save Data.");
    save(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The expected text is only a part of what was shown: the last message differs from the bare
    // sentence because it carries the reason as well.
    EXPECT_NE(Messages().back().text, "Can't Save Data.") << "the message says why";
    save(path);
    // No name was entered, so the first line holds the substitute name. Each number is padded to
    // seven characters and lines end in CR LF.
    EXPECT_EQ(ReadFileBytes(path), "(NoName)\r\n    2.0,   10.0\r\n");

    ExpectFileDialog(folder);
    ExpectMessage("Can't Load Data.");
    dialog.Click("データ読込");
    EXPECT_EQ(Kept().driver.set.rain.size(), 1u) << "a failed read changes nothing";
    dialog.Click("閉じる");
}

TEST_F(ZepDialogJourney, RainRowsAreCheckedOnLeavingAndKept) {
    Window dialog = OpenStudy();
    dialog.SelectTab("降雨");
    SheetDriver rain(dialog, "降雨量\n(mm/h)");
    rain.Type(1, 1, "2");
    rain.Type(2, 1, "10");
    // The same time as in row 1: times must rise strictly, so an equal one is refused, and the
    // message names the second row.
    rain.Type(1, 2, "2");
    rain.Type(2, 2, "5");
    ExpectMessage("降雨時間は必ず進ませるようにしてください。(2行目)");
    dialog.SelectTab("排水層");
    EXPECT_EQ(dialog.CurrentTab(), "降雨");
    rain.Type(1, 2, "4");
    dialog.SelectTab("排水層");
    EXPECT_EQ(dialog.CurrentTab(), "排水層");
    ASSERT_EQ(Kept().driver.set.rain.size(), 2u);
    EXPECT_EQ(Kept().driver.set.rain[1].time, 4.0);
    dialog.SelectTab("降雨");
    ExpectDialog("グラフ描画設定", [](Window& graph) {
        graph.Click("最大値とピッチ設定");
        graph.Click("OK");
    });
    dialog.Click("ｸﾞﾗﾌ設定");
    // Mode 1 means that the chart takes its maximum and pitch from the settings instead of fitting
    // them to the rain.
    EXPECT_EQ(Kept().drawSet.rainMode, 1);
    dialog.SavePicture("seepage_rain");
    dialog.Click("閉じる");
    host.SaveAndReopen();
    EXPECT_EQ(Kept().driver.set.rain.size(), 2u);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(ZepDialogJourney, DrainageLayersAreAddedColouredClickedSwitchedOffAndKept) {
    Window dialog = OpenStudy();
    dialog.SelectTab("排水層");
    SheetDriver layer(dialog, "排水層名");
    // The page has several sheets, and each driver finds its own by a heading. In this one,
    // columns 1 to 4 hold x and y of the two corners and column 5 the thickness.
    SheetDriver range(dialog, "排水層の\n厚み(m)");
    SheetDriver coefficients(dialog, "比貯留係数\nSs(1/m)");
    // Without a layer the sheets are locked and the use check is off.
    EXPECT_TRUE(range.IsLocked(1, 1));
    EXPECT_FALSE(dialog.IsEnabled("この排水層を使用する"));

    dialog.Click("追加");
    dialog.Click("追加");
    ASSERT_EQ(Kept().driver.set.drains.size(), 2u);
    // A newly added layer becomes the current one, so the edits that follow go to drains[1].
    EXPECT_EQ(dialog.Text("排水層"), "排水層2");
    EXPECT_TRUE(dialog.IsChecked("この排水層を使用する"));
    ExpectColorDialog(RGB(10, 20, 30));
    layer.Click(2, 1);
    EXPECT_EQ(layer.BackColor(2, 1), RGB(10, 20, 30));
    EXPECT_EQ(Kept().driver.set.drains[1].prop.color, RGB(10, 20, 30));

    // Two clicks in the view fill the first corner, then the second.
    dialog.SetChecked("マウス入力");
    range.Click(1, 1);
    host.Hub().SetShapeMousePoint({40.0, 95.0});
    host.Hub().SetShapeMousePoint({60.0, 101.5});
    // The reference is good only while no layer is added or removed, since either can move the
    // elements of the vector.
    const CHaisuiLayer& second = Kept().driver.set.drains[1];
    EXPECT_EQ(second.corner1.x, 40.0);
    EXPECT_EQ(second.corner1.y, 95.0);
    EXPECT_EQ(second.corner2.x, 60.0);
    EXPECT_EQ(second.corner2.y, 101.5);
    range.Type(5, 1, "0.5");
    coefficients.Type(1, 1, "1e-3");
    EXPECT_DOUBLE_EQ(Kept().driver.set.drains[1].prop.seepage.kx, 1e-3);

    // "参考値" opens with the layer's values, the empty ones as 0, and "代入" takes the three over.
    ExpectDialog("参考資料", [](Window& reference) {
        // Both fields read 1 for different reasons: kx of 1e-3 is split into 1 and a power of -3,
        // while the empty ky arrives as 0 and is shown as 1 with a power of 0. Only the value
        // taken over tells them apart.
        EXPECT_NEAR(reference.Number("透水係数 kx"), 1.0, 1e-12);
        EXPECT_NEAR(reference.Number("透水係数 ky"), 1.0, 1e-12);
        reference.Click("代入");
    });
    dialog.Click("参考値");
    EXPECT_DOUBLE_EQ(Kept().driver.set.drains[1].prop.seepage.ky, 1.0);

    // Switched off, the layer keeps its values, locked; on again they are unchanged.
    dialog.SetChecked("この排水層を使用する", false);
    EXPECT_TRUE(range.IsLocked(1, 1));
    EXPECT_FALSE(dialog.IsEnabled("マウス入力"));
    EXPECT_EQ(Kept().driver.set.drains[1].use, 0);
    dialog.SetChecked("この排水層を使用する", true);
    EXPECT_FALSE(range.IsLocked(1, 1));
    EXPECT_EQ(range.Text(3, 1), "60.000");

    // Deleting asks, then the layer before becomes current.
    ExpectMessage("「排水層2」を消去します。", IDCANCEL);
    dialog.Click("削除");
    EXPECT_EQ(Kept().driver.set.drains.size(), 2u);
    // With the first layer deleted there is none before it, so the remaining layer becomes
    // current. It also moves to index 0, where it is looked for after reopening.
    dialog.Choose("排水層", "排水層1");
    ExpectMessage("「排水層1」を消去します。");
    dialog.Click("削除");
    ASSERT_EQ(Kept().driver.set.drains.size(), 1u);
    EXPECT_EQ(dialog.Text("排水層"), "排水層2");
    dialog.SavePicture("seepage_drains");
    dialog.Click("閉じる");

    host.SaveAndReopen();
    ASSERT_EQ(Kept().driver.set.drains.size(), 1u);
    const CHaisuiLayer& kept = Kept().driver.set.drains[0];
    EXPECT_EQ(kept.prop.layerName, "排水層2");
    EXPECT_EQ(kept.prop.color, RGB(10, 20, 30));
    EXPECT_EQ(kept.corner2.y, 101.5);
    EXPECT_EQ(kept.thickness, 0.5);
    Window again = OpenStudy();
    again.SelectTab("排水層");
    EXPECT_EQ(SheetDriver(again, "排水層の\n厚み(m)").Text(5, 1), "0.500");
}

TEST_F(ZepDialogJourney, WithResultsARenamedLayerAsksNothingAndAChangedThicknessAsks) {
    CHaisuiLayer layer;
    layer.prop.layerName = "排水層1";
    // The layer is put straight into the kept data with its thickness unset, which is the state
    // that the cancel further down must bring back.
    Kept().driver.set.drains.push_back(layer);
    Kept().driver.results.push_back({.time = 1.0});
    Window dialog = OpenStudy();
    dialog.SelectTab("排水層");
    SheetDriver(dialog, "排水層名").Type(1, 1, "砕石層");
    EXPECT_EQ(dialog.Text("排水層"), "砕石層");
    // The name takes no part in the calculation, so the page is left without a question although
    // results exist.
    dialog.SelectTab("降雨");
    EXPECT_EQ(dialog.CurrentTab(), "降雨");

    dialog.SelectTab("排水層");
    SheetDriver(dialog, "排水層の\n厚み(m)").Type(5, 1, "0.3");
    ExpectMessage("計算条件が変更されています。計算結果をクリアしますか？\n(キャンセル時は入力前の状態に戻ります)",
                  IDCANCEL);
    dialog.SelectTab("降雨");
    EXPECT_EQ(dialog.CurrentTab(), "排水層");
    // As with the soil constants, cancelling restores an unset value and not 0, in the data and in
    // the cell alike, and the results stay.
    EXPECT_FALSE(isvalids(Kept().driver.set.drains[0].thickness));
    EXPECT_EQ(SheetDriver(dialog, "排水層の\n厚み(m)").Text(5, 1), "");
    EXPECT_TRUE(Kept().driver.IsResultExist());
    dialog.Click("閉じる");
}

}  // namespace
}  // namespace test
