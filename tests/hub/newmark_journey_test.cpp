#include <gtest/gtest.h>

#include "newmark/model/newmark_for_ra.h"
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
    EXPECT_EQ(dialog.Text("現在採用されているデータ"), "正弦波 2Hz 300gal");
}

TEST(NewmarkJourney, APlaneUnderTheExampleWaveSlidesAndKeepsItsResultsThroughSaving) {
    test::Journey host("newmark_slope");
    host.Calculate("地震時");
    double shown = 0.0;
    test::ExpectDialog(kTitle, [&](test::Window& dialog) {
        LoadExampleWave(dialog);
        dialog.SelectTab("計算条件・結果");
        dialog.Click("計算開始");
        shown = dialog.Number("累積変形量 δ =");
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
        // Choosing the first step puts the mass back where it was.
        grid.Click(1, 1);
        EXPECT_EQ(Model(host).GetMoveData(), 0.0);
        dialog.Click("閉じる");
    });
    host.Open(kNewmark, "地震時");
    // 300 gal is 0.31 g, above the plane's yield coefficient, so the block slides downhill.
    ASSERT_NE(Model(host).GetFinalResult(), nullptr);
    EXPECT_GT(shown, 0.0);
    EXPECT_NEAR(Model(host).GetFinalResult()->GetDisplacement(1.0), shown, 0.0005);
    EXPECT_EQ(Model(host).GetMoveData(), 0.0);

    host.SaveAndReopen();
    ASSERT_NE(Model(host).GetFinalResult(), nullptr);
    EXPECT_NEAR(Model(host).GetFinalResult()->GetDisplacement(1.0), shown, 0.0005);
    EXPECT_EQ(Model(host).caseName, "地震時");
}

}  // namespace
