// The seepage study through the hub, as a user works its condition pages.

#include <gmock/gmock.h>

#include "platform/input/model/condition_list.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using ::testing::ElementsAre;

constexpr auto kKind = CountermeasureKind::Seepage;
constexpr const char* kTitle = "降雨時の検討";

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
    soils.Type(4, 1, "1.5e-5");
    soils.Type(5, 1, "2.0e-5");
    soils.Type(6, 1, "1e-4");
    EXPECT_DOUBLE_EQ(SoilOf(0).kx, 1.5e-5);
    EXPECT_DOUBLE_EQ(SoilOf(0).ky, 2.0e-5);
    EXPECT_DOUBLE_EQ(SoilOf(0).ss, 1e-4);
    EXPECT_EQ(soils.Text(4, 1), "1.500e-05");
    // "参考値" opens with the row's values and "代入" takes the three values over.
    soils.Click(4, 2);
    ExpectDialog("参考資料", [](Window& reference) {
        EXPECT_NEAR(reference.Number("透水係数 kx"), 1.0, 1e-12);
        reference.Type("透水係数 kx", 3.2);
        reference.Choose("透水係数 kx", "×10-6");
        reference.Click("代入");
    });
    dialog.Click("参考値");
    EXPECT_DOUBLE_EQ(SoilOf(1).kx, 3.2e-6);
    EXPECT_DOUBLE_EQ(SoilOf(1).ky, 1.0);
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

TEST_F(ZepDialogJourney, LeavingAChangedPageWithResultsAsksAndCancelPutsItBack) {
    Kept().driver.results.push_back({.time = 1.0});
    Window dialog = OpenStudy();
    SheetDriver soils(dialog, "地層名");
    soils.Type(4, 1, "1e-5");
    ExpectMessage("計算条件が変更されています。計算結果をクリアしますか？\n(キャンセル時は入力前の状態に戻ります)",
                  IDCANCEL);
    dialog.SelectTab("メッシュ");
    EXPECT_EQ(dialog.CurrentTab(), "土質定数");
    EXPECT_FALSE(isvalids(SoilOf(0).kx));
    EXPECT_EQ(soils.Text(4, 1), "");
    EXPECT_TRUE(Kept().driver.IsResultExist());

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
