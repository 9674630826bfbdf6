// The mesh and face pages of the seepage study on the example slope: rows left empty, clicks in the view and the
// locked ranges of the whole-surface mode.

#include <gtest/gtest.h>

#include "seepage/dialog/seepage_kind_data.h"
#include "support/journey.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr auto kKind = CountermeasureKind::Seepage;

class ZepMeshFacesJourney : public ::testing::Test {
protected:
    Window OpenStudy(const char* tab) {
        host.Open(kKind, "降雨時");
        Window dialog = FindWindow("降雨時の検討");
        dialog.SelectTab(tab);
        return dialog;
    }
    CZepseSettings& Set() { return host.Hub().StateOf<CSeepageKindData>(kKind).data.driver.set; }
    void Click(double x, double y) { host.Hub().SetShapeMousePoint({x, y}); }

    Journey host{"rain_slope"};
};

TEST_F(ZepMeshFacesJourney, EmptyRowsBetweenRegionsStayAsRecordsOfNothingAndClicksFillTheCornerOfTheActiveCell) {
    Window dialog = OpenStudy("メッシュ");
    SheetDriver regions(dialog, "大きさ1(m)");
    for (int row = 1; row <= 3; ++row) {
        regions.Type("X1", row, std::to_string(row));
        regions.Type("大きさ1(m)", row, "0.5");
    }
    regions.Type("X1", 2, "");
    regions.Type("大きさ1(m)", 2, "");
    ASSERT_EQ(Set().meshRegions.size(), 3u);
    EXPECT_FALSE(isvalids(Set().meshRegions[1].x1));
    EXPECT_FALSE(isvalids(Set().meshRegions[1].size1));
    EXPECT_EQ(Set().meshRegions[2].x1, 3.0);
    regions.Type("X1", 3, "");
    regions.Type("大きさ1(m)", 3, "");
    EXPECT_EQ(Set().meshRegions.size(), 1u) << "the empty rows at the end go";

    // With both mouse inputs on, a click goes to the table focused last; on the second corner it goes back to the
    // first. The caption of the table marked for the mouse reads "(色付きセル)".
    dialog.SetChecked("マウス入力");
    EXPECT_TRUE(dialog.IsChecked(Caption("マウス入力 (色付きセル)")));
    dialog.SetChecked("マウス入力");
    regions.Click("Y2", 1);
    Click(40.0, 5.0);
    EXPECT_EQ(Set().meshRegions[0].x2, 40.0);
    EXPECT_EQ(Set().meshRegions[0].y2, 5.0);
    EXPECT_EQ(Set().meshRegions[0].x1, 1.0) << "the first corner stays";
    EXPECT_EQ(regions.ActiveCell().col, 1) << "back to the first corner of the same row";
    EXPECT_EQ(regions.ActiveCell().row, 1);
    EXPECT_TRUE(Set().addedPoints.empty()) << "the points were not the table focused last";
    dialog.Click("閉じる");
}

TEST_F(ZepMeshFacesJourney, AClickLandsOnTheGroundAndTheWholeSurfaceLocksTheRangesButKeepsThem) {
    Window dialog = OpenStudy("浸透･浸出面");
    SheetDriver ranges(dialog, "備考");
    dialog.Click("地表面全域を浸透面・浸出面とする");
    Click(20.0, 16.0);
    EXPECT_TRUE(Set().noInfiltration.empty()) << "a click is ignored with the whole surface";
    dialog.Click("浸透・浸出しない領域を設定する");
    dialog.SetChecked("マウス入力 (色付きセル)");
    // The ground runs from (15, 12) to (30, 20); the point of it nearest to (20, 16) is (21.25, 15.333).
    Click(20.0, 16.0);
    Click(40.0, 25.0);
    ASSERT_EQ(Set().noInfiltration.size(), 1u);
    const CZepseRange& range = Set().noInfiltration[0];
    EXPECT_NEAR(range.x1, 15.0 + 15.0 * (5.0 * 15.0 + 4.0 * 8.0) / (15.0 * 15.0 + 8.0 * 8.0), 1e-9);
    EXPECT_NEAR(range.y1, 12.0 + 8.0 * (5.0 * 15.0 + 4.0 * 8.0) / (15.0 * 15.0 + 8.0 * 8.0), 1e-9);
    EXPECT_EQ(range.x2, 40.0) << "straight down onto the crest at 20 m";
    EXPECT_EQ(range.y2, 20.0);

    dialog.Click("地表面全域を浸透面・浸出面とする");
    EXPECT_TRUE(ranges.IsLocked("X1", 1));
    EXPECT_TRUE(SheetDriver(dialog, "備考", 1).IsLocked("X1", 1));
    for (const char* button : {"挿入", "削除"}) {
        for (int nth = 0; nth < 2; ++nth) {
            EXPECT_FALSE(dialog.IsEnabled(Caption(button, nth))) << button << nth;
        }
    }
    EXPECT_EQ(Set().noInfiltration.size(), 1u) << "the ranges are kept";
    EXPECT_EQ(Set().faceMode, 0);
    dialog.Click("閉じる");
}

}  // namespace
}  // namespace test
