// The example slope under rain: every condition page of the seepage study filled as a user does, kept by the document.

#include <gmock/gmock.h>

#include "platform/input/model/condition_list.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "support/journey.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr auto kKind = CountermeasureKind::Seepage;
constexpr const char* kTitle = "降雨時の検討";

class RainSlopeJourney : public ::testing::Test {
protected:
    Window OpenStudy() {
        host.Open(kKind, "降雨時");
        return FindWindow(kTitle);
    }
    // Looked up at each call and not held, so the checks after SaveAndReopen read the state the
    // hub has then, not the one filled before.
    CZepseSettings& Set() { return host.Hub().StateOf<CSeepageKindData>(kKind).data.driver.set; }
    // The index counts strata from 0 while the sheet counts rows from 1: SoilOf(1) is the soil
    // typed in row 2.
    const CSeepageProp& SoilOf(int index) { return host.Conditions().GetStratumProp(index).seepage; }

    Journey host{"rain_slope"};
};

TEST_F(RainSlopeJourney, TheOpenStudyDrawsItsItemsOverTheStrataOfTheCase) {
    // Closed, the view shows the case with its strata in their colours; open, the study keeps them under its items.
    std::vector<int> closed;
    const ui::Image bare = host.PaintView();
    for (int i = 0; i < 2; ++i) {
        closed.push_back(bare.CountPixels(host.Conditions().GetStratumProp(i).color));
    }
    Window dialog = OpenStudy();
    const ui::Image open = host.PaintView("seepage_rain_slope_strata");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // A stratum must be well visible in the closed view first, or half of its count would be
        // too weak a bound for the open one.
        ASSERT_GT(closed[static_cast<size_t>(i)], 1000);
        // The items of the study may cover part of a stratum, so half of its pixels is enough.
        // Strata painted over or left out would fall below that.
        EXPECT_GT(open.CountPixels(host.Conditions().GetStratumProp(i).color), closed[static_cast<size_t>(i)] / 2);
    }
    dialog.Click("閉じる");
}

TEST_F(RainSlopeJourney, EveryPageFilledComesBackAfterSavingAndReopening) {
    Window dialog = OpenStudy();
    ASSERT_EQ(dialog.TabCaptions().size(), 7u);
    // The section file gives both soils their constants; the user changes the loam's ky.
    SheetDriver soils(dialog, "地層名");
    EXPECT_EQ(soils.Text(4, 1), "1.230e-05");
    // The sheet driver takes the column first and then the row, both from 1.
    soils.Type(5, 2, "3.0e-6");

    dialog.SelectTab("メッシュ");
    // The answer to the note is registered before the click that opens it.
    ExpectDialog("追加点・部分メッシュについて", [](Window& note) { note.Close(); });
    dialog.Click("解説");
    // Two boxes share this caption. Index 1 sends the clicks to the mesh regions, where two clicks
    // give the two corners of one row; index 0 further down sends them to the added points.
    dialog.SetChecked(Caption("マウス入力", 1));
    host.Hub().SetShapeMousePoint({10.0, 5.0});
    host.Hub().SetShapeMousePoint({20.0, 11.0});
    SheetDriver(dialog, "大きさ1(m)").Type(5, 1, "0.5");
    dialog.SetChecked(Caption("マウス入力", 0));
    host.Hub().SetShapeMousePoint({25.0, 15.0});

    dialog.SelectTab("浸透･浸出面");
    // The mode comes before the click, since clicks leave no range while the whole surface is
    // chosen. It is kept as faceMode 1.
    dialog.Click("浸透・浸出しない領域を設定する");
    dialog.SetChecked("マウス入力 (色付きセル)");
    // The ground runs from (15, 12) to (30, 20): (20, 16) lands on it at its nearest point.
    host.Hub().SetShapeMousePoint({20.0, 16.0});

    dialog.SelectTab("降雨");
    ExpectFileDialog(ExamplePath("rain_slope_rain.csv"));
    dialog.Click("データ読込");
    EXPECT_EQ(dialog.Text("波形名称"), "豪雨(24時間)");
    EXPECT_EQ(SheetDriver(dialog, "降雨量\n(mm/h)").Text(2, 6), "50.0");

    dialog.SelectTab("排水層");
    dialog.Click("追加");
    dialog.SetChecked("マウス入力");
    host.Hub().SetShapeMousePoint({35.0, 10.5});
    host.Hub().SetShapeMousePoint({48.0, 11.5});
    SheetDriver(dialog, "排水層の\n厚み(m)").Type(5, 1, "1");
    // The sheet is found by its Ss heading, but column 1 holds kx, which is what the last check
    // after reopening reads.
    SheetDriver(dialog, "比貯留係数\nSs(1/m)").Type(1, 1, "1e-3");
    host.PaintView("seepage_rain_slope_conditions");
    dialog.Click("閉じる");

    // The study is closed by now, so what follows can only come from what the document kept.
    host.SaveAndReopen();
    EXPECT_DOUBLE_EQ(SoilOf(1).ky, 3.0e-6);
    ASSERT_EQ(Set().meshRegions.size(), 1u);
    EXPECT_EQ(Set().meshRegions[0].x2, 20.0);
    EXPECT_EQ(Set().meshRegions[0].size1, 0.5);
    ASSERT_EQ(Set().addedPoints.size(), 1u);
    EXPECT_EQ(Set().addedPoints[0].y, 15.0);
    EXPECT_EQ(Set().faceMode, 1);
    ASSERT_EQ(Set().noInfiltration.size(), 1u);
    // Share of the ground segment at the foot of the perpendicular: (5, 4) from its start,
    // projected on (15, 8), gives 107 / 289 = 0.370. The point is then about (20.554, 14.962).
    const double t = (5.0 * 15 + 4.0 * 8) / (15.0 * 15 + 8 * 8);
    EXPECT_NEAR(Set().noInfiltration[0].x1, 15 + 15 * t, 1e-9);
    EXPECT_NEAR(Set().noInfiltration[0].y1, 12 + 8 * t, 1e-9);
    EXPECT_EQ(Set().waveName, "豪雨(24時間)");
    // Row 6 of the sheet is rain[5], so the 50.0 seen on the page after loading must be the amount
    // kept here.
    ASSERT_EQ(Set().rain.size(), 12u);
    EXPECT_EQ(Set().rain[5].time, 12.0);
    EXPECT_EQ(Set().rain[5].amount, 50.0);
    ASSERT_EQ(Set().drains.size(), 1u);
    EXPECT_EQ(Set().drains[0].prop.layerName, "排水層1");
    EXPECT_EQ(Set().drains[0].corner2.x, 48.0);
    EXPECT_EQ(Set().drains[0].thickness, 1.0);
    EXPECT_DOUBLE_EQ(Set().drains[0].prop.seepage.kx, 1e-3);

    // The pages show it all again.
    Window again = OpenStudy();
    EXPECT_EQ(SheetDriver(again, "地層名").Text(5, 2), "3.000e-06");
    again.SelectTab("降雨");
    EXPECT_EQ(again.Text("波形名称"), "豪雨(24時間)");
    EXPECT_EQ(SheetDriver(again, "降雨量\n(mm/h)").Text(1, 12), "24.0");
    again.SelectTab("排水層");
    EXPECT_EQ(again.Text("排水層"), "排水層1");
    EXPECT_EQ(SheetDriver(again, "排水層の\n厚み(m)").Text(1, 1), "35.000");
    again.Click("閉じる");
}

}  // namespace
}  // namespace test
