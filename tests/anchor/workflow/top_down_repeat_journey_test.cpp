#include <gmock/gmock.h>

#include "anchor/workflow/anc_option_flow_dlg.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case_array.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "support/sheet_driver.h"
#include "workflow_fixture.h"

namespace test {
namespace {

// A 45° face 10 m high cut back from a face 5 m further out; both cases search the same circles.
constexpr char kSection[] = R"json({
  "soils": [{"name": "土砂", "unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
  "topographies": [
    {"name": "切土前地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [-5, 0], [5, 10], [40, 10], [40, -10], [-10, -10]]}]},
    {"name": "切土後地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [0, 0], [10, 10], [40, 10], [40, -10], [-10, -10]]}]}
  ],
  "cases": [
    {"name": "切土前", "topography": "切土前地形", "formula": 0, "planned_fs": 1.2,
     "search": {"centre_x": [0, 10], "centre_y": [12, 22], "centre_pitch": 5, "radius": [15, 25], "radius_pitch": 1}},
    {"name": "切土後", "topography": "切土後地形", "formula": 0, "planned_fs": 1.2,
     "search": {"centre_x": [0, 10], "centre_y": [12, 22], "centre_pitch": 5, "radius": [15, 25], "radius_pitch": 1}}
  ]
})json";

double LeastAfter(const CAnchorDriver& driver, int step) {
    return FindMinMaxResult(driver.GetSerialOf(step)).minFsAfter.value;
}

// From the panel on a case with a repeated-circle setting: the case before the cut, the steps at an equal pitch with
// the anchors marked as the excavation reaches them, and a search at every step. A step before any anchor at the top
// is the plain search of the ground before the cut; the last step, dug out with every anchor, is the check after
// installation over the same circles. A step's circle registers as a case on the step's ground.
TEST(TopDownRepeatJourney, EveryStepIsASearchOnItsGround) {
    Journey host(LoadSection(kSection));
    for (int mode : {19, 20, 21}) {
        LayWedgeAnchors(Driver(host, mode).data);
    }
    const double plainBefore = host.Calculate("切土前").fs;
    host.Ask(CountermeasureKind::AnchorWorkflow, "切土後");
    Window panel = FindWindow(kPanel);
    ChooseFirstPreCutCase(panel);
    ASSERT_TRUE(Driver(host, 21).construction.preCutCase);

    panel.Click({"照査", 1});
    Window check = FindWindow("逆巻き施工による照査");
    EXPECT_TRUE(check.IsShown("計画地形照査の条件をコピー"));
    check.Click("掘削標高の設定");
    {
        Window excavation = FindWindow("掘削標高の設定");
        ExpectDialog("等ピッチで代入", [](Window& pitch) {
            EXPECT_EQ(pitch.Number("照査開始標高"), 10.0);
            pitch.Type("掘削標高のピッチ", 5.0);
            pitch.Click("代入");
        });
        excavation.Click("等ピッチで代入");
        excavation.Click("●印 全設置");
        SheetDriver steps(excavation, "掘削標高(m)");
        // Two rows for each of 10, 5 and 0 m; the heads at 8 and 5 m are installed after digging to 5 m, the last
        // one after digging to 0 m.
        EXPECT_EQ(steps.Text("掘削標高(m)", 6), "0.000");
        EXPECT_EQ(steps.Text("No2", 3), "");
        EXPECT_EQ(steps.Text("No2", 4), "●");
        EXPECT_EQ(steps.Text("No3", 5), "");
        EXPECT_EQ(steps.Text("No3", 6), "●");
        excavation.SavePicture("excavation-steps");
        excavation.Click("OK");
    }
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    const CAnchorDriver& topDown = Driver(host, 21);
    SheetDriver sheet(check, "最小安全率");
    ASSERT_EQ(sheet.RowCount(), 6);
    ASSERT_EQ(topDown.GetResults().size(), 6u);
    EXPECT_EQ(sheet.Text("掘削段階", 1), "0");
    EXPECT_EQ(sheet.Text("切土量(m3/m)", 3), "25.000");
    EXPECT_EQ(sheet.Text("切土量(m3/m)", 5), "50.000");
    EXPECT_NEAR(LeastAfter(topDown, 0), plainBefore, 1e-8);
    EXPECT_EQ(sheet.Text("最小安全率", 1), CUnitFilter::ValidValStr(plainBefore, UnitKind::SafetyFactor));

    CAnchorDriver& after = Driver(host, 19);
    ASSERT_TRUE(after.CalcFsRepeat());
    const double afterInstallation = FindMinMaxResult(after.GetSerialOf(0)).minFsAfter.value;
    EXPECT_NEAR(LeastAfter(topDown, 5), afterInstallation, 1e-8);
    EXPECT_EQ(sheet.Text("最小安全率", 6), CUnitFilter::ValidValStr(afterInstallation, UnitKind::SafetyFactor));
    // On one ground the anchors installed there can only hold the slope back.
    for (const int step : {3, 5}) {
        EXPECT_GT(LeastAfter(topDown, step), LeastAfter(topDown, step - 1)) << step;
    }
    check.SavePicture("top-down-repeat");

    // The row at 5 m before its anchors: its ground, no anchor and its governing circle are drawn.
    sheet.Click("掘削標高(m)", 3);
    EXPECT_EQ(topDown.construction.selectedStage, 2);
    EXPECT_EQ(topDown.data.GetActiveNum(), 0);
    ASSERT_TRUE(topDown.GetCurrentMesh() && topDown.GetCurrentMesh()->GetCurrentPoint());
    const CRepMeshPoint& governing = *topDown.GetCurrentMesh()->GetCurrentPoint();
    EXPECT_NEAR(governing.ReinforcedOf(Condition::Normal).fs, LeastAfter(topDown, 2), 1e-12);
    host.PaintView("top-down-repeat-view");

    const int casesBefore = host.Doc().Cases().GetSize();
    // Copying the conditions of the check after installation, which leave the arc limits as they are, keeps the
    // results, yet the host hears of it.
    host.messages.clear();
    ExpectMessage("計画地形照査の繰り返し円弧条件から以下の設定をコピーします。");
    check.Click("計画地形照査の条件をコピー");
    EXPECT_EQ(topDown.GetResults().size(), 6u);
    EXPECT_THAT(host.messages, testing::Contains(35u));

    ExpectDialog("一覧", [](Window& list) {
        EXPECT_TRUE(list.IsShown("ケース登録"));
        ExpectDialog("ケースの登録", [](Window& names) {
            names.Type("ケース名", "掘削5m");
            names.Click("OK");
        });
        list.Click("ケース登録");
        list.Click("閉じる");
    });
    check.Click("安定計算詳細");
    ASSERT_EQ(host.Doc().Cases().GetSize(), casesBefore + 1);
    const CCase& registered = host.Doc().Cases().GetAt(casesBefore);
    EXPECT_EQ(registered.GetActiveTopograph(host.Conditions())->GetValidPoints(),
              *topDown.construction.stages[2].outline);
    // On that ground its circle, with no anchor, stands as the step showed.
    EXPECT_NEAR(CalculateStability(host.Conditions(), registered).result.fs, LeastAfter(topDown, 2), 0.0005);

    check.Click("閉じる");
    panel.Click("閉じる");
    host.SaveAndReopen();
    EXPECT_EQ(Driver(host, 21).GetResults().size(), 6u);
    EXPECT_NEAR(LeastAfter(Driver(host, 21), 0), plainBefore, 1e-8);
    // The grounds of the steps are drawn in the soils of the section read with them.
    const CShapeArray& strata = *Driver(host, 21).construction.stages[2].strata;
    ASSERT_GT(strata.GetSize(), 0);
    EXPECT_EQ(strata.GetAt(0).GetPropPtr(), &host.Conditions().GetStratumProp(0));
    // Opened again under the same search conditions, the check keeps its results.
    host.Ask(CountermeasureKind::AnchorWorkflow, "切土後");
    FindWindow(kPanel).Click({"照査", 1});
    EXPECT_EQ(Driver(host, 21).GetResults().size(), 6u);
    EXPECT_EQ(SheetDriver(FindWindow("逆巻き施工による照査"), "最小安全率").Text("最小安全率", 1),
              CUnitFilter::ValidValStr(plainBefore, UnitKind::SafetyFactor));
}

}  // namespace
}  // namespace test
