#include "anchor/checks/top_down_check_dlg.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "anchor/checks/excavation_dlg.h"
#include "anchor/checks/slipface_cond_anc_dlg.h"
#include "anchor/checks/top_down_stages.h"
#include "anchor_check_fixture.h"
#include "common/dialogs/search_progress.h"
#include "common/hub_link.h"
#include "platform/base/angle.h"
#include "platform/calc/search/arc_case.h"
#include "platform/drawing/anchor_drawing.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/image.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

TEST(TopDownRules, EqualPitchStopsAtThePlanAndAfterNinetyNineValues) {
    struct Case {
        double start;
        double pitch;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {10, 2, {10, 8, 6, 4, 3}},
        {10, 3.5, {10, 6.5, 3}},
        {3, 1, {3}},  // at the plan's lowest ground
        {2, 1, {3}},  // below it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualPitchElevations(c.start, c.pitch, 3), c.expected) << c.start << " " << c.pitch;
    }
    for (const double pitch : {0.0, -1.0}) {
        const std::vector<double> values = EqualPitchElevations(10, pitch, 3);
        ASSERT_EQ(values.size(), 100u) << pitch;
        EXPECT_EQ(values.back(), 3);
    }
    EXPECT_TRUE(EqualPitchElevations(kNotSet, 1, 3).empty());
}

TEST(TopDownRules, StagesAndTheBandOfTheCut) {
    // At or above the top of the cut stage 0; a new elevation starts a stage; an empty row counts for nothing.
    EXPECT_EQ(StageNumbers({12, 12 - 1e-10, 10, 10, 8, kNotSet, 6, 6}, 12),
              (std::vector<int>{0, 0, 1, 1, 2, -1, 3, 3}));
    // A head inside the band and below the excavation has no ground to be drilled from yet.
    EXPECT_TRUE(IsHeadAvailable(8, 5, 0, 10));
    EXPECT_TRUE(IsHeadAvailable(5, 5, 0, 10));
    EXPECT_FALSE(IsHeadAvailable(2, 5, 0, 10));
    EXPECT_TRUE(IsHeadAvailable(-1, 5, 0, 10));  // below the band: the ground there was never cut
}

// The ground before the cut runs level at 10 m from x = 5 and falls at 45° to 0 at x = −5; the cut makes the 45° face
// from (0, 0) to (10, 10). The soil removed is 50 m2 per metre; down to 5 m, 25 m2.
const Points kBefore = {{-10, 0}, {-5, 0}, {5, 10}, {40, 10}, {40, -10}, {-10, -10}};
const double kCos = 2 / std::sqrt(5.0);
const double kSin = 1 / std::sqrt(5.0);
const double kS = 10 * 20 / kCos + 1000 * kCos * std::tan(ToRadians(30));
const double kT = 1000 * kSin;
const double kBeta = ToRadians(ToDegrees(std::atan(0.5)) + 20);

double FsWith(int k) {
    return (kS + k * 120 * std::sin(kBeta) * 0.5) / (kT - k * 120 * std::cos(kBeta));
}

struct TopDownCheck : AnchoredWedge {
    explicit TopDownCheck(Side side = Side::AsWritten)
        : AnchoredWedge(AnchorCalcMode::TopDown, side), before(slope.analysisCase) {
        const Slope other({{kBefore}}, side);
        const int index = slope.list.Add(*other.analysisCase.GetActiveTopograph(other.list));
        before.SetActive(ShapeKind::Topograph, index);
        // Chosen as the panel's step does: the cut runs from the toe at 0 m to the top at 10 m.
        driver.construction.preCutCase = before;
        driver.construction.preCutHigh = slope.On({10, 10});
        driver.construction.preCutLow = slope.On({0, 0});
    }

    AnchorCheckContext Context() { return {.view = &view, .list = &slope.list}; }

    CCase before;
    CAnchorDriver reference;
    NotingView view;
};

TEST(TopDownCheck, EachStepHasItsCutVolumeAnchorsAndFs) {
    for (const Side side : kBothSides) {
        TopDownCheck check(side);
        CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
        dialog.Create();
        Window w(dialog);
        w.Click("掘削標高の設定");
        ASSERT_NE(dialog.GetExcavationDialog(), nullptr);
        EXPECT_TRUE(HubLink::IsMouseEnable());
        EXPECT_FALSE(w.IsEnabled("計算開始"));
        {
            Window excavation(*dialog.GetExcavationDialog());
            SheetDriver steps(excavation, "掘削標高(m)");
            EXPECT_GE(steps.RowCount(), 200);
            for (int row = 1; row <= 4; ++row) {
                steps.Type("掘削標高(m)", row, row <= 2 ? "5" : "0");
            }
            EXPECT_EQ(steps.Text("掘削段階", 1), "1");
            EXPECT_EQ(steps.Text("掘削段階", 3), "2");
            EXPECT_EQ(steps.Text("標高差(m)", 1), "-");
            EXPECT_EQ(steps.Text("標高差(m)", 3), "5.000");
            // At 5 m the lowest head, at 2 m, lies in the cut and below it.
            EXPECT_EQ(steps.BackColor("No3", 1), RGB(208, 208, 208));
            steps.Click("No2", 2);  // the two highest, here and at every deeper step
            steps.Click("No3", 4);
            EXPECT_EQ(steps.RowTexts(3).back(), "");
            EXPECT_EQ(steps.Text("No2", 3), "●");
            excavation.Click("OK");
        }
        EXPECT_EQ(dialog.GetExcavationDialog(), nullptr);
        EXPECT_FALSE(HubLink::IsMouseEnable());
        const std::vector<CConstructionData::Stage>& stages = check.driver.construction.stages;
        ASSERT_EQ(stages.size(), 4u);
        EXPECT_EQ(stages[0].anchorCount, 0);
        EXPECT_EQ(stages[1].anchorCount, 2);
        EXPECT_EQ(stages[2].anchorCount, 2);
        EXPECT_EQ(stages[3].anchorCount, 3);

        w.Type("計画安全率 p.Fs =", 1.2);
        w.Click("計算開始");
        SheetDriver sheet(w, "安全率Fs");
        ASSERT_EQ(sheet.RowCount(), 4);
        EXPECT_EQ(sheet.Text("切土量(m3/m)", 1), "25.000");
        EXPECT_EQ(sheet.Text("切土量(m3/m)", 2), "-");
        EXPECT_EQ(sheet.Text("切土量(m3/m)", 3), "50.000");
        // At 5 m the toe of the finished slip surface rises at 45° through the soil still in place; the two anchors
        // installed there can only add to the Fs.
        ASSERT_NE(sheet.Text("安全率Fs", 1), "-");
        EXPECT_GT(std::stod(sheet.Text("安全率Fs", 2)), std::stod(sheet.Text("安全率Fs", 1)));
        // Dug down to the finished face, the step is the slope of the check after installation with its anchors.
        EXPECT_EQ(sheet.Text("安全率Fs", 3), FormatFixed(FsWith(2), 4));
        EXPECT_EQ(sheet.Text("安全率Fs", 4), FormatFixed(FsWith(3), 4));
        EXPECT_EQ(sheet.Text("No3", 4), "●");
        EXPECT_EQ(sheet.Text("No3", 3), "");
        EXPECT_EQ(sheet.ActiveCell().row, 4);
        EXPECT_EQ(check.driver.data.GetActiveNum(), 3);

        w.Click("データをクリップボードにコピー");
        const CStringArray lines = Split(GetClipboardText(), '\n');
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[1], "\t\t\t\t\tNo.1\tNo.2\tNo.3");
        EXPECT_EQ(lines[5], "4\t2\t0.000\t-\t" + FormatFixed(FsWith(3), 3) + "\t●\t●\t●");
        dialog.DestroyWindow();
    }
}

// Over repeated circles each step is a search of its own on the ground that the cut has reached. A step at which no
// anchor acts is the plain search of that ground: at 5 m the ground before the cut dug down to 5 m, at 0 m with every
// anchor excluded the finished cut, which is the case's own ground.
TEST(TopDownCheck, OverRepeatedCirclesAStepWithoutAnchorsIsThePlainSearchOfItsGround) {
    for (const Side side : kBothSides) {
        TopDownCheck check(side);
        check.slope.SetSearch(WedgeSearch());
        CArcCase arcCase;
        arcCase.TakeCaseConditions(check.slope.analysisCase);
        check.driver.SetVornelData(&check.slope.analysisCase, &check.slope.list, &arcCase);
        check.driver.construction.stages = {{.elevation = 5, .anchorCount = 0},
                                            {.elevation = 5, .anchorCount = 2},
                                            {.elevation = 0, .anchorCount = 3, .excluded = {0, 1, 2}},
                                            {.elevation = 0, .anchorCount = 3}};

        CConditionList halfway = check.slope.list;
        const CSpTopograph* before = check.before.GetActiveTopograph(halfway);
        const std::optional<CSpTopograph> dug =
            before->CreateLevelLine(*check.slope.analysisCase.GetActiveTopograph(halfway), 5);
        ASSERT_TRUE(dug);
        CCase atFive = check.slope.analysisCase;
        atFive.SetInActiveAll(ShapeKind::Topograph);
        atFive.SetActive(ShapeKind::Topograph, halfway.Add(*dug));
        const double plainAtFive = CArcCase().Search(halfway, atFive).result.fs;
        const double plainAtZero = CArcCase().Search(check.slope.list, check.slope.analysisCase).result.fs;
        // Half the face is still covered: the ground at 5 m stands better than the finished cut.
        ASSERT_GT(plainAtFive, plainAtZero);

        CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
        dialog.Create();
        Window w(dialog);
        EXPECT_TRUE(w.IsShown("円弧の制限範囲"));
        w.Type("計画安全率 p.Fs =", 1.2);
        w.Click("計算開始");
        SheetDriver sheet(w, "最小安全率");
        ASSERT_EQ(sheet.RowCount(), 4);
        const auto least = [&](int step) { return FindMinMaxResult(check.driver.GetSerialOf(step)).minFsAfter.value; };
        EXPECT_NEAR(least(0), plainAtFive, 1e-8);
        EXPECT_NEAR(least(2), plainAtZero, 1e-8);
        EXPECT_EQ(sheet.Text("最小安全率", 1), CUnitFilter::ValidValStr(plainAtFive, UnitKind::SafetyFactor));
        EXPECT_EQ(sheet.Text("最小安全率", 3), CUnitFilter::ValidValStr(plainAtZero, UnitKind::SafetyFactor));
        // Anchors can only hold the slope back: each step with them stands at least as well as without.
        EXPECT_GE(least(1), least(0) - 1e-12);
        EXPECT_GT(least(3), least(2));
        EXPECT_EQ(sheet.Text("切土量(m3/m)", 1), "25.000");
        EXPECT_EQ(sheet.Text("切土量(m3/m)", 4), "-");

        // The selected row draws that step: its ground, its anchors and its governing circle.
        EXPECT_EQ(sheet.ActiveCell().row, 4);
        EXPECT_EQ(check.driver.construction.selectedStage, 3);
        EXPECT_EQ(check.driver.data.GetActiveNum(), 3);
        sheet.Click("掘削標高(m)", 1);
        EXPECT_EQ(check.driver.construction.selectedStage, 0);
        EXPECT_EQ(check.driver.data.GetActiveNum(), 0);
        const CRepMesh* mesh = check.driver.GetCurrentMesh();
        ASSERT_TRUE(mesh && mesh->GetCurrentPoint());
        EXPECT_NEAR(mesh->GetCurrentPoint()->ReinforcedOf(Condition::Normal).fs, plainAtFive, 1e-8);
        dialog.DestroyWindow();
    }
}

// Cancel stops the search of the step under way within a circle; the steps found so far are kept.
TEST(TopDownCheck, ASearchOfTheStepsAnswersCancelAtOnce) {
    TopDownCheck check;
    check.slope.SetSearch({{-10, 20, 0.75}, {12, 42, 0.75}, {10, 34, 0.25}});
    check.driver.construction.stages = {{.elevation = 5, .anchorCount = 2}, {.elevation = 0, .anchorCount = 3}};
    CString message;
    ASSERT_TRUE(PrepareTopDownStages(check.driver, check.before, check.slope.list, &message)) << message;
    std::atomic<bool> stop = false;
    std::chrono::steady_clock::time_point stopped;
    std::thread user([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stopped = std::chrono::steady_clock::now();
        stop = true;
    });
    ASSERT_TRUE(check.driver.CalcFsRepeat(&message, {.stop = &stop}));
    const auto answered = std::chrono::steady_clock::now();
    user.join();
    EXPECT_LT(std::chrono::duration<double>(answered - stopped).count(), 0.2);
    EXPECT_EQ(check.driver.GetResults().size(), 1u) << "the first step is cut short and the second never starts";
}

// The progress window starts again for each step and names it. A Cancel in the second step keeps the first whole and
// the second as far as it went: the dialog says so when the calculation ends and in its texts while the results stand,
// since the least Fs of the second row is only that of the circles reached.
TEST(TopDownCheck, TheProgressNamesEachStepAndAStoppedStepIsMarked) {
    TopDownCheck check;
    // So many circles that each search reports before its end.
    check.slope.SetSearch({{-10, 20, 0.75}, {12, 42, 0.75}, {10, 34, 0.25}});
    CArcCase arcCase;
    arcCase.TakeCaseConditions(check.slope.analysisCase);
    check.driver.SetVornelData(&check.slope.analysisCase, &check.slope.list, &arcCase);
    check.driver.construction.stages = {{.elevation = 5, .anchorCount = 2}, {.elevation = 0, .anchorCount = 3}};
    const bool excludeLowHeads = arcCase.GetKey().excludeLowHeads;
    std::vector<int> stepsSeen;
    WhileOpen("円弧の探索", [&](Window& progress) {
        for (const int step : {1, 2}) {
            if (progress.Shows(Format("施工Step %d / 2　円弧 ", step)) &&
                std::ranges::find(stepsSeen, step) == stepsSeen.end()) {
                stepsSeen.push_back(step);
                if (step == 2) {
                    progress.Click("ｷｬﾝｾﾙ");
                }
            }
        }
    });
    const CString stopped = "施工Step 2 は計算中断 (探索済みの円弧による)";
    CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    w.Type("計画安全率 p.Fs =", 1.2);
    ExpectMessage(kSearchStoppedNotice);
    w.Click("計算開始");
    EXPECT_EQ(stepsSeen, (std::vector<int>{1, 2}));
    ASSERT_EQ(check.driver.GetStepMeshes().size(), 2u);
    EXPECT_FALSE(check.driver.GetStepMeshes()[0].cancelled);
    EXPECT_TRUE(check.driver.GetStepMeshes()[1].cancelled);
    EXPECT_TRUE(w.Shows(stopped));
    // The mark stays with the results when the check is opened again, and goes with them.
    dialog.DestroyWindow();
    CAncOptionTopDownCheckDlg reopened(check.driver, check.reference, check.Context(), nullptr);
    reopened.Create();
    Window again(reopened);
    EXPECT_TRUE(again.Shows(stopped));
    ExpectDialog("すべり面条件", [excludeLowHeads](Window& conditions) {
        conditions.SetChecked("すべり面頭部のY座標が、掘削標高以下の場合は除外する", !excludeLowHeads);
        conditions.Click("OK");
    });
    ExpectMessage("古い計算結果は消去しました。");
    again.Click("すべり面条件");
    EXPECT_FALSE(check.driver.IsResultExistSomewhere());
    EXPECT_FALSE(again.Shows("計算中断"));
    reopened.DestroyWindow();
}

// An anchor that is not in use has no column: the columns, the heads and the calculation list are the anchors in use,
// highest first.
TEST(TopDownCheck, OnlyTheAnchorsInUseHaveColumns) {
    TopDownCheck check;
    check.Anchors()[1]->use = 0;  // the head at 5 m
    check.driver.construction.stages = {{.elevation = 0, .anchorCount = 2}};
    CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    EXPECT_THAT(SheetDriver(w, "安全率Fs").Headings(), testing::Contains("No\n2"));
    EXPECT_THAT(SheetDriver(w, "安全率Fs").Headings(), testing::Not(testing::Contains("No\n3")));
    ASSERT_EQ(check.driver.data.GetSizeAllAnchor(), 2);
    EXPECT_NEAR(check.driver.data.GetArrayAnchor(0)->head.y, 8, 1e-9);
    EXPECT_NEAR(check.driver.data.GetArrayAnchor(1)->head.y, 2, 1e-9);
    w.Click("掘削標高の設定");
    {
        Window excavation(*dialog.GetExcavationDialog());
        SheetDriver steps(excavation, "掘削標高(m)");
        EXPECT_FALSE(SheetDriver::IsShown(excavation, "No3"));
        EXPECT_EQ(steps.Text("No2", 1), "●");
        excavation.Click("ｷｬﾝｾﾙ");
    }
    dialog.DestroyWindow();
}

TEST(TopDownCheck, RefusesWithoutTheGroundBeforeTheCutAndClearsStaleResults) {
    TopDownCheck check;
    const std::optional<CCase> chosen = std::exchange(check.driver.construction.preCutCase, std::nullopt);
    check.driver.construction.stages = {{.elevation = 0, .anchorCount = 3}};
    CAncOptionTopDownCheckDlg refusing(check.driver, check.reference, check.Context(), nullptr);
    refusing.Create();
    Window(refusing).Type("計画安全率 p.Fs =", 1.2);
    ExpectMessage("切土前ケースが未選択です。");
    Window(refusing).Click("計算開始");
    EXPECT_FALSE(check.driver.IsResultExistSomewhere());
    refusing.DestroyWindow();

    check.driver.construction.preCutCase = chosen;
    CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    w.Type("計画安全率 p.Fs =", 1.2);
    w.Click("計算開始");
    ASSERT_TRUE(check.driver.IsResultExistSomewhere());
    ExpectDialog("すべり面条件", [](Window& conditions) {
        conditions.Click("最下部のすべり面");
        conditions.Click("OK");
    });
    ExpectMessage("古い計算結果は消去しました。");
    w.Click("すべり面条件");
    EXPECT_FALSE(check.driver.IsResultExistSomewhere());
    EXPECT_EQ(check.driver.construction.slipChoice, 2);
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test

namespace test {
namespace {

/// Notes what the excavation dialog reports when it ends.
class Receiver : public CWnd {
public:
    std::vector<WPARAM> reports;

protected:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == kExcavationEndedMessage) {
            reports.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

/// The excavation dialog of a top-down cut from 10 m to 0 m, open on the wedge's anchors, whose heads stand at 8, 5 and
/// 2 m, highest first.
struct ExcavationDialog {
    TopDownCheck check;
    Receiver receiver;
    CKussakuHyoukouDlg dialog{Listed(check.driver), &receiver, nullptr, 10, 0};
    Window w{Created(dialog)};
    SheetDriver steps{w, "掘削標高(m)"};

    static CAnchorDriver& Listed(CAnchorDriver& driver) {
        driver.data.SetCalcArrayAnchorHaiti();
        return driver;
    }
    static CWnd& Created(CKussakuHyoukouDlg& dialog) {
        dialog.Create();
        return dialog;
    }
};

TEST(Excavation, ElevationsFromThePitchTheAnchorsAndTheView) {
    ExcavationDialog open;
    auto& [check, receiver, dialog, w, steps] = open;

    ExpectDialog("等ピッチで代入", [](Window& pitch) {
        EXPECT_EQ(pitch.Number("照査開始標高"), 10.0);  // the top of the cut
        pitch.Type("掘削標高のピッチ", 4.0);
        pitch.Click("1行代入");
        pitch.Click("代入");
    });
    w.Click("等ピッチで代入");
    EXPECT_EQ(steps.Text("掘削標高(m)", 1), "10.000");
    EXPECT_EQ(steps.Text("掘削標高(m)", 3), "2.000");
    EXPECT_EQ(steps.Text("掘削標高(m)", 4), "0.000");
    EXPECT_EQ(steps.Text("掘削標高(m)", 5), "");
    EXPECT_EQ(steps.Text("掘削段階", 1), "0");  // at the top of the cut

    // H below each head, rounded down to 0.5 m: 6.5, 3.5 and 0.5 m, each in two rows.
    ExpectMessage("比高を入力してください");
    w.Click("アンカー位置で代入");
    w.Type("H =", 1.2);
    w.Choose("切り下げ丸め", "0.5");
    ExpectDialog("アンカー位置で代入", [](Window& positions) {
        positions.Click("2行代入 (打設前後を設定)");
        positions.Click("代入");
    });
    w.Click("アンカー位置で代入");
    const std::vector<std::string> assigned = steps.ColumnTexts("掘削標高(m)");
    EXPECT_EQ(std::vector<std::string>(assigned.begin(), assigned.begin() + 7),
              (std::vector<std::string>{"6.500", "6.500", "3.500", "3.500", "0.500", "0.500", ""}));
    EXPECT_EQ(check.driver.construction.cutValue, 1.2);
    EXPECT_EQ(check.driver.construction.cutRounding, 0.5);

    // Marks: the first of two rows holds what was installed before digging to its level.
    w.Click("●印 全設置");
    EXPECT_EQ(steps.RowTexts(1), (std::vector<std::string>{"1", "6.500", "-", "≫", "", "", ""}));
    EXPECT_EQ(steps.Text("No1", 2), "●");
    EXPECT_EQ(steps.Text("No2", 2), "");  // its head at 5 m lies below 6.5 m in the cut
    EXPECT_EQ(steps.Text("No3", 6), "●");

    // A click on a head inserts its cut point, elsewhere the clicked level to a millimetre, in falling order.
    dialog.SetMousePoint(check.driver.data.GetArrayAnchor(0)->head);
    EXPECT_EQ(steps.Text("掘削標高(m)", 1), "6.500");
    dialog.SetMousePoint({3, 7.12345});
    EXPECT_EQ(steps.Text("掘削標高(m)", 1), "7.123");
    EXPECT_EQ(steps.Text("掘削標高(m)", 2), "7.123");
    EXPECT_EQ(steps.Text("掘削標高(m)", 3), "6.500");

    w.Click("ｷｬﾝｾﾙ");
    w.Click("OK");
    EXPECT_EQ(receiver.reports, (std::vector<WPARAM>{2, 1}));
    EXPECT_EQ(dialog.GetSteps().front().elevation, 7.123);
    dialog.DestroyWindow();
}

// "全部" marks what the row's level allows, or clears a row that holds a mark; a grey cell marks nothing, but the
// deeper steps still take the row's marks.
TEST(Excavation, TheAllColumnAndAGreyCell) {
    ExcavationDialog open;
    auto& [check, receiver, dialog, w, steps] = open;
    for (const auto& [row, elevation] : {std::pair{1, "10"}, {2, "5"}, {3, "5"}, {4, "0"}}) {
        steps.Type("掘削標高(m)", row, elevation);
    }
    const auto marks = [&](int row) {
        return steps.Text("No1", row) + "|" + steps.Text("No2", row) + "|" + steps.Text("No3", row);
    };
    steps.Click("全部", 3);  // at 5 m the head at 2 m lies in the cut below it
    EXPECT_EQ(marks(3), "●|●|");
    EXPECT_EQ(marks(4), "●|●|");
    steps.Click("全部", 3);
    EXPECT_EQ(marks(3), "||");
    EXPECT_EQ(marks(4), "●|●|");  // a deeper step keeps what it holds
    steps.Click("全部", 1);       // nothing can be installed at the top
    EXPECT_EQ(marks(1), "||");

    w.Click("指定ポイントのみ個別に配置");
    steps.Click("No2", 4);
    EXPECT_EQ(marks(4), "●||");
    steps.Click("No2", 3);
    EXPECT_EQ(marks(3), "|●|");
    w.Click("全施工ステップも自動配置");
    steps.Click("No3", 3);  // grey
    EXPECT_EQ(marks(3), "|●|");
    EXPECT_EQ(marks(4), "●|●|");
    w.Click("ｷｬﾝｾﾙ");
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test
namespace test {
namespace {

// Ten anchors make fourteen columns: the window opens wide enough for all of them, and does not widen only later.
TEST(TopDownCheck, OpensWideEnoughForEveryAnchorColumn) {
    TopDownCheck check;
    check.driver.data.areas.GetAt(0)->count = 10;
    check.driver.data.areas.GetAt(0)->spacing = 1;
    check.driver.data.DataConstruct(-1);
    for (int i = 0; i < 5; ++i) {
        check.driver.construction.stages.push_back({.elevation = 5.0 - i, .anchorCount = 2 * i});
    }
    CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    EXPECT_EQ(SheetDriver(w, "安全率Fs").Headings().size(), 14u);
    const double opened = dialog.GetWindowRect().Width();
    DoEventsVC();
    EXPECT_EQ(dialog.GetWindowRect().Width(), opened);
    EXPECT_GT(opened, 900);
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Dug down to 5 m, the toe of the case's plane lies under soil still in place: the step is calculated on the plane
// with its toe risen at 45° from (0, 0) to the step's ground at (−2.5, 2.5), and that surface alone is what the view
// draws and the printout reports. Another slip surface that the case shows is not the step's.
TEST(TopDownCheck, AStepOnTheSlipSurfaceShowsTheSurfaceFittedToItsCut) {
    for (const Side side : kBothSides) {
        TopDownCheck check(side);
        const int other = check.slope.list.Add(CSpSlideFace({check.slope.On({25, -5}), check.slope.On({35, -5})}));
        check.slope.analysisCase.SetVisible(true, ShapeKind::SlideFace, other);
        check.driver.construction.stages = {{.elevation = 5, .anchorCount = 0}};
        CAncOptionTopDownCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
        dialog.Create();
        Window w(dialog);
        w.Type("計画安全率 p.Fs =", 1.2);
        w.Click("計算開始");
        ASSERT_EQ(check.driver.construction.selectedStage, 0);

        const SectionExtent extent = check.slope.list.GetExtent();
        const ViewInf view({extent.left - 5, extent.right + 5, extent.bottom - 5, extent.top + 5}, {0, 0, 600, 350});
        ui::Image image(600, 350);
        DrawAnchorCheck(image.GetDC(), view, check.driver);
        // Slip surfaces are red; over the soil its smoothed edge is mixed with the soil's colour.
        const auto red = [&](CDPoint at) {
            const CPoint device = view.ToDevice(check.slope.On(at));
            int count = 0;
            for (int y = device.y - 3; y <= device.y + 3; ++y) {
                for (int x = device.x - 3; x <= device.x + 3; ++x) {
                    const COLORREF pixel = image.GetPixel(x, y);
                    count += GetRValue(pixel) > 200 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100;
                }
            }
            return count;
        };
        EXPECT_GT(red({-1.25, 1.25}), 0) << "the toe risen through the soil still in place";
        EXPECT_GT(red({10, 5}), 0) << "the plane";
        EXPECT_EQ(red({30, -5}), 0) << "the case's other surface";

        check.view.printedCase = &check.slope.analysisCase;
        w.Click("印刷");
        ASSERT_EQ(check.view.prints.size(), 1u);
        EXPECT_EQ(check.view.prints[0].mode, AnchorCheckMode::FixedSlipSurface);
        const std::vector<CDPoint>& printed = check.view.prints[0].slipSurface;
        ASSERT_FALSE(printed.empty());
        const CDPoint toe = check.slope.On({-2.5, 2.5});
        EXPECT_TRUE(std::ranges::any_of(printed, [&](const CDPoint& p) { return p == toe; }));
        // The surface belongs to the step: the case keeps none of it after the request.
        EXPECT_EQ(check.slope.analysisCase.GetRepSlideFace(), nullptr);
        dialog.DestroyWindow();
    }
}

}  // namespace
}  // namespace test
