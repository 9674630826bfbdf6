// The check by installation order through the hub, as a user works it, on the cut of examples/anchored_cut.json.

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "anchor/simple_check/anchor_simple_check_dlg.h"
#include "anchor/tendon/stand_in.h"
#include "platform/calc/stability.h"
#include "platform/ui/clipboard.h"
#include "support/dxf_audit.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using ::testing::ElementsAre;

constexpr auto kKind = CountermeasureKind::SimpleAnchorCheck;
constexpr const char* kTitle = "アンカー照査 (簡易機能・打設順序)";
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// Five anchors on the lower face of the cut, which runs straight from (30, 10) to (34, 18): from (33.5, 17) down the
/// face, the first 0.5 m along it, then every 1.5 m, so at d = 0.5, 2, 3.5, 5, 6.5 from it, (33.5, 17) − d·(1, 2)/√5
/// (FaceHead). θ = 30°, a = 1 m, La = 6 m.
void EnterPlacement(Journey& host, Window& dialog) {
    // A click beside the face lands on it: (33, 17.5) is nearest to (33.7, 17.4) of the line y = 10 + 2 (x - 30),
    // whose direction is (1, 2)/√5; the projection of (3, 7.5) is (3 + 15)/5 = 3.6 along x.
    host.Hub().SetShapeMousePoint({33.0, 17.5});
    EXPECT_NEAR(dialog.Number("X ="), 33.6, 1e-9);
    EXPECT_NEAR(dialog.Number("Y ="), 17.2, 1e-9);
    dialog.Type("X =", 33.5);
    dialog.Press(Key::Tab);
    EXPECT_NEAR(dialog.Number("Y ="), 17.0, 1e-9);
    dialog.Click("下段方向");
    TypeAll(dialog, {{"離れ", 0.5}, {"アンカー段数", 5}, {"b =", 1.5}, {"θ =", 30}, {"a =", 1}, {"La =", 6}});
    dialog.Focus("X =");
}

CDPoint FaceHead(int k) {
    const double d = 0.5 + 1.5 * (k - 1);
    return {33.5 - d / std::sqrt(5.0), 17 - 2 * d / std::sqrt(5.0)};
}

/// "角度指定" α = 35°, so β = 65° for every anchor; formula 1 with both effects and tanφ = tan 30°.
void EnterSettings(Window& dialog) {
    dialog.Click("角度指定");
    dialog.Type("α =", 35);
    dialog.Click(" Fs = ([地すべり抵抗力] + [アンカー力]・(cosβ+sinβ・tanφ)) / [地すべり力]");
    dialog.Click("引き止め＋締め付け");
    dialog.Type("φ =", 30);
    dialog.Press(Key::Tab);
    dialog.Click("許容アンカー力");
}

/// U 40.2 mm, dA 115 mm, Tus 458 kN, Tys 390 kN, τ 0.60, τb 0.80 N/mm², Fs 2.5: with La = 6 m, Ta1 = 0.60·458 =
/// 274.80, Tab = 6·40.2·0.80 = 192.96, Tag = π·115·6·0.60/2.5 = 520.25, so Td = 192.96 kN.
void EnterTendon(Window& dialog) {
    SheetDriver sheet(dialog, "値");
    sheet.Type("値", 4, "40.2");
    sheet.Type("値", 5, "115");
    sheet.Type("値", 6, "458");
    sheet.Type("値", 7, "390");
    dialog.Type("τ =", 0.6);
    dialog.Type("τ{_b} =", 0.8);
    dialog.Type("Fs =", 2.5);
    dialog.Press(Key::Tab);
}

/// Fs after k anchors of the hand calculation: each adds P·(cos β + sin β·tan φ) to ΣS, with P = Td/a = 192.96 kN/m.
double HandFs(const SliceTotals& totals, int k) {
    constexpr double kPi = 3.1415926536;
    const double beta = 65.0 / 180 * kPi;
    const double perAnchor = 192.96 * (std::cos(beta) + std::sin(beta) * 0.577350);
    return (totals.resisting + k * perAnchor) / totals.driving;
}

class SimpleCheckJourney : public ::testing::Test {
protected:
    Window OpenCheck() {
        host.Open(kKind, "切土後");
        return FindWindow(kTitle);
    }
    /// The five anchors of EnterPlacement with Td = 100 kN given directly, on the results page with p.Fs = 1.2.
    void EnterAllWithTd100(Window& dialog) {
        EnterPlacement(host, dialog);
        dialog.SelectTab("条件2(計算設定)");
        EnterSettings(dialog);
        dialog.Click("設計アンカー力 直接指定");
        dialog.Type("Td =", 100);
        dialog.SelectTab("計算");
        dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    }
    CAnchorData& Working() { return *host.Hub().StateOf<CAnchorData>(kKind).workingCopy; }
    CAnchorData& Kept() { return host.Hub().StateOf<CAnchorData>(kKind).data; }

    Journey host{"anchored_cut"};
};

TEST_F(SimpleCheckJourney, ChecksEachAnchorInItsOrderAndKeepsTheInputOnly) {
    const SliceTotals totals = CalculateStability(host.Conditions(), host.Case("切土後")).totals;
    Window dialog = OpenCheck();
    EXPECT_TRUE(HubLink::IsMouseEnable());
    // A second request while it is open neither shows the picker nor touches the case of the open dialog.
    host.Ask(kKind, "切土後");
    EXPECT_EQ(Working().GetCase(), &host.Hub().StateOf<CAnchorData>(kKind).workingCase);
    EnterPlacement(host, dialog);
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "条件2(計算設定)");
    EnterSettings(dialog);
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "条件3(鋼材設定)");
    EnterTendon(dialog);
    EXPECT_TRUE(dialog.Shows(" 192.96 kN"));
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "計算");
    dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    dialog.Click("計算開始");

    // Anchors from the top down; the count column shows "-" in row 1.
    SheetDriver rows(dialog, "備考");
    ASSERT_EQ(rows.RowCount(), 5);
    EXPECT_THAT(rows.ColumnTexts(1), ElementsAre("-", "2", "3", "4", "5"));
    for (int k = 1; k <= 5; ++k) {
        const double expected = HandFs(totals, k);
        EXPECT_NEAR(rows.Number("施工時安全率Fs", k), expected, 0.0005) << k;
        EXPECT_EQ(rows.ForeColor("施工時安全率Fs", k), expected >= 1.2 ? kBlue : kRed) << k;
        EXPECT_NEAR(rows.Number("打設位置Y(m)", k), FaceHead(k).y, 0.0005);
    }
    // The hand calculation puts the planned 1.2 between the fourth and the fifth anchor.
    EXPECT_LT(HandFs(totals, 4), 1.2);
    EXPECT_GT(HandFs(totals, 5), 1.2);

    // The clipboard has six fields a line, with the count as the sheet shows it.
    dialog.Click("データをクリップボードにコピー");
    const std::vector<CString> lines = SplitLines(GetClipboardText());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "No. \t アンカー段数 \t 打設位置X(m) \t Y(m) \t 施工時安全率Fs \t 備考 ");
    // (33.276, 16.553) and (30.593, 11.186).
    EXPECT_EQ(lines[1], Format("1\t-\t33.276\t16.553\t%.3f\t", HandFs(totals, 1)));
    EXPECT_EQ(lines[5], Format("5\t5\t30.593\t11.186\t%.3f\t", HandFs(totals, 5)));

    // The view highlights the anchor of the cursor row; row 1 cannot be printed, row 3 can.
    EXPECT_EQ(Working().GetActiveNum(), 0);
    EXPECT_FALSE(dialog.IsEnabled("印刷"));
    rows.SelectRow(3);
    EXPECT_EQ(Working().GetActiveNum(), 2);
    EXPECT_TRUE(dialog.IsEnabled("印刷"));
    host.PaintView("simple-check-view");
    // Back on the results the cursor row is highlighted again, also when it is the first.
    rows.SelectRow(1);
    dialog.SelectTab("条件1(配置設定)");
    EXPECT_EQ(Working().GetActiveNum(), -1);
    dialog.SelectTab("計算");
    EXPECT_EQ(Working().GetActiveNum(), 0);

    dialog.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen(kTitle));
    EXPECT_FALSE(HubLink::IsMouseEnable());
    EXPECT_THAT(host.messages, ::testing::Contains(35u));
    host.SaveAndReopen();
    EXPECT_EQ(Kept().spacing, 1.0);
    EXPECT_EQ(Kept().model.lengthBody, 6.0);
    EXPECT_EQ(Kept().plannedFs, 1.2);
    EXPECT_EQ(Kept().designLoad, 1);
    EXPECT_EQ(Kept().model.tendonSettings.tendon.tus, 458.0);

    Window again = OpenCheck();
    EXPECT_NEAR(again.Number("X ="), 33.5, 1e-9);
    EXPECT_EQ(again.Number("アンカー段数"), 5);
    again.SelectTab("計算");
    EXPECT_EQ(SheetDriver(again, "備考").RowCount(), 0);
    EXPECT_EQ(again.Number("施工時の計画安全率 p.Fs ="), 1.2);
    // "ｷｬﾝｾﾙ" keeps what the hub holds.
    again.SelectTab("条件1(配置設定)");
    again.Type("a =", 3);
    again.Press(Key::Tab);
    again.Click("ｷｬﾝｾﾙ");
    EXPECT_EQ(Kept().spacing, 1.0);
}

// The view draws the anchors of a document as it is reopened, before anything is typed.
TEST_F(SimpleCheckJourney, AReopenedDocumentShowsItsAnchorsAtOnce) {
    constexpr COLORREF kAnchorColor = RGB(128, 64, 0);
    Window dialog = OpenCheck();
    const int bare = host.PaintView().CountPixels(kAnchorColor);
    EnterPlacement(host, dialog);
    const int placed = host.PaintView().CountPixels(kAnchorColor);
    EXPECT_GT(placed, bare + 100);
    dialog.Click("閉じる");
    host.SaveAndReopen();
    OpenCheck();
    EXPECT_EQ(Working().GetSizeAllAnchor(), 5);
    EXPECT_EQ(host.PaintView("simple-check-reopened").CountPixels(kAnchorColor), placed);
}

TEST_F(SimpleCheckJourney, MarksAnchorsBeyondTheSlipSurfaceAndCountsFromTheBottomUp) {
    const SliceTotals totals = CalculateStability(host.Conditions(), host.Case("切土後")).totals;
    Window dialog = OpenCheck();
    EnterPlacement(host, dialog);
    // Range 2: three anchors up the ground from (80, 35.2), 0.2 m apart, behind the head of the slip surface at x = 67.
    dialog.Choose("配置設定", "範囲 2");
    dialog.Type("X =", 80);
    dialog.Press(Key::Tab);
    dialog.Click("上段方向");
    TypeAll(dialog, {{"離れ", 0}, {"アンカー段数", 3}, {"b =", 0.2}});
    dialog.Click("下段から上段へ");
    dialog.Click("次へ >>");
    EnterSettings(dialog);
    // The design force given directly skips the tendon page both ways: Td = 192.96 kN as above.
    dialog.Click("設計アンカー力 直接指定");
    dialog.Type("Td =", 192.96);
    dialog.Click("次へ >>");
    EXPECT_EQ(dialog.CurrentTab(), "計算");
    dialog.Click("<< 戻る");
    EXPECT_EQ(dialog.CurrentTab(), "条件2(計算設定)");
    dialog.SelectTab("計算");
    dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    dialog.Click("計算開始");

    // From the lowest up: the five of the face, then the three behind, which act on nothing. The count column shows
    // "-" where the row above shows the same number, so 5, 5, 5 after 5 read "-", "5", "-".
    SheetDriver rows(dialog, "備考");
    ASSERT_EQ(rows.RowCount(), 8);
    EXPECT_THAT(rows.ColumnTexts(1), ElementsAre("-", "2", "3", "4", "5", "-", "5", "-"));
    for (int row = 1; row <= 8; ++row) {
        EXPECT_NEAR(rows.Number("施工時安全率Fs", row), HandFs(totals, std::min(row, 5)), 0.0005) << row;
        EXPECT_EQ(rows.Text("備考", row), row > 5 ? "すべり面外" : "") << row;
    }
    // The lowest of the face, and the highest behind, 0.4 m up the ground of slope 2/50 from (80, 35.2).
    EXPECT_NEAR(rows.Number("打設位置Y(m)", 1), FaceHead(5).y, 0.0005);
    EXPECT_NEAR(rows.Number("打設位置Y(m)", 8), 35.2 + 0.4 * 2 / std::sqrt(2504.0), 0.0005);
    EXPECT_EQ(rows.ForeColor("備考", 6), kRed);
    // A row whose anchor misses the slip surface cannot be printed; one that meets it can.
    rows.SelectRow(7);
    EXPECT_FALSE(dialog.IsEnabled("印刷"));
    rows.SelectRow(2);
    EXPECT_TRUE(dialog.IsEnabled("印刷"));
    // A click in the view while the results are shown places nothing.
    host.Hub().SetShapeMousePoint({40, 26});
    dialog.SelectTab("条件1(配置設定)");
    EXPECT_NEAR(dialog.Number("X ="), 80.0, 1e-9);
    dialog.Click("ｷｬﾝｾﾙ");
}

TEST_F(SimpleCheckJourney, RefusesIncompleteInputAndPrintsOnlyWhatIsTicked) {
    Window dialog = OpenCheck();
    dialog.SelectTab("計算");
    ExpectMessage("条件が不足しています。\n\n(配置なし)");
    dialog.Click("計算開始");
    dialog.SelectTab("条件1(配置設定)");
    EnterPlacement(host, dialog);
    dialog.SelectTab("計算");
    ExpectMessage("条件が不足しています。\n\n(計算設定)");
    dialog.Click("計算開始");
    dialog.SelectTab("条件2(計算設定)");
    EnterSettings(dialog);
    dialog.Click("設計アンカー力 直接指定");
    dialog.Type("Td =", 100);
    dialog.SelectTab("計算");
    dialog.Type("施工時の計画安全率 p.Fs =", "");
    ExpectMessage("施工時の計画安全率が入力されていません。");
    dialog.Click("計算開始");
    dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    dialog.Click("計算開始");
    SheetDriver(dialog, "備考").SelectRow(2);
    dialog.Click("印刷");
    dialog.Click("Word出力");
    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[0].output, ui::ReportOutput::Print);
    EXPECT_EQ(host.printouts[1].output, ui::ReportOutput::Word);
    // The conditions, the list of the five anchors and the report of the cursor row, whose ΣS and ΣT are those of
    // the case's own calculation.
    const std::vector<ReportTable>& tables = host.printouts[0].content.tables;
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].rows[0][0].text, "1.00");
    EXPECT_EQ(tables[0].rows[0][3].text, "100.00");
    EXPECT_EQ(tables[1].rows.size(), 5u);
    const SliceTotals totals = CalculateStability(host.Conditions(), host.Case("切土後")).totals;
    EXPECT_EQ(tables[2].rows[0][0].text, CUnitFilter::ValidValStr(totals.resisting, UnitKind::ResistingForce));
    EXPECT_EQ(tables[2].rows[0][4].text, "2");
    dialog.Click("安全率照査一覧表");
    dialog.Click("安定計算報告書");
    ExpectMessage("印刷項目がありません。");
    dialog.Click("Word出力");
    EXPECT_EQ(Messages().back().caption, "Word 出力");
    EXPECT_EQ(host.printouts.size(), 2u);
    dialog.Click("ｷｬﾝｾﾙ");
}

TEST_F(SimpleCheckJourney, CancelInTheProgressWindowKeepsTheRowsSoFar) {
    Window dialog = OpenCheck();
    EnterAllWithTd100(dialog);
    CancelRunsAt(3, "アンカー配置の計算により図形を作成中...");
    dialog.Click("計算開始");
    SheetDriver rows(dialog, "備考");
    ASSERT_EQ(rows.RowCount(), 5);
    EXPECT_NE(rows.Text("施工時安全率Fs", 2), "");
    EXPECT_EQ(rows.Text("施工時安全率Fs", 3), "");
    dialog.Click("ｷｬﾝｾﾙ");
}

// The host's CloseAllModelessDialog while the progress window pumps ends the loop; the dialog goes afterwards.
TEST_F(SimpleCheckJourney, ClosingAllDialogsDuringTheCalculationEndsIt) {
    Window dialog = OpenCheck();
    EnterAllWithTd100(dialog);
    bool closed = false;
    WhileOpen("進捗状況", [&](Window& progress) {
        if (!closed && progress.Progress() == 2) {
            closed = true;
            host.Hub().CloseAllModelessDialog();
        }
    });
    dialog.Click("計算開始");
    Settle();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(IsWindowOpen(kTitle));
    EXPECT_FALSE(host.Hub().dialogInUse);
    // Closed without "閉じる": the hub keeps what it had.
    EXPECT_FALSE(isvalids(Kept().spacing));
}

TEST_F(SimpleCheckJourney, CadOutputDrawsTheAnchorsOfTheView) {
    Window dialog = OpenCheck();
    EnterAllWithTd100(dialog);
    dialog.Click("計算開始");
    // As the host writes the file: the section, then what the dialog adds.
    const DxfDrawing drawing = OutputCad(host, dialog, "simple-check.dxf");
    // Each anchor: its free length from the head as a line, its body as a closed outline.
    int heads = 0;
    for (const DxfEntity& entity : drawing.OnLayer(cad::Layer::Reinforcement)) {
        if (entity.type == "LINE" && std::abs(entity.points[0].x - (30 + (entity.points[0].y - 10) / 2)) < 1e-6) {
            ++heads;
        }
    }
    EXPECT_EQ(heads, 5);
    // With the labels of the view: the names of the soils in its legend, in the Japanese TrueType font.
    std::vector<std::pair<std::string, std::string>> legend;
    for (const DxfEntity& entity : drawing.OnLayer(cad::Layer::Legend)) {
        if (entity.type == "TEXT") {
            legend.emplace_back(entity.text, entity.font);
        }
    }
    using Label = std::pair<std::string, std::string>;
    EXPECT_THAT(legend, testing::ElementsAre(Label{"崩積土", "ipaexg.ttf"}, Label{"風化岩", "ipaexg.ttf"}));
    dialog.Click("ｷｬﾝｾﾙ");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

/// The free lengths of the hand calculation, from the head along θ = 30° to the slip surface, d, plus the margin 1.5 m
/// across it, 1.5/sin β with β = 65°: the upper three anchors meet the segment of dip 0.7 from (40, 8), the lower two
/// that of dip 0.1875 from (32, 6.5). For the first, at (33.2764, 16.5528), x = (16.5528 + 33.2764·tan 30° − 8 +
/// 0.7·40)/(0.7 + tan 30°) = 43.6567, d = (43.6567 − 33.2764)/cos 30° = 11.9862, and d + 1.5/sin 65° = 13.6412.
constexpr double kHandFreeLength[] = {13.6412, 12.8529, 12.0646, 10.9637, 9.1281};

TEST_F(SimpleCheckJourney, FreeLengthsFollowTheMarginRefuseShortOnesAndSurviveTheCalculation) {
    Window dialog = OpenCheck();
    ExpectMessage("アンカーが配置されていません。");
    dialog.Click("自由長設定");
    EnterPlacement(host, dialog);
    dialog.SelectTab("条件2(計算設定)");
    EnterSettings(dialog);
    dialog.Click("設計アンカー力 直接指定");
    dialog.Type("Td =", 100);
    dialog.SelectTab("条件1(配置設定)");

    ExpectDialog("自由長設定", [&](Window& lengths) {
        SheetDriver sheet(lengths, "自由長(m)");
        ASSERT_EQ(sheet.RowCount(), 5);
        // Rounded up to 0.5 m at first.
        EXPECT_THAT(sheet.ColumnTexts("自由長(m)"), ElementsAre("14.0000", "13.0000", "12.5000", "11.0000", "9.5000"));
        EXPECT_EQ(sheet.Text("配置範囲", 1), "1");
        // A step of 0 rounds nothing.
        lengths.Type("自由長の丸め", 0);
        lengths.Press(Key::Tab);
        for (int row = 1; row <= 5; ++row) {
            EXPECT_NEAR(sheet.Number("自由長(m)", row), kHandFreeLength[row - 1], 0.00015) << row;
        }
        // Below the required length, in centimetres up: refused and put back.
        ExpectMessage("(必要な自由長に達していません)\n\n 必要長 13.65m");
        sheet.Type("自由長(m)", 1, "13.6");
        EXPECT_NEAR(sheet.Number("自由長(m)", 1), kHandFreeLength[0], 0.00015);
        sheet.Type("自由長(m)", 2, "15");
        EXPECT_EQ(Working().GetArrayAnchor(1)->lengthFree, 15.0);
        lengths.Click("OK");
    });
    dialog.Click("自由長設定");
    EXPECT_EQ(Working().freeRounding, 0.0);

    // Cancel puts back what was there before the dialog.
    ExpectDialog("自由長設定", [&](Window& lengths) {
        SheetDriver(lengths, "自由長(m)").Type("自由長(m)", 2, "20");
        lengths.Type("自由長の丸め", 1);
        lengths.Press(Key::Tab);
        lengths.Click("ｷｬﾝｾﾙ");
    });
    dialog.Click("自由長設定");
    EXPECT_EQ(Working().freeRounding, 0.0);

    dialog.SelectTab("計算");
    dialog.Type("施工時の計画安全率 p.Fs =", 1.2);
    dialog.Click("計算開始");
    EXPECT_EQ(Working().GetArrayAnchor(1)->lengthFree, 15.0);
    EXPECT_NEAR(Working().GetArrayAnchor(0)->lengthFree, kHandFreeLength[0], 0.00015);
    dialog.Click("ｷｬﾝｾﾙ");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// While the tendon page talks to the anchor-design program the dialog stays open, and a refused "閉じる" does not make
// a later "ｷｬﾝｾﾙ" hand the data back.
TEST_F(SimpleCheckJourney, NoCloseWhileTheAnchorDesignProgramTalksAndARefusedCloseHandsNothingBack) {
    Window dialog = OpenCheck();
    dialog.Type("a =", 2.0);
    dialog.Press(Key::Tab);
    dialog.SelectTab("条件3(鋼材設定)");
    const StandIn standIn({"SAY READY", "EXPECT TENDON_KIKAKU", "WAIT 1500", "SAY SERVERCANCEL"});
    int tries = 0;
    WhileOpen(kTitle, [&](Window& open) {
        if (tries++ == 0) {
            ExpectMessage("先に'Talvex'を終了させてください。");
            open.Click("閉じる");
            ExpectMessage("先に'Talvex'を終了させてください。");
            open.Click("ｷｬﾝｾﾙ");
        }
    });
    dialog.Click("Talvexから代入");
    EXPECT_GT(tries, 0);
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Click("ｷｬﾝｾﾙ");
    EXPECT_FALSE(IsWindowOpen(kTitle));
    EXPECT_FALSE(isvalids(Kept().spacing));
}

}  // namespace
}  // namespace test
