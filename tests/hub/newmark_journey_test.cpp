#include <algorithm>

#include <gtest/gtest.h>

#include "newmark/model/newmark.h"
#include "newmark/model/newmark_for_ra.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/image.h"
#include "support/journey.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace {

constexpr CountermeasureKind kNewmark = CountermeasureKind::NewmarkOfResult;
constexpr char kTitle[] = "ニューマーク法による地震時変形量解析";

CNewmarkForRA& Model(test::Journey& host) {
    return host.Hub().StateOf<CNewmarkForRA>(kNewmark).data;
}

/// Loads the example's own waveform on the waveform page.
void LoadExampleWave(test::Window& dialog) {
    dialog.SelectTab("地震波形の設定");
    test::ExpectFileDialog(test::ExamplePath("newmark_wave.csv"));
    test::ExpectDialog("波形データ名の入力", [](test::Window& name) { name.Click("OK"); });
    dialog.Click("データ読込");
    EXPECT_EQ(dialog.Text("現在採用されているデータ"), "模擬地震波 20秒");
}

TEST(NewmarkJourney, APlaneUnderTheExampleWaveSlidesAndKeepsItsResultsThroughSaving) {
    test::Journey host("newmark_slope");
    host.Calculate("地震時");
    double shown = 0.0;
    int movedRed = 0;
    test::ExpectDialog(kTitle, [&](test::Window& dialog) {
        // The block of 1000 kN/m on the plane at 1 in 2 with c = 10, φ = 30 yields at
        // Ky = (c L + W cos β tan φ − W sin β) / (W cos β + W sin β tan φ) = 292.79 / 1152.63 = 0.254,
        // and with cr = 5, φr = 25 at 81.67 / 1102.97 = 0.074.
        EXPECT_DOUBLE_EQ(dialog.Number("ピーク強度 Ky ="), 0.254);
        dialog.SetChecked("即時強度低下(残留強度)を考慮する");
        test::SheetDriver soils(dialog, "残留粘着力\ncr (kN/m2)");
        soils.Type("残留粘着力\ncr (kN/m2)", 1, "5");
        soils.Type("残留内部摩擦角\nφr (度)", 1, "25");
        // The ground below the plane takes no part, but the page asks for each soil of the case.
        test::ExpectMessage("残留強度の値が設定されていません。");
        dialog.SelectTab("地震波形の設定");
        EXPECT_EQ(dialog.CurrentTab(), "地質定数の設定");
        soils.Type("残留粘着力\ncr (kN/m2)", 2, "30");
        soils.Type("残留内部摩擦角\nφr (度)", 2, "35");
        EXPECT_DOUBLE_EQ(dialog.Number("残留強度 Ky ="), 0.074);
        test::ExpectMessage("ニューマーク法計算結果をクリアしますか？", IDOK);
        LoadExampleWave(dialog);
        dialog.SelectTab("計算条件・結果");
        dialog.Click("計算開始");
        // The composite page shows the displacement in the grid alone, in the line's column of the last step.
        {
            const test::SheetDriver steps(dialog, "変位量 直線部\n(m)");
            shown = steps.Number("変位量 直線部\n(m)", steps.RowCount());
            EXPECT_FALSE(dialog.IsShown("累積変形量 δ ="));
        }
        // The view shows the block outlined in red where the last step has moved it, besides the red slip surface.
        movedRed = host.PaintView("moved").CountPixels(kRed);
        test::SheetDriver grid(dialog, "経過時間\n(sec)");
        EXPECT_EQ(grid.Text("経過時間\n(sec)", 1), "0.000");
        test::ExpectDialog("計算結果グラフ確認", [](test::Window& graph) {
            graph.Choose("表示項目", "変位量 (直線部) (m)");
            graph.Click("拡大表示");
            graph.Scroll(3);
            graph.SavePicture("zoomed");
            graph.Click("閉じる");
        });
        dialog.Click("グラフ確認");
        test::ExpectDialog("波形確認", [](test::Window& graph) {
            graph.SetChecked("降伏震度を表示する");
            graph.Click("変形量算出後の降伏震度を表示する");
            graph.SavePicture("after");
            graph.Click("閉じる");
        });
        dialog.Click("波形確認");
        test::ExpectDialog("計算時基本パラメータ", [&](test::Window& table) {
            // The plane alone: no arc, and the line's mass W / g = 1000 / 9.8 kN·s²/m.
            const test::SheetDriver parameters(table, "直線部");
            EXPECT_EQ(parameters.Text("円弧1", 1), "0.000");
            EXPECT_EQ(parameters.Text("直線部", 1), "-");
            EXPECT_EQ(parameters.Text("直線部", 3), "102.041");
            table.Click("閉じる");
        });
        dialog.Click("基本情報");
        dialog.Click("スライス情報をコピー");
        EXPECT_EQ(GetClipboardText().substr(0, 11), "No. \t X1 \t ");
        // The printout holds the ticked items and no others: the overview with the two Ky above and the
        // displacement, the conditions, and the slices of the unmoved block, which weighs 1000 kN/m.
        test::ExpectDialog("印刷 (ニューマーク法の計算)", [&](test::Window& print) {
            print.Click("全OFF");
            print.SetChecked("概要書");
            print.SetChecked("計算条件");
            print.SetChecked("スライス集計表");
            print.Click("印刷");
            print.Click("ｷｬﾝｾﾙ");
        });
        dialog.Click("計算結果印刷");
        ASSERT_EQ(host.printouts.size(), 1u);
        const ReportContent& report = host.printouts[0].content;
        std::vector<CString> captions;
        for (const ReportTable& table : report.tables) {
            captions.push_back(table.caption);
        }
        EXPECT_EQ(captions, (std::vector<CString>{"概要書", "ニューマーク法の計算条件", "計算時基本パラメータ",
                                                  "スライス集計表 (すべり変形前)"}));
        EXPECT_TRUE(report.caseConditions);
        EXPECT_FALSE(report.caseSoils);
        const std::vector<ReportCell>& overview = report.tables[0].rows.at(0);
        EXPECT_EQ(overview.at(0).text, "直線すべり");
        EXPECT_EQ(overview.at(1).text, "0.254");
        EXPECT_EQ(overview.at(2).text, "0.074");
        EXPECT_EQ(overview.at(6).text, Format("%.3f", shown));
        EXPECT_EQ(report.tables[1].rows.at(0).at(0).text, "考慮する");
        double weight = 0.0;
        for (const std::vector<ReportCell>& row : report.tables[3].rows) {
            weight += std::stod(row.at(3).text);
        }
        EXPECT_NEAR(weight, 1000.0, 0.1);
        // Choosing the first step puts the mass back where it was.
        grid.Click(1, 1);
        EXPECT_EQ(Model(host).GetMoveData(), 0.0);
        dialog.Click("閉じる");
    });
    host.Open(kNewmark, "地震時");
    // The record peaks at 300 gal, 0.31 g, above the plane's yield coefficient, so the block slides downhill.
    ASSERT_NE(Model(host).GetFinalResult(), nullptr);
    EXPECT_GT(shown, 0.0);
    EXPECT_NEAR(Model(host).GetFinalResult()->GetDisplacement(1.0), shown, 0.0005);
    EXPECT_EQ(Model(host).GetMoveData(), 0.0);
    EXPECT_GT(movedRed, host.PaintView().CountPixels(kRed) + 100);

    host.SaveAndReopen();
    ASSERT_NE(Model(host).GetFinalResult(), nullptr);
    EXPECT_NEAR(Model(host).GetFinalResult()->GetDisplacement(1.0), shown, 0.0005);
    EXPECT_EQ(Model(host).caseName, "地震時");
    EXPECT_TRUE(Model(host).residual);
    EXPECT_EQ(host.Conditions().GetStratumProp(0).residualPhi, 25.0);
}

TEST(NewmarkJourney, AnotherCaseAsksWhetherTheResultsOfTheFirstAreToBeCleared) {
    test::Journey host("newmark_slope");
    host.Calculate("地震時");
    host.Calculate("計画安全率1.3");
    test::ExpectDialog(kTitle, [&](test::Window& dialog) {
        LoadExampleWave(dialog);
        dialog.SelectTab("計算条件・結果");
        dialog.Click("計算開始");
        dialog.Click("閉じる");
    });
    host.Open(kNewmark, "地震時");
    ASSERT_TRUE(Model(host).IsResultExist());
    // No keeps them; the dialog opens either way.
    test::ExpectMessage("ケース名 '地震時' のニューマーク法計算結果をクリアしますか？", IDNO);
    test::ExpectDialog(kTitle, [](test::Window& dialog) { dialog.Click("閉じる"); });
    host.Open(kNewmark, "計画安全率1.3");
    EXPECT_TRUE(Model(host).IsResultExist());
    test::ExpectMessage("ケース名 '地震時' のニューマーク法計算結果をクリアしますか？", IDYES);
    test::ExpectDialog(kTitle, [](test::Window& dialog) { dialog.Click("閉じる"); });
    host.Open(kNewmark, "計画安全率1.3");
    EXPECT_FALSE(Model(host).IsResultExist());
    // The same case asks nothing.
    test::ExpectDialog(kTitle, [](test::Window& dialog) { dialog.Click("閉じる"); });
    host.Open(kNewmark, "地震時");
}

TEST(NewmarkJourney, TheGeologyPageStoresValidEditsOnClosingAndCancelMarksNothing) {
    test::Journey host("newmark_slope");
    host.Calculate("地震時");
    test::ExpectDialog(kTitle, [&](test::Window& dialog) {
        dialog.SetChecked("即時強度低下(残留強度)を考慮する");
        test::SheetDriver soils(dialog, "残留粘着力\ncr (kN/m2)");
        for (const int row : {1, 2}) {
            soils.Type("残留粘着力\ncr (kN/m2)", row, "5");
            soils.Type("残留内部摩擦角\nφr (度)", row, "25");
        }
        // Cancel puts the stored values back and keeps the page, and asks for no new search.
        test::ExpectMessage("ニューマーク法計算結果をクリアしますか？", IDCANCEL);
        dialog.SelectTab("地震波形の設定");
        EXPECT_EQ(dialog.CurrentTab(), "地質定数の設定");
        EXPECT_FALSE(dialog.IsChecked("即時強度低下(残留強度)を考慮する"));
        EXPECT_FALSE(Model(host).GetModifiedNM(CNewmarkCommon::Page::Geology));
        dialog.SetChecked("即時強度低下(残留強度)を考慮する");
        soils.Type("残留粘着力\ncr (kN/m2)", 1, "5");
        soils.Type("残留内部摩擦角\nφr (度)", 1, "25");
        soils.Type("残留粘着力\ncr (kN/m2)", 2, "5");
        soils.Type("残留内部摩擦角\nφr (度)", 2, "25");
        test::ExpectMessage("ニューマーク法計算結果をクリアしますか？", IDOK);
        dialog.Click("閉じる");
    });
    host.Open(kNewmark, "地震時");
    EXPECT_TRUE(Model(host).residual);
    EXPECT_EQ(host.Conditions().GetStratumProp(1).residualCohesion, 5.0);
}

/// The row of the circle with this centre and radius, or 0.
int RowOf(const test::SheetDriver& circles, double x, double y, double radius) {
    for (int row = 1; row <= circles.RowCount(); ++row) {
        if (circles.Number("中心X", row) == x && circles.Number("中心Y", row) == y &&
            circles.Number("半径", row) == radius) {
            return row;
        }
    }
    return 0;
}

TEST(NewmarkJourney, TheAdoptedCircleOfTheSearchTurnsUnderTheExampleWave) {
    test::Journey host("newmark_slope");
    host.Calculate("円弧探索");
    double shown = 0.0;
    double radius = 0.0;
    test::ExpectDialog(kTitle, [&](test::Window& dialog) {
        EXPECT_EQ(dialog.CurrentTab(), "地質定数の設定");
        dialog.SelectTab("繰返し円弧計算");
        dialog.Click("計算開始");
        test::SheetDriver circles(dialog, "採用");
        ASSERT_GT(circles.RowCount(), 20);
        dialog.SavePicture("circles");
        test::ExpectDialog("解説", [](test::Window& note) { note.Click("閉じる"); });
        dialog.Click("解説");
        // The list stands in rising order of Ky with peak strength, so its first Ky is the least, in red; the least
        // normal Fs is red wherever it stands, and nothing else of those columns is.
        EXPECT_LE(circles.Number("降伏震度Ky\nピーク時", 1), circles.Number("降伏震度Ky\nピーク時", 2));
        EXPECT_EQ(circles.ForeColor("降伏震度Ky\nピーク時", 1), kRed);
        int redFs = 0;
        double leastFs = 1e9;
        for (int row = 1; row <= circles.RowCount(); ++row) {
            leastFs = std::min(leastFs, circles.Number("常時\n安全率", row));
        }
        for (int row = 1; row <= circles.RowCount(); ++row) {
            const bool red = circles.ForeColor("常時\n安全率", row) == kRed;
            EXPECT_EQ(red, circles.Number("常時\n安全率", row) == leastFs) << row;
            redFs += red ? 1 : 0;
            EXPECT_EQ(circles.Text("採用", row), "0");
        }
        EXPECT_GE(redFs, 1);
        // Without an adopted circle the page keeps the user.
        test::ExpectMessage("採用する円弧を設定してください。");
        dialog.SelectTab("地震波形の設定");
        EXPECT_EQ(dialog.CurrentTab(), "繰返し円弧計算");

        // A later adoption replaces the earlier one, and a sort keeps it on its circle.
        circles.Click("採用", 1);
        circles.Click("採用", 3);
        const double x = circles.Number("中心X", 3);
        const double y = circles.Number("中心Y", 3);
        radius = circles.Number("半径", 3);
        EXPECT_EQ(circles.Text("採用", 1), "0");
        circles.Click("半径", 0);
        circles.Click("半径", 0);
        const int adopted = RowOf(circles, x, y, radius);
        ASSERT_GT(adopted, 0);
        EXPECT_EQ(circles.Text("採用", adopted), "1");
        EXPECT_EQ(std::ranges::count(circles.ColumnTexts("採用"), "1"), 1);

        // Through the geology page to the waveforms and the run: the adopted circle is the one that turns.
        dialog.SelectTab("地質定数の設定");
        LoadExampleWave(dialog);
        dialog.SelectTab("計算条件・結果");
        dialog.Click("計算開始");
        shown = dialog.Number("累積変形量 δ =");
        test::ExpectDialog("印刷 (ニューマーク法の計算)", [&](test::Window& print) {
            print.Click("全ON");
            EXPECT_TRUE(print.IsEnabled("累積変形量結果一覧表"));
            print.Click("全OFF");
            EXPECT_FALSE(print.IsChecked("概要書"));
            print.SetChecked("スライス集計表");
            // The slices after displacement exist only where the mass is divided again at each stop, so a ticked
            // slice table of the moved mass counts for nothing.
            print.Choose("出力円弧図", "すべり変形後の円弧");
            EXPECT_FALSE(print.IsEnabled("スライス集計表"));
            EXPECT_FALSE(print.IsEnabled("入力座標・ボーリング"));
            test::ExpectMessage("印刷項目がありません。");
            print.Click("印刷");
            EXPECT_TRUE(host.printouts.empty());
            print.SetChecked("総括表");
            print.Click("Word出力");
            ASSERT_EQ(host.printouts.size(), 1u);
            EXPECT_EQ(host.printouts[0].output, ui::ReportOutput::Word);
            EXPECT_EQ(host.printouts[0].caseName, "円弧探索");
            // The summary alone, without the case's conditions: a row for the one waveform with its displacement.
            const ReportContent& report = host.printouts[0].content;
            ASSERT_EQ(report.tables.size(), 1u);
            EXPECT_EQ(report.tables[0].caption, "総括表");
            EXPECT_FALSE(report.caseConditions);
            ASSERT_EQ(report.tables[0].rows.size(), 1u);
            EXPECT_EQ(report.tables[0].rows[0].at(7).text, Format("%.3f", shown));
            print.Click("ｷｬﾝｾﾙ");
        });
        dialog.Click("計算結果印刷");
        test::ExpectDialog("計算方法について", [](test::Window& note) {
            note.SavePicture("method");
            note.Click("閉じる");
        });
        dialog.Click("解説");
        dialog.Click("閉じる");
    });
    // The study works on the case's own search, and so opens without the result picker.
    host.Ask(CountermeasureKind::NewmarkByHost, "円弧探索");
    CNewmark& model = host.Hub().StateOf<CNewmark>(CountermeasureKind::NewmarkByHost).data;
    ASSERT_NE(model.GetAdoptedCircle(), nullptr);
    EXPECT_EQ(model.GetAdoptedCircle()->circle.radius, radius);
    ASSERT_NE(model.GetFinalResult(), nullptr);
    // The mass turns about the centre, so the displacement along the circle is the rotation times the radius.
    EXPECT_GT(shown, 0.0);
    EXPECT_NEAR(shown, model.GetFinalResult()->GetRot() * radius, 0.0005);
    // Printing stored the print settings, the ticked items as they stood.
    EXPECT_TRUE(model.printSet.items[PrintNewmarkSet::Summary]);
    EXPECT_TRUE(model.printSet.items[PrintNewmarkSet::SliceSummary]);
    EXPECT_FALSE(model.printSet.items[PrintNewmarkSet::Overview]);
    EXPECT_EQ(model.printSet.figure, 1);
}

}  // namespace
