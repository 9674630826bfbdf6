// The simple setting of the seepage water level, kind 17, as a user works it through the hub.

#include <gmock/gmock.h>

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"
#include "seepage/simple/simple_seepage_data.h"
#include "seepage/simple/zep_kani_settei_dlg.h"
#include "support/journey.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using Segment = CZepKaniSetteiDlg::Segment;

constexpr auto kKind = CountermeasureKind::SimpleSeepage;
constexpr const char* kTitle = "浸透流の簡易設定法";

MATCHER_P2(At, x, y, "") {
    return arg.x == x && arg.y == y;
}

TEST(ZepKaniRubberBand, RunsFromThePointsBeforeAndAfterTheRowBeingEntered) {
    const std::vector<CDPoint> points{{0, 0}, {10, 1}, {20, 2}};
    const CDPoint pointer{5, 9};
    struct Case {
        int index;
        std::vector<CDPoint> from;
    };
    // One past the last point: from the last; the first row: from the second; between: from both neighbours.
    for (const Case& c : {Case{3, {{20, 2}}}, Case{0, {{10, 1}}}, Case{1, {{0, 0}, {20, 2}}}, Case{2, {{10, 1}}},
                          Case{4, {}}, Case{-1, {}}}) {
        std::vector<CDPoint> from;
        for (const Segment& s : CZepKaniSetteiDlg::RubberBand(points, c.index, pointer)) {
            EXPECT_EQ(s.second.x, pointer.x);
            from.push_back(s.first);
        }
        ASSERT_EQ(from.size(), c.from.size()) << c.index;
        for (size_t i = 0; i < from.size(); ++i) {
            EXPECT_EQ(from[i].x, c.from[i].x) << c.index;
        }
    }
    // A single point has no band on its own row.
    EXPECT_TRUE(CZepKaniSetteiDlg::RubberBand({{1, 1}}, 0, pointer).empty());
}

TEST(ZepKaniName, ATypedNameStandsElseTheWaterLevelsAreCountedOnWithTwoPlaces) {
    EXPECT_EQ(CZepKaniSetteiDlg::ProposedName("", 1), "水位 2");
    EXPECT_EQ(CZepKaniSetteiDlg::ProposedName("  ", 11), "水位12");
    EXPECT_EQ(CZepKaniSetteiDlg::ProposedName(" 盛土内 ", 3), "盛土内");
}

class ZepKaniJourney : public ::testing::Test {
protected:
    Window OpenSetting() {
        // Without the result picker.
        host.Ask(kKind, "現況");
        return FindWindow(kTitle);
    }
    CZepseSimple& Model() { return host.Hub().StateOf<CSimpleSeepageData>(kKind).data.simple; }
    const CShape& Level(int index) { return *host.Conditions().GetShape(ShapeKind::WaterLevel, index); }

    Journey host{"landslide"};
};

TEST_F(ZepKaniJourney, ClickedPointsAreJoinedToTheWaterLevelOnBothSidesAndRegistered) {
    Window dialog = OpenSetting();
    EXPECT_FALSE(dialog.IsEnabled("水位登録"));
    dialog.SetChecked("マウス入力 (色付きセル)");
    EXPECT_TRUE(HubLink::IsMouseEnable());
    host.Hub().SetShapeMousePoint({40.0, 108.0});
    host.Hub().SetShapeMousePoint({60.0, 116.0});
    host.Hub().SetShapeMousePoint({80.0, 121.0});
    SheetDriver points(dialog, "X");
    EXPECT_EQ(points.Text(1, 3), "80.000");
    EXPECT_EQ(points.ActiveCell().row, 4);
    EXPECT_THAT(Model().points, ElementsAre(At(40.0, 108.0), At(60.0, 116.0), At(80.0, 121.0)));
    // A row with only x is kept by a cell change and dropped by "更新".
    points.Type(1, 5, "90");
    EXPECT_EQ(Model().points.size(), 5u);

    // The pointer over the view draws the band from the third point, the last before the active row.
    const auto bandPixels = [this](const CDPoint& pointer) {
        ui::Image image(1600, 1200);
        const ViewInf& view = host.ViewInfo();
        host.Hub().SetMouseMove(image.GetDC(), view, pointer);
        const CPoint from = view.ToDevice({80.0, 121.0}), to = view.ToDevice(pointer);
        const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
        const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
        return image.CountPixels(RGB(255, 0, 255), CRect(left - 1, top - 1, right + 2, bottom + 2));
    };
    points.Click(1, 4);
    EXPECT_GT(bandPixels({100.0, 125.0}), 0);
    dialog.SetChecked("マウス入力 (色付きセル)", false);
    EXPECT_EQ(bandPixels({100.0, 125.0}), 0);

    dialog.Click("更新");
    EXPECT_EQ(Model().points.size(), 3u);
    EXPECT_EQ(points.Text(1, 5), "");
    EXPECT_TRUE(dialog.IsEnabled("水位登録"));
    // The water level 高水位 runs (0, 99), (20, 99.5), (44, 107), (62, 113), (84, 120), (110, 129), (140, 136).
    ASSERT_NE(Model().GetNewSuii(), nullptr);
    EXPECT_THAT(Model().GetNewSuii()->GetPoints(),
                ElementsAre(At(0.0, 99.0), At(20.0, 99.5), At(40.0, 108.0), At(60.0, 116.0), At(80.0, 121.0),
                            At(84.0, 120.0), At(110.0, 129.0), At(140.0, 136.0)));

    ExpectDialog("水位データの登録", [](Window& name) {
        EXPECT_EQ(name.Text("水位線名称"), "水位 2");
        name.Click("登録");
    });
    dialog.Click("水位登録");
    ASSERT_EQ(host.Conditions().GetShapeCount(ShapeKind::WaterLevel), 2);
    EXPECT_EQ(Level(1).GetName(), "水位 2");
    EXPECT_EQ(Level(1).GetPoints().size(), 8u);
    // The same name again is refused.
    ExpectDialog("水位データの登録", [](Window& name) { name.Click("登録"); });
    ExpectMessage("水位線名称が既存のものと重複しています。\n別の名前で登録してください。");
    dialog.Type("水位名", "水位 2");
    dialog.Click("水位登録");
    EXPECT_EQ(host.Conditions().GetShapeCount(ShapeKind::WaterLevel), 2);

    ExpectDialog("ポイント", [](Window& hint) { hint.Click("閉じる"); });
    dialog.Click("ポイント");
    dialog.Click("閉じる");
    EXPECT_FALSE(HubLink::IsMouseEnable());

    host.SaveAndReopen();
    EXPECT_THAT(Model().points, ElementsAre(At(40.0, 108.0), At(60.0, 116.0), At(80.0, 121.0)));
    EXPECT_EQ(Model().name, "水位 2");
    EXPECT_EQ(host.Conditions().GetShapeCount(ShapeKind::WaterLevel), 2);
    Window again = OpenSetting();
    EXPECT_EQ(SheetDriver(again, "X").Text(2, 2), "116.000");
    // "クリア" empties the points and takes the registration away.
    again.Click("更新");
    again.Click("クリア");
    EXPECT_TRUE(Model().points.empty());
    EXPECT_EQ(Model().GetNewSuii(), nullptr);
    EXPECT_FALSE(again.IsEnabled("水位登録"));
    again.Click("閉じる");
}

TEST_F(ZepKaniJourney, TooFewPointsCannotBeJoinedAndRegistrationAsksForAnUpdateFirst) {
    Window dialog = OpenSetting();
    SheetDriver points(dialog, "X");
    points.Type(1, 1, "40");
    points.Type(2, 1, "108");
    ExpectMessage("水位座標が入力されてないか、正しくありません。\n水位座標を正しく入力してください。");
    dialog.Click("更新");
    EXPECT_FALSE(dialog.IsEnabled("水位登録"));

    // A click on the last row fills it and stays there; the rows between are kept as points that are not set.
    dialog.SetChecked("マウス入力");
    points.Click(1, 500);
    host.Hub().SetShapeMousePoint({30.0, 104.0});
    EXPECT_EQ(points.ActiveCell().row, 500);
    ASSERT_EQ(Model().points.size(), 500u);
    EXPECT_EQ(Model().points[499].x, 30.0);
    EXPECT_FALSE(isvalids(Model().points[1].y));
    dialog.Click("閉じる");
}

TEST_F(ZepKaniJourney, AReversedWaterLevelIsTurnedBackWhetherTheUserOrTheHostCloses) {
    CShape& level = *host.Conditions().GetShape(ShapeKind::WaterLevel, 0);
    level.Reverse();
    ASSERT_EQ(level.GetPoints().front().x, 140.0);

    Window dialog = OpenSetting();
    EXPECT_EQ(level.GetPoints().front().x, 0.0);
    dialog.Click("閉じる");
    EXPECT_EQ(level.GetPoints().front().x, 140.0);

    // The host's end of all modeless dialogs gives no "閉じる".
    OpenSetting();
    EXPECT_EQ(level.GetPoints().front().x, 0.0);
    host.Hub().CloseAllModelessDialog();
    EXPECT_FALSE(IsWindowOpen(kTitle));
    EXPECT_EQ(level.GetPoints().front().x, 140.0);
    EXPECT_EQ(level.GetPoints().back().x, 0.0);
}

}  // namespace
}  // namespace test
