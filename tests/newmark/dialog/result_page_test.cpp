#include "newmark/dialog/result_page.h"

#include <memory>

#include <gtest/gtest.h>

#include "newmark/dialog/newmark_dialog.h"
#include "newmark/model/newmark_common.h"
#include "newmark/stand_in_study.h"
#include "platform/ui/clipboard.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace {

/// A study whose run gives each waveform three steps of a rotation that grows by 0.001 rad a step, with Ky = 0.2 and
/// then none; the first waveform moves farther as recorded, the others reversed.
class Study : public test::StandInStudy {
protected:
    std::vector<DatNewmark> Run(bool recorded, double /*pitch*/) override {
        const bool farther = recorded == (GetCurrentDataIndex() == 0);
        std::vector<DatNewmark> steps;
        for (int k = 0; k < 3; ++k) {
            DatNewmark step(k * 0.01, 0.1 * k);
            step.SetAllComp(0.5, 0.02 * k, (farther ? 0.001 : 0.0005) * k);
            step.SetNowKy(k < 1 ? 0.2 : 100.0);
            step.SetNowMdk(600.0);
            step.SetNowMrk(500.0);
            step.SetNowJ(12000.0);
            steps.push_back(step);
        }
        return steps;
    }
};

void RunPage(Study& study, const test::Script& script) {
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage4Dlg>(study, [] { return MovingMass{.radius = 12.0}; }));
    CNewmarkDialog dialog(nullptr, study, std::move(pages));
    test::ExpectDialog("ニューマーク法による地震時変形量解析", script);
    dialog.DoModal();
}

TEST(NewmarkResultPage, ARunShowsTheDisplacementAlongTheRadiusAndMovesTheMassToTheChosenStep) {
    Study study;
    study.AddWave("一", {0.0, 100.0, -100.0});
    study.AddWave("二", {0.0, 50.0, 0.0});
    study.SetCurrentDataIndex(0);
    RunPage(study, [&](test::Window& w) {
        w.Click("計算開始");
        EXPECT_EQ(w.Text("方向 ："), "+ 方向");
        EXPECT_DOUBLE_EQ(w.Number("累積変形量 δ ="), 0.024);  // 0.002 rad × 12 m
        EXPECT_DOUBLE_EQ(study.moved, 0.002);                 // the last step is shown
        test::SheetDriver grid(w, "累積変形量\n(m)");
        EXPECT_EQ(grid.RowCount() >= 3, true);
        EXPECT_DOUBLE_EQ(grid.Number("累積変形量\n(m)", 2), 0.012);
        grid.Click(1, 1);
        EXPECT_DOUBLE_EQ(study.moved, 0.0);
        w.SetChecked("降伏震度情報の表示");
        EXPECT_EQ(test::SheetDriver(w, "降伏震度\nKy").Text("降伏震度\nKy", 3), "- ");
        w.Choose("現在採用されているデータ", "二");
        EXPECT_EQ(w.Text("方向 ："), "- 方向");
        w.Click("閉じる");
    });
    EXPECT_EQ(study.GetWaves().GetAt(1)->results.size(), 3U);
}

TEST(NewmarkResultPage, ABlankSampleInAnyWaveformRefusesTheRun) {
    Study study;
    study.AddWave("一", {0.0, 100.0});
    study.AddWave("二", {0.0, kNotSet, 5.0});
    study.SetCurrentDataIndex(0);
    RunPage(study, [&](test::Window& w) {
        test::ExpectMessage("(番号 : 2, エラー個数 : 1)");
        w.Click("計算開始");
        w.Click("閉じる");
    });
    // No waveform was run: a run gives three steps.
    EXPECT_EQ(study.GetWaves().GetAt(0)->results.size(), 2U);
}

TEST(NewmarkResultPage, TheCopyButtonGivesTheTimeHistory) {
    Study study;
    study.AddWave("一", {0.0, 100.0, -100.0});
    RunPage(study, [&](test::Window& w) {
        w.Click("計算開始");
        w.SetChecked("降伏震度情報の表示");
        w.Click("データをクリップボードにコピー");
        w.Click("閉じる");
    });
    const CString text = GetClipboardText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "No. \t 経過時間(sec) \t 水平震度 \t 角加速度(rad/s2) \t 角速度(rad/s) \t 回転角(rad) \t 累積変形量(m) "
              "\t 降伏震度 \t 慣性力の基準モーメント(kN･m) 滑動\t 抵抗 \t 慣性モーメントJ(kN･m･s2) ");
    // The third step: 0.02 s, Kh 0.2, 0.5 rad/s², 0.04 rad/s, 0.002 rad, 0.024 m, and no yield coefficient (100).
    EXPECT_NE(text.find("3\t0.020\t0.200\t0.500000\t0.040000\t0.002000\t0.024\t100.000\t600.000\t500.000\t12000.000\n"),
              CString::npos)
        << text;
}

}  // namespace
