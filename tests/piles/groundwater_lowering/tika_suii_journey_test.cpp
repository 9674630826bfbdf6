/*
 * Drives the groundwater-lowering dialog from typed ranges through trial tables to registered
 * cases, clipboard text and printouts. Each test passes Design a script that fills in a range,
 * calculates and reads or selects rows of the result sheet, and most then check the view or the
 * case list. A registered case is judged by its own recalculation and by the height of its water
 * line, so the table and the stored case have to agree. Two tabs offer a parallel shift and a
 * wedge, each with its own inputs and results.
 */
#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "piles/groundwater_lowering/tika_suii_data.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/clipboard.h"
#include "support/journey.h"
#include "support/journey_steps.h"

namespace {

using test::Register;
using test::Results;
using test::SheetDriver;
using test::Side;
using test::Window;
using testing::ElementsAre;

constexpr CountermeasureKind kLowering = CountermeasureKind::GroundwaterLowering;
constexpr char kMissing[] = "条件が不足しています。";

// The script is queued before Open, which runs it while the dialog is up.
void Design(test::Journey& host, const char* caseName, test::Script script) {
    test::ExpectDialog("自動計算－地下水位計算", std::move(script));
    host.Open(kLowering, caseName);
}

// Tests also pass the range by position, as in {3, 2, 1}, which reads up, down, pitch.
void TypeRange(Window& dialog, const WaterLevelRange& range) {
    test::TypeAll(dialog, {{"上へ", range.up}, {"下へ", range.down}, {"ピッチ", range.pitch}});
}

/// Whether the view shows a water line through this point of the top stratum, which has more red than blue.
bool ShowsWaterAt(test::Journey& host, const CDPoint& point) {
    const ui::Image view = host.PaintView();
    const CPoint at = host.ViewInfo().ToDevice(point);
    // Looks one pixel above and below as well, since converting to device pixels may round the
    // line to a neighbouring row.
    return std::ranges::any_of(std::array{-1, 0, 1}, [&](int below) {
        const COLORREF color = view.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y) + below);
        return GetBValue(color) > GetRValue(color);
    });
}

TEST(GroundwaterLowering, FromTheMenuToARegisteredCaseThatGivesItsRowsFs) {
    test::Journey host;
    FsPr row;
    Design(host, "現況", [&](Window& dialog) {
        TypeRange(dialog, {.up = 1, .down = 6, .pitch = 2});
        dialog.Click("計算");
        SheetDriver results = Results(dialog);
        // Trials step away from 0 by the pitch, and the end of the range is added where the pitch
        // misses it: upwards 2 would overshoot, so 1 itself is tried.
        EXPECT_THAT(results.ColumnTexts("変化量Δh(m)"),
                    ElementsAre("-6.0000", "-4.0000", "-2.0000", "0.0000", "1.0000"));
        EXPECT_EQ(results.Text("常時 Fs", 4), "1.020");
        // The rows go from the lowest water to the highest, so Fs falls down the table.
        for (int i = 1; i < 5; ++i) {
            EXPECT_GT(results.Number("常時 Fs", i), results.Number("常時 Fs", i + 1));
        }
        EXPECT_EQ(results.ForeColor("常時 Fs", 1), kBlue);
        EXPECT_EQ(results.ForeColor("常時 Fs", 4), kRed);

        // Row 4 is the unchanged water, which would only repeat the existing case.
        results.SelectRow(4);
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        results.SelectRow(2);
        // Selecting row 2 previews its shift of -4: the line at x = 62 goes from 113 to 109 and no
        // longer shows at its old height.
        EXPECT_TRUE(ShowsWaterAt(host, {62, 109}));
        EXPECT_FALSE(ShowsWaterAt(host, {62, 113}));
        row = test::ResultsOfRow(dialog, 2);
        Register(dialog);
        // Changed after registering, so the new case must still give the row as it was read
        // before.
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.15");
        dialog.Click("閉じる");
    });
    EXPECT_TRUE(host.Hub().caseRegistered);
    EXPECT_THAT(host.messages, ElementsAre(14, 52, 10, 15, 22, 35));

    host.SaveAndReopen();
    test::ExpectAsInRow(host.Calculate("現況(2)"), row);
    EXPECT_EQ(host.Case("現況(2)").GetActiveWaterLevel(host.Conditions())->GetY(62), 109);
    EXPECT_EQ(host.Case("現況").GetActiveWaterLevel(host.Conditions())->GetY(62), 113);

    // Range and planned Fs are remembered with the project, but the results have to be calculated
    // again.
    Design(host, "現況", [](Window& dialog) {
        EXPECT_EQ(dialog.Text("下へ"), "6.000");
        EXPECT_THAT(SheetDriver(dialog, "常時 p.Fs").RowTexts(1), ElementsAre("1.150", "1.000"));
        EXPECT_EQ(Results(dialog).RowCount(), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

/// Works the parallel tab and both forms of the wedge, registers the last, and gives their tables.
std::vector<std::string> WorkEveryPattern(Side side, const char* caseName) {
    test::Journey host("landslide", side);
    std::vector<std::string> tables;
    std::vector<double> lowestFs;
    Design(host, caseName, [&](Window& dialog) {
        const auto calculate = [&] {
            dialog.Click("計算");
            dialog.Click("データをクリップボードにコピー");
            tables.push_back(GetClipboardText());
            // Row 1 holds the largest lowering, 2 m here. The entries are, in order, the parallel
            // shift, the wedge and the extended wedge.
            lowestFs.push_back(Results(dialog).Number("常時 Fs", 1));
        };
        TypeRange(dialog, {3, 2, 1});
        calculate();

        dialog.SelectTab("くさび水位変化");
        EXPECT_EQ(Results(dialog).RowCount(), 0);
        dialog.Type("影響限界点", test::XOn(side, 97));
        dialog.Type("水位変化点", test::XOn(side, 53));
        // The dialog looks up the height of the water line at the typed x; the mirrored section
        // must give the same height.
        EXPECT_EQ(dialog.Text({"Y =", 0}), "124.500");
        TypeRange(dialog, {3, 2, 1});
        EXPECT_EQ(dialog.Text({"Y =", 1}), "110.000");
        calculate();
        const std::string parallelFigure = test::FigureOf(dialog);
        dialog.Click("延長");
        EXPECT_NE(test::FigureOf(dialog), parallelFigure);
        calculate();
        host.PaintView("lowering-wedge");
        Register(dialog);

        dialog.SelectTab("平行水位変化");
        // Each tab keeps its results while the other is in use.
        EXPECT_EQ(Results(dialog).Number("常時 Fs", 1), lowestFs[0]);
        dialog.SelectTab("くさび水位変化");
        // Cancelling does not take back the case registered above, which is calculated below.
        dialog.Click("ｷｬﾝｾﾙ");
    });
    // Without its extension the wedge lowers no part of the line more than the other two do.
    EXPECT_LT(lowestFs[1], lowestFs[0]);
    EXPECT_LT(lowestFs[1], lowestFs[2]);

    const CString newCase = caseName + CString("(2)");
    EXPECT_NEAR(host.Calculate(newCase).fs, lowestFs[2], 0.0005);
    const CSpWaterLevel& water = *host.Case(newCase).GetActiveWaterLevel(host.Conditions());
    // The extended wedge lowers nothing at or beyond its limit at 97 and grows evenly to 2 m at
    // 53, 44 m away. It goes on at that slope, so at 20, 77 m away, it lowers by 3.5 m, from 99.5
    // to 96.
    for (const auto& [x, y] : {std::pair{110.0, 129.0}, {97.0, 124.5}, {53.0, 108.0}, {20.0, 99.5 - 2 * 77 / 44.0}}) {
        EXPECT_NEAR(water.GetY(test::XOn(side, x)), y, 1e-9) << x;
    }
    return tables;
}

TEST(GroundwaterLowering, EveryPatternGivesTheSameInTheMirroredSection) {
    for (const char* caseName : {"現況", "深い円弧"}) {
        EXPECT_EQ(WorkEveryPattern(Side::Mirrored, caseName), WorkEveryPattern(Side::AsWritten, caseName));
    }
}

TEST(GroundwaterLowering, RefusesACaseWithoutWaterAndIncompleteConditions) {
    test::Journey host;
    host.Case("深い円弧").SelectOnly(ShapeKind::WaterLevel, CCase::kNoIndex);
    host.Calculate("深い円弧");
    test::ExpectMessage("水位を１つアクティブに選択してください。");
    // Opened without Design, because a message takes the place of the dialog.
    host.Open(kLowering, "深い円弧");

    Design(host, "現況", [](Window& dialog) {
        const auto expectRefusal = [&] {
            test::ExpectMessage(kMissing);
            dialog.Click("計算");
            // Checked after each click, so that a refusal that failed to appear is not covered by
            // a later one.
            test::VerifyExpectations();
            EXPECT_EQ(Results(dialog).RowCount(), 0);
        };
        // Nothing has been typed yet, so the range itself is missing.
        expectRefusal();
        TypeRange(dialog, {1, 1, -0.5});
        expectRefusal();

        dialog.SelectTab("くさび水位変化");
        TypeRange(dialog, {1, 1, 1});
        dialog.Type("影響限界点", 150);
        dialog.Type("水位変化点", 50);
        // There is no water height at x = 150, so the field stays blank and the wedge cannot be
        // calculated.
        EXPECT_EQ(dialog.Text({"Y =", 0}), "");
        expectRefusal();
        // The limit now coincides with the change point, which leaves an extended wedge no length
        // from which to take its slope.
        dialog.Type("影響限界点", 50);
        dialog.Click("延長");
        expectRefusal();
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(GroundwaterLowering, OnlyARowThatMovesTheWaterCanBeRegistered) {
    test::Journey host;
    Design(host, "現況", [&](Window& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        TypeRange(dialog, {.up = 1, .down = 2, .pitch = 1});
        dialog.Click("計算");
        SheetDriver results = Results(dialog);
        // The rows are -2, -1, 0 and 1; the row numbers used below depend on this.
        ASSERT_EQ(results.Text("変化量Δh(m)", 3), "0.0000");
        results.SelectRow(3);
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        // Raising the water is a change too, so this row may be registered.
        results.SelectRow(4);
        EXPECT_TRUE(dialog.IsEnabled("ケース登録"));
        dialog.SelectTab("くさび水位変化");
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(GroundwaterLowering, ATrialThatACancelledRunDidNotReachStaysBlankAndIsNotRegistered) {
    test::Journey host;
    // Set before the dialog opens, so that it is in force when 計算 starts its runs.
    test::CancelRunsAt(2);
    Design(host, "現況", [&](Window& dialog) {
        TypeRange(dialog, {0, 5, 1});
        dialog.Click("計算");
        // Leaving the tab and returning rebuilds the table, which must not fill the trials that
        // were never run.
        dialog.SelectTab("くさび水位変化");
        dialog.SelectTab("平行水位変化");
        EXPECT_EQ(Results(dialog).ColumnTexts("常時 Fs").size(), 1u);
        // Row 4 stands for a shift of -2, but was not calculated: the view keeps the water at 113
        // and there is nothing to register.
        Results(dialog).SelectRow(4);
        EXPECT_TRUE(ShowsWaterAt(host, {62, 113}));
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        dialog.Click("閉じる");
    });
    EXPECT_FALSE(host.Hub().caseRegistered);
}

TEST(GroundwaterLowering, CopiesAndPrintsATableWithoutSeismicValuesOrPlannedFs) {
    test::Journey host;
    Design(host, "現況(Janbu)", [&](Window& dialog) {
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "");
        // A range of nothing is valid and gives the single row of the unchanged water.
        TypeRange(dialog, {0, 0, 0});
        dialog.Click("計算");
        const SheetDriver results = Results(dialog);
        EXPECT_THAT(results.RowTexts(1), ElementsAre("0.0000", "1.061", "---", "", ""));
        // Without a planned Fs there is nothing for 1.061 to fall short of, so it is not red.
        EXPECT_EQ(results.ForeColor("常時 Fs", 1), kBlue);
        EXPECT_EQ(results.BackColor("地震時 Fs", 1), kLightGrey);

        dialog.Click("データをクリップボードにコピー");
        // The copied text has formats of its own: three decimals for the shift, a single dash for
        // the missing Pr, and seismic headings kept although the row ends before them.
        EXPECT_EQ(GetClipboardText(),
                  "No. \t 変化量Δh(m) \t  常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \n"
                  "1\t0.000\t1.061\t-\t\n");
        dialog.Click("印刷");
        dialog.Click("Word 出力");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[1].output, ui::ReportOutput::Word);
    // The first table of the printout repeats the inputs, the last one the results.
    EXPECT_EQ(host.printouts[0].content.tables.front().rows.at(1).at(0).text, "下へ");
    EXPECT_EQ(host.printouts[0].content.tables.back().rows.at(0).at(2).text, "1.061");
}

}  // namespace
