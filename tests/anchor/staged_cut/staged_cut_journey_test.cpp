// The staged cut with anchors through the hub, as a user works it, on the cut of examples/anchored_cut.json.

#include <cmath>

#include <gmock/gmock.h>

#include "anchor/staged_cut/project_cut_anc_dlg.h"
#include "platform/calc/stability.h"
#include "support/dxf_audit.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using ::testing::ElementsAre;

constexpr auto kKind = CountermeasureKind::StagedCutWithAnchors;
constexpr const char* kTitle = "アンカー照査 (簡易機能・逆巻き施工)";

/// What one anchor adds to ΣS with formula 1 and both effects at β = α + θ = 35° + 30°: P·(cos β + sin β·tan 30°),
/// P = Td/a = 192.96 kN/m.
double PerAnchor() {
    constexpr double kPi = 3.1415926536;
    const double beta = 65.0 / 180 * kPi;
    return 192.96 * (std::cos(beta) + std::sin(beta) * std::tan(30.0 / 180 * kPi));
}

/// The cut level of the stage of anchor k: its head lies 0.5 + 1.5 (k − 1) m down the 2:1 face from (33.5, 17), and
/// the stage is cut 0.5 m below it.
double StageLevel(int k) {
    return 17 - 2 * (0.5 + 1.5 * (k - 1)) / std::sqrt(5.0) - 0.5;
}

double HandFs(const SliceTotals& totals, int anchors) {
    return (totals.resisting + anchors * PerAnchor()) / totals.driving;
}

class StagedCutJourney : public ::testing::Test {
protected:
    Window OpenCheck() {
        host.Open(kKind, "切土後");
        return FindWindow(kTitle);
    }
    CProjectCutAncData& Working() { return *host.Hub().StateOf<CProjectCutAncData>(kKind).workingCopy; }
    CProjectCutAncData& Kept() { return host.Hub().StateOf<CProjectCutAncData>(kKind).data; }

    static void ChoosePreCutCase(Window& dialog) {
        ExpectDialog("切土前地形ケースの選択", [](Window& choice) { choice.Click("OK"); });
        dialog.Click("切土前のケース選択");
    }

    /// Five anchors on the lower face of the cut, from (34, 18) down to (30, 10), as the check by installation order
    /// has them: from (33.5, 17) 0.5 m down the face, then every 1.5 m along it (StageLevel), θ = 30°, a = 1 m,
    /// La = 6 m; each stage is cut 0.5 m below its anchor.
    void EnterPlacement(Window& dialog) {
        host.Hub().SetShapeMousePoint({33.0, 17.5});
        dialog.Type("X =", 33.5);
        dialog.Press(Key::Tab);
        dialog.Click("下段方向");
        TypeAll(dialog, {{"離れ", 0.5}, {"アンカー段数", 5}, {"b =", 1.5}, {"θ =", 30}, {"a =", 1}, {"La =", 6}});
        dialog.Type("dy =", 0.5);
        dialog.Focus("X =");
    }

    static void EnterSettings(Window& dialog) {
        dialog.Click("角度指定");
        dialog.Type("α =", 35);
        dialog.Click(" Fs = ([地すべり抵抗力] + [アンカー力]・(cosβ+sinβ・tanφ)) / [地すべり力]");
        dialog.Click("引き止め＋締め付け");
        dialog.Type("φ =", 30);
        dialog.Press(Key::Tab);
        dialog.Click("設計アンカー力 直接指定");
        dialog.Type("Td =", 192.96);
    }

    Journey host{"anchored_cut"};
};

TEST_F(StagedCutJourney, ChecksEachStageBeforeAndAfterItsAnchorAndRegistersAStage) {
    const SliceTotals before = CalculateStability(host.Conditions(), host.Case("切土前")).totals;
    const SliceTotals after = CalculateStability(host.Conditions(), host.Case("切土後")).totals;
    Window dialog = OpenCheck();
    EXPECT_EQ(dialog.CurrentTab(), "条件1(切土前地形の設定)");
    ChoosePreCutCase(dialog);
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "条件2(配置設定)");
    EnterPlacement(dialog);
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "条件3(計算設定)");
    EnterSettings(dialog);
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "計算");
    dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    dialog.Click("計算開始");

    // One row more than there are anchors; the last is the end of the cut, without Fs before installation. The first
    // shows the top of the cut, where the face meets the terrain before it at (40, 26).
    SheetDriver rows(dialog, "備考");
    ASSERT_EQ(rows.RowCount(), 6);
    EXPECT_THAT(rows.ColumnTexts(1), ElementsAre("-", "2", "3", "4", "5", "-"));
    // 14.711, 13.370, 12.028 and 10.686.
    EXPECT_THAT(rows.ColumnTexts("切土標高(m)"),
                ElementsAre("26.000", Format("%.3f", StageLevel(2)), Format("%.3f", StageLevel(3)),
                            Format("%.3f", StageLevel(4)), Format("%.3f", StageLevel(5)), "10.000"));
    EXPECT_EQ(rows.Text("備考", 6), "切土末端");
    EXPECT_THAT(rows.Text("打設前Fs", 6), ::testing::StartsWith("---"));

    // Stage 0 is the terrain before the cut, and the last the finished cut, which is the case after it.
    EXPECT_NEAR(rows.Number("打設後Fs", 1), HandFs(before, 1), 0.0005);
    EXPECT_NEAR(rows.Number("打設後Fs", 6), HandFs(after, 5), 0.0005);
    // Between them each stage adds its anchor to those above it, on its own slices.
    for (int row = 2; row <= 5; ++row) {
        const SimplifiedResult& result = Working().anchors.GetArrayAnchor(row - 1)->simplified;
        const SliceTotals stage{.resisting = result.s, .driving = result.t};
        EXPECT_NEAR(rows.Number("打設前Fs", row), HandFs(stage, row - 1), 0.0005) << row;
        EXPECT_NEAR(rows.Number("打設後Fs", row), HandFs(stage, row), 0.0005) << row;
    }
    // The soil between the two terrains from (20, 10) to (40, 26), over the faces and the berm: 80 m³/m.
    EXPECT_EQ(rows.Text("切土量(m3/m)", 6), "80.000");

    // Back on the results from another page, the cursor row's anchor is highlighted again, the first one too.
    dialog.SelectTab("条件3(計算設定)");
    EXPECT_EQ(Working().GetActiveNum(), -1);
    dialog.SelectTab("計算");
    EXPECT_EQ(Working().GetActiveNum(), 0);

    // The view shows the cut of the cursor row, and a later row registers it as a case.
    rows.SelectRow(3);
    ASSERT_NE(Working().line.study.GetActive(), nullptr);
    EXPECT_NEAR(Working().line.study.GetActive()->height, StageLevel(3), 1e-9);
    host.PaintView("staged-cut-view");
    const int casesBefore = host.Doc().Cases().GetSize();
    ExpectDialog("ケースの登録", [](Window& names) { names.Click("OK"); });
    dialog.Click("ケース登録");
    const double stageFs = Working().anchors.GetArrayAnchor(2)->simplified.fsNone;

    dialog.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen(kTitle));
    EXPECT_THAT(host.messages, ::testing::Contains(35u));
    ASSERT_EQ(host.Doc().Cases().GetSize(), casesBefore + 1);
    const CCase& registered = host.Doc().Cases().GetAt(casesBefore);
    EXPECT_NEAR(CalculateStability(host.Conditions(), registered).result.fs, stageFs, 0.0005);

    host.SaveAndReopen();
    EXPECT_EQ(Kept().anchors.dy, 0.5);
    EXPECT_EQ(Kept().anchors.spacing, 1.0);
    EXPECT_EQ(Kept().GetPFsN(), 1.2);
    ASSERT_NE(Kept().GetBaseCase(), nullptr);
    EXPECT_EQ(Kept().GetBaseCase()->GetCaseName(), "切土前");

    Window again = OpenCheck();
    again.SelectTab("計算");
    EXPECT_EQ(SheetDriver(again, "備考").RowCount(), 0);
    again.SelectTab("条件2(配置設定)");
    again.Type("dy =", 2);
    again.Click("ｷｬﾝｾﾙ");
    EXPECT_EQ(Kept().anchors.dy, 0.5);
}

TEST_F(StagedCutJourney, CadOutputDrawsTheStageOfTheCursorRowAndTheAnchors) {
    Window dialog = OpenCheck();
    ChoosePreCutCase(dialog);
    dialog.SelectTab("条件2(配置設定)");
    EnterPlacement(dialog);
    dialog.SelectTab("条件3(計算設定)");
    EnterSettings(dialog);
    dialog.SelectTab("計算");
    dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    dialog.Click("計算開始");
    SheetDriver(dialog, "備考").SelectRow(3);
    // As the host writes the file: the case's section, then the stage and the anchors.
    const DxfDrawing drawing = OutputCad(host, dialog, "staged-cut.dxf");
    // Each anchor's free length starts at its head on the lower face, x = 30 + (y − 10)/2.
    int heads = 0;
    bool levelOfStage = false;
    for (const DxfEntity& entity : drawing.OnLayer(cad::Layer::Reinforcement)) {
        const cad::Point& first = entity.points.front();
        if (entity.type == "LINE" && std::abs(first.x - (30 + (first.y - 10) / 2)) < 1e-6) {
            ++heads;
        }
    }
    for (const DxfEntity& entity : drawing.OnLayer(cad::Layer::Ground)) {
        // The ground of the stage of row 3 runs level at its elevation.
        for (std::size_t i = 1; i < entity.points.size(); ++i) {
            levelOfStage |= std::abs(entity.points[i - 1].y - StageLevel(3)) < 1e-6 &&
                            std::abs(entity.points[i].y - StageLevel(3)) < 1e-6;
        }
    }
    EXPECT_EQ(heads, 5);
    EXPECT_TRUE(levelOfStage);
    dialog.Click("ｷｬﾝｾﾙ");
}

// Anchors typed on the placement page are drawn at once, each with the free length that the run would give it, and
// again when the document is reopened.
TEST_F(StagedCutJourney, DrawsTheTypedAnchorsAndThoseOfAReopenedDocument) {
    constexpr COLORREF kAnchorColor = RGB(128, 64, 0);
    Window dialog = OpenCheck();
    ChoosePreCutCase(dialog);
    dialog.SelectTab("条件2(配置設定)");
    const int bare = host.PaintView().CountPixels(kAnchorColor);
    EnterPlacement(dialog);
    const int placed = host.PaintView("staged-cut-placed").CountPixels(kAnchorColor);
    EXPECT_GT(placed, bare + 100);
    for (const CAnchor& anchor : Working().anchors.GetCalcList()) {
        EXPECT_TRUE(isvalids(anchor.lengthFree));
    }
    dialog.Click("閉じる");
    host.SaveAndReopen();
    OpenCheck();
    EXPECT_EQ(host.PaintView().CountPixels(kAnchorColor), placed);
}

TEST_F(StagedCutJourney, RefusesInTheOrderOfItsChecks) {
    Window dialog = OpenCheck();
    dialog.SelectTab("条件2(配置設定)");
    EnterPlacement(dialog);
    dialog.SelectTab("条件3(計算設定)");
    EnterSettings(dialog);
    dialog.SelectTab("計算");
    ExpectMessage("条件が不足しています。\n\n(切土前地形が登録されていません)");
    dialog.Click("計算開始");

    dialog.SelectTab("条件1(切土前地形の設定)");
    ChoosePreCutCase(dialog);
    dialog.SelectTab("計算");
    dialog.Type("施工時の計画安全率 p.Fs =", "");
    ExpectMessage("施工時の計画安全率が入力されていません。");
    dialog.Click("計算開始");

    // A pre-cut case of the same name as the case after the cut.
    Working().line.conditions.existingCase->SetCaseName("切土後");
    ExpectMessage("この条件では計算できません。\n\n(切土前と切土後のケースが同じです)");
    dialog.Click("計算開始");
    Working().line.conditions.existingCase->SetCaseName("どこにもない");
    ExpectMessage("条件が不足しています。\n\n(切土前地形の設定 - ケース 「どこにもない」は存在しません)");
    dialog.Click("計算開始");
    dialog.Click("ｷｬﾝｾﾙ");
}

}  // namespace
}  // namespace test
