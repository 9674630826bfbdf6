#include <cmath>

#include <gmock/gmock.h>

#include "anchor/workflow/anc_option_flow_dlg.h"
#include "anchor/workflow/pre_cut_case.h"
#include "platform/base/angle.h"
#include "platform/input/shapes/shape.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/drawing/image.h"
#include "support/sheet_driver.h"
#include "workflow_fixture.h"

namespace test {
namespace {

using Points = std::vector<CDPoint>;

// The ends of the cut: where the grounds part and meet again, and whether the ground before it covers all of it.
TEST(PreCutEnds, AnOrdinaryCutIsValidAndAGroundThatStopsShortIsNot) {
    struct Case {
        const char* what;
        Points after;
        Points before;
        bool valid;
        CDPoint high;
        CDPoint low;
    };
    const Points cut = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}};
    const Case cases[] = {
        // The face moved back by 5 m: the lines part at the old toe and meet at the new crest.
        {"meets at both ends", cut, {{-10, 0}, {-5, 0}, {5, 10}, {40, 10}}, true, {10, 10}, {-5, 0}},
        // The ground before the cut starts on the old face; from there on the two lines differ up to the crest.
        {"reaches its own end", cut, {{0, 5}, {5, 10}, {40, 10}}, true, {10, 10}, {-10, 0}},
        // The ground after the cut runs on where the ground before it has stopped.
        {"stops short", {{-10, 0}, {0, 0}, {10, 10}, {30, 10}}, {{-10, 0}, {-5, 0}, {5, 10}, {20, 10}}, false, {}, {}},
        {"the same ground", cut, cut, false, {}, {}},
    };
    for (const Case& c : cases) {
        const CShape after(c.after);
        const CShape before(c.before);
        EXPECT_EQ(IsValidPreCutPair(after, before), c.valid) << c.what;
        const PreCutEnds ends = FindPreCutEnds(after, before, true);
        EXPECT_EQ(ends.high.IsValidPoint(), c.valid) << c.what;
        if (c.valid) {
            EXPECT_EQ(ends.high, c.high) << c.what;
            EXPECT_EQ(ends.low, c.low) << c.what;
        }
    }
    // Unchecked, the ground that stops short still gives the ends where the lines part.
    const PreCutEnds unchecked = FindPreCutEnds(CShape({{-10, 0}, {0, 0}, {10, 10}, {30, 10}}),
                                                CShape({{-10, 0}, {-5, 0}, {5, 10}, {20, 10}}), false);
    EXPECT_EQ(unchecked.high.y, 10);
    EXPECT_EQ(unchecked.low, CDPoint(-5, 0));
}

// The wedge of the anchor hand calculations (45° face 10 m high over a plane at 1 in 2, block of 1000 kN/m, c = 10,
// φ = 30°) cut back from a face 5 m further out, with another case on the finished ground and one by Bishop's method.
constexpr char kCutSection[] = R"json({
  "soils": [{"name": "土砂", "unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
  "topographies": [
    {"name": "切土前地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [-5, 0], [5, 10], [40, 10], [40, -10], [-10, -10]]}]},
    {"name": "切土後地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [0, 0], [10, 10], [40, 10], [40, -10], [-10, -10]]}]}
  ],
  "slip_surfaces": [
    {"name": "想定すべり面", "points": [[0, 0], [20, 10]]},
    {"name": "切土前すべり面", "points": [[-5, 0], [20, 10]]}
  ],
  "cases": [
    {"name": "切土前", "topography": "切土前地形", "slip_surface": "切土前すべり面", "formula": 0, "planned_fs": 1.2},
    {"name": "切土後", "topography": "切土後地形", "slip_surface": "想定すべり面", "formula": 0, "planned_fs": 1.2},
    {"name": "切土後(別)", "topography": "切土後地形", "slip_surface": "想定すべり面", "formula": 0, "planned_fs": 1.2},
    {"name": "切土前(Bishop)", "topography": "切土前地形", "slip_surface": "切土前すべり面", "formula": 4, "planned_fs": 1.2}
  ]
})json";

// The finished ground of the wedge alone: no case of it can stand before the cut.
constexpr char kUncutSection[] = R"json({
  "soils": [{"name": "土砂", "unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
  "topographies": [
    {"name": "切土後地形", "strata": [{"soil": "土砂", "polygon": [[-10, 0], [0, 0], [10, 10], [40, 10], [40, -10], [-10, -10]]}]}
  ],
  "slip_surfaces": [{"name": "想定すべり面", "points": [[0, 0], [20, 10]]}],
  "cases": [{"name": "切土後", "topography": "切土後地形", "slip_surface": "想定すべり面", "formula": 0, "planned_fs": 1.2}]
})json";

/// Fs by the ordinary method of the block on the plane (α = atan 0.5) with k anchors, each pulling Po = 120 kN/m at
/// β = α + 20° to the plane, counted as restraint and as tightening with tanφ = 0.5:
/// Fs = (c·L + W cos α tan φ + k Po sin β tan φ) / (W sin α − k Po cos β), with L = 20 / cos α.
double WedgeFs(int k) {
    const double alpha = std::atan(0.5);
    const double beta = alpha + ToRadians(20);
    const double resisting = 10 * 20 / std::cos(alpha) + 1000 * std::cos(alpha) * std::tan(ToRadians(30));
    const double driving = 1000 * std::sin(alpha);
    return (resisting + k * 120 * std::sin(beta) * 0.5) / (driving - k * 120 * std::cos(beta));
}

Window OpenCutPanel(Journey& host) {
    for (int mode : {19, 20, 21}) {
        LayWedgeAnchors(Driver(host, mode).data);
    }
    host.Open(CountermeasureKind::AnchorWorkflow, "切土後");
    return FindWindow(kPanel);
}

/// Step 8: ticks the first case of the list and confirms.
void ChooseTheFirstCase(Window& panel) {
    panel.Click("切土前地形");
    SheetDriver(FindWindow("切土前地形ケースの選択"), "ケース名").Click(1, 1);
    FindWindow("切土前地形ケースの選択").Click("OK");
}

// The whole journey: the case before the cut is ticked in step 8, and the top-down check runs from the panel on it.
TEST(AncOptionPreCut, TheTopDownCheckRunsFromThePanelOnTheChosenCase) {
    Journey host(LoadSection(kCutSection));
    Window panel = OpenCutPanel(host);
    panel.Click("切土前地形");
    {
        Window choice = FindWindow("切土前地形ケースの選択");
        EXPECT_FALSE(panel.IsEnabled({"照査", 1}));
        SheetDriver list(choice, "ケース名");
        // The current case and the one by another method are not listed; the finished ground cannot stand before it.
        EXPECT_THAT(list.ColumnTexts("ケース名"), testing::ElementsAre("切土前", "切土後(別)"));
        EXPECT_EQ(list.BackColor("ケース名", 2), RGB(208, 208, 208));
        EXPECT_TRUE(list.IsLocked(1, 2));
        list.Click("ケース名", 2);
        EXPECT_TRUE(choice.Shows("※ 切土前地形として認識できません"));
        list.Click(1, 1);
        EXPECT_FALSE(choice.Shows("※ 切土前地形として認識できません"));
        SheetDriver compare(choice, "切土前");
        EXPECT_EQ(compare.Text("切土前", 1), "切土前");
        EXPECT_EQ(compare.Text("切土前", 2), "切土前地形");
        EXPECT_EQ(compare.Text("切土後", 5), "なし");
        EXPECT_EQ(compare.Text("切土前", 3), "切土前すべり面");
        // Ticking a case takes everything from it; the slip surface and the water level are then taken from the
        // current case.
        EXPECT_EQ(compare.Text(1, 3), "○");
        compare.Click(3, 3);
        compare.Click(3, 4);
        EXPECT_EQ(compare.Text(3, 3), "○");
        EXPECT_EQ(compare.Text(1, 3), "");
        EXPECT_EQ(compare.Text(3, 4), "○");
        choice.Click("OK");
    }
    EXPECT_FALSE(IsWindowOpen("切土前地形ケースの選択"));
    CConstructionData& construction = Driver(host, 21).construction;
    ASSERT_TRUE(construction.preCutCase);
    EXPECT_EQ(construction.preCutCase->GetCaseName(), "切土前");
    EXPECT_EQ(construction.useWaterOfCurrent, 1);
    EXPECT_EQ(construction.useSlipOfCurrent, 1);
    EXPECT_EQ(construction.useLoadsOfCurrent, 0);
    // The cut runs from the old toe at 0 m up to the new crest at 10 m.
    EXPECT_EQ(construction.preCutHigh, CDPoint(10, 10));
    EXPECT_EQ(construction.preCutLow, CDPoint(-5, 0));

    panel.Click({"照査", 1});
    Window check = FindWindow("逆巻き施工による照査");
    check.Click("掘削標高の設定");
    {
        Window excavation = FindWindow("掘削標高の設定");
        SheetDriver steps(excavation, "掘削標高(m)");
        for (int row = 1; row <= 4; ++row) {
            steps.Type("掘削標高(m)", row, row <= 2 ? "5" : "0");
        }
        steps.Click("No2", 2);
        steps.Click("No3", 4);
        excavation.Click("OK");
    }
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    SheetDriver sheet(check, "安全率Fs");
    ASSERT_EQ(sheet.RowCount(), 4);
    // Down to 5 m, the pre-cut ground above the face loses a triangle of 25 m2 per metre; down to 0 m, 50.
    EXPECT_EQ(sheet.Text("掘削段階", 1), "1");
    EXPECT_EQ(sheet.Text("掘削段階", 3), "2");
    EXPECT_EQ(sheet.Text("切土量(m3/m)", 1), "25.000");
    EXPECT_EQ(sheet.Text("切土量(m3/m)", 3), "50.000");
    // Dug down to the finished face, the block is the wedge of the hand calculation with two and then three anchors.
    EXPECT_EQ(sheet.Text("安全率Fs", 3), FormatFixed(WedgeFs(2), 4));
    EXPECT_EQ(sheet.Text("安全率Fs", 4), FormatFixed(WedgeFs(3), 4));
    EXPECT_GT(std::stod(sheet.Text("安全率Fs", 2)), std::stod(sheet.Text("安全率Fs", 1)));
    check.Click("閉じる");
    EXPECT_TRUE(Driver(host, 21).IsResultExistSomewhere());
    EXPECT_FALSE(Driver(host, 19).IsResultExistSomewhere());

    // The choice is kept with the document.
    panel.Click("閉じる");
    host.SaveAndReopen();
    const CConstructionData& reopened = Driver(host, 21).construction;
    ASSERT_TRUE(reopened.preCutCase);
    EXPECT_EQ(reopened.preCutCase->GetCaseName(), "切土前");
    EXPECT_EQ(reopened.useWaterOfCurrent, 1);
    EXPECT_EQ(reopened.preCutHigh, CDPoint(10, 10));
}

// The frame shows the listed case of the row entered, under its name; with no case to choose, the current case, whose
// ground is the one after the cut.
TEST(AncOptionPreCut, ThePreviewShowsTheCaseOfTheRowOrWithoutOneTheCurrentCase) {
    const auto expectShown = [](Journey& host, const char* current, const char* shown) {
        host.Open(CountermeasureKind::AnchorWorkflow, current);
        Window panel = FindWindow(kPanel);
        panel.Click("切土前地形");
        Window choice = FindWindow("切土前地形ケースの選択");
        const ui::Canvas& preview = choice.Find<ui::Canvas>();
        const CRect area = preview.GetClientRect();
        ui::Image picture(area.Width(), area.Height());
        preview.Draw(picture.GetDC(), {0, 0, picture.Width(), picture.Height()});
        EXPECT_THAT(picture.GetTexts(), testing::Contains(shown)) << current;
        // The soil of the first stratum shows in the frame.
        const COLORREF soil = host.Conditions().GetStratumProp(0).color;
        int filled = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                filled += picture.GetPixel(x, y) == soil ? 1 : 0;
            }
        }
        EXPECT_GT(filled, picture.Width() * picture.Height() / 50) << current;
        choice.Click("ｷｬﾝｾﾙ");
        panel.Click("閉じる");
    };
    Journey cut(LoadSection(kCutSection));
    expectShown(cut, "切土後", "切土前");
    Journey uncut(LoadSection(kUncutSection));
    expectShown(uncut, "切土後", "切土後");
}

// OK without a change is a Cancel and clears nothing; a change clears the top-down check's results only; Cancel brings
// back the case that was chosen.
TEST(AncOptionPreCut, OnlyAChangedChoiceClearsTheResults) {
    Journey host(LoadSection(kCutSection));
    Window panel = OpenCutPanel(host);
    ChooseTheFirstCase(panel);
    Driver(host, 21).construction.useSlipOfCurrent = 1;
    for (int mode : {19, 21}) {
        Driver(host, mode).construction.stages = {{.elevation = 0, .anchorCount = 3}};
        Driver(host, mode).data.plannedFs = 1.2;
    }
    std::string why;
    ASSERT_TRUE(Driver(host, 19).CalcFsFix(&why)) << why;
    ASSERT_TRUE(Driver(host, 21).CalcFsFix(&why)) << why;

    host.messages.clear();
    panel.Click("切土前地形");
    FindWindow("切土前地形ケースの選択").Click("OK");
    EXPECT_TRUE(Driver(host, 21).IsResultExistSomewhere());
    EXPECT_TRUE(host.messages.empty());

    panel.Click("切土前地形");
    SheetDriver(FindWindow("切土前地形ケースの選択"), "ケース名").Click(1, 1);  // unticked
    FindWindow("切土前地形ケースの選択").Click("ｷｬﾝｾﾙ");
    ASSERT_TRUE(Driver(host, 21).construction.preCutCase);
    EXPECT_EQ(Driver(host, 21).construction.preCutHigh, CDPoint(10, 10));
    EXPECT_TRUE(Driver(host, 21).IsResultExistSomewhere());

    panel.Click("切土前地形");
    SheetDriver(FindWindow("切土前地形ケースの選択"), "切土前").Click(3, 5);
    FindWindow("切土前地形ケースの選択").Click("OK");
    EXPECT_FALSE(Driver(host, 21).IsResultExistSomewhere());
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_THAT(host.messages, testing::Contains(35u));
    EXPECT_EQ(Driver(host, 21).construction.useLoadsOfCurrent, 1);
}

// A chosen case whose stored counterpart has changed is dropped, with the message, when a top-down step opens.
TEST(AncOptionPreCut, AChangedStoredCaseIsDroppedWhenAStepOpens) {
    Journey host(LoadSection(kCutSection));
    Window panel = OpenCutPanel(host);
    ChooseTheFirstCase(panel);
    // The stored case is renamed: the document no longer holds the case that was chosen.
    for (int i = 0; i < host.Doc().Results().GetSize(); ++i) {
        CCase& stored = host.Doc().Results().GetAt(i);
        if (stored.GetCaseName() == "切土前") {
            stored.SetCaseName("切土前(改)");
        }
    }
    ExpectMessage("選択した時のケース情報から内容が変更されたため、設定した切土前のケースをクリアします。");
    panel.Click("アンカー力");
    EXPECT_FALSE(Driver(host, 21).construction.preCutCase);
    EXPECT_FALSE(Driver(host, 21).construction.preCutHigh.IsValidPoint());
    FindWindow("アンカー力").Click("ｷｬﾝｾﾙ");
}

// The chosen case is looked for among the stored cases as it was calculated itself: a current case now calculated by
// another method does not make it stale, and the ends of its cut are found again.
TEST(AncOptionPreCut, TheChosenCaseIsJudgedByItsOwnStoredCase) {
    Journey host(LoadSection(kCutSection));
    Window panel = OpenCutPanel(host);
    ChooseTheFirstCase(panel);
    CConstructionData& construction = Driver(host, 21).construction;
    Driver(host, 21).GetCase()->SetSikiSelect(Formula::Bishop);
    construction.ResetPreCutRange();
    panel.Click("アンカー力");
    ASSERT_TRUE(construction.preCutCase);
    EXPECT_EQ(construction.preCutCase->GetCaseName(), "切土前");
    EXPECT_EQ(construction.preCutHigh, CDPoint(10, 10));
    EXPECT_EQ(construction.preCutLow, CDPoint(-5, 0));
    FindWindow("アンカー力").Click("ｷｬﾝｾﾙ");
}

}  // namespace
}  // namespace test
