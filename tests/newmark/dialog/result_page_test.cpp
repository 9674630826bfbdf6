#include "newmark/dialog/result_page.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "newmark/dialog/newmark_dialog.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_common.h"
#include "newmark/model/newmark_for_ra.h"
#include "newmark/stand_in_study.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace {

/// A study whose run gives each waveform three steps of a rotation that grows by 0.001 rad a step, with Ky = 0.2 and
/// then none; the first waveform moves farther as recorded, the others reversed.
class Study : public test::StandInStudy {
protected:
public:
    /// Called as each run starts, while the page shows that it is calculating.
    std::function<void()> duringRun;

protected:
    std::vector<DatNewmark> Run(bool recorded, double /*pitch*/) override {
        if (duringRun) {
            duringRun();
        }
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

/// Counts the moves of the mass in the view.
class CountedStudy : public Study {
public:
    void SetMoveData(double move) override {
        ++moves;
        Study::SetMoveData(move);
    }
    int moves = 0;
};

void RunPage(CNewmarkCommon& study, const test::Script& script, MovingMass mass = {.radius = 12.0}) {
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    auto page = std::make_unique<CNewmarkPage4Dlg>(study, [mass] { return mass; });
    page->SetPrinting({});
    pages.push_back(std::move(page));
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
        // While it calculates, the page says so in place of the grid, and what it is doing.
        bool busy = false;
        study.duringRun = [&] {
            busy = w.IsShown("ただいま計算中です。\n   しばらくお待ちください．．．") &&
                   w.Shows("(現在の状態) 波形 2 個を計算しています");
        };
        w.Click("計算開始");
        EXPECT_TRUE(busy);
        EXPECT_FALSE(w.Shows("ただいま計算中です。"));
        study.duringRun = nullptr;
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

/// A page to leave the results page for.
class OtherPage : public CNewmarkPageDlg {
public:
    using CNewmarkPageDlg::CNewmarkPageDlg;
    CString GetPageName() const override { return "他のページ"; }
};

// Leaving the page puts the mass back in the view; coming back shows the chosen step again, not the last one.
TEST(NewmarkResultPage, ComingBackShowsTheChosenStepAgain) {
    Study study;
    study.AddWave("一", {0.0, 100.0, -100.0});
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage4Dlg>(study, [] { return MovingMass{.radius = 12.0}; }));
    pages.push_back(std::make_unique<OtherPage>(study));
    CNewmarkDialog dialog(nullptr, study, std::move(pages));
    test::ExpectDialog("ニューマーク法による地震時変形量解析", [&](test::Window& w) {
        w.Click("計算開始");
        test::SheetDriver(w, "累積変形量\n(m)").Click(1, 2);
        EXPECT_DOUBLE_EQ(study.moved, 0.001);
        w.SelectTab("他のページ");
        EXPECT_EQ(study.moved, 0.0);
        w.SelectTab("計算条件・結果");
        EXPECT_DOUBLE_EQ(study.moved, 0.001);
        w.Click("閉じる");
    });
    dialog.DoModal();
}

// A waveform whose result has no steps shows an empty grid, offers no copies, and moves nothing: no step 0 of it is
// read, on choosing it or on coming back to the page.
TEST(NewmarkResultPage, AResultOfNoStepsShowsNothingAndMovesNothing) {
    Study study;
    study.AddWave("一", {0.0, 100.0, -100.0});
    study.AddWave("空", {});
    study.SetCurrentDataIndex(0);
    RunPage(study, [&](test::Window& w) {
        w.Click("計算開始");
        study.GetWaves().GetAt(1)->results.clear();
        EXPECT_DOUBLE_EQ(study.moved, 0.002);
        w.Choose("現在採用されているデータ", "空");
        EXPECT_EQ(study.moved, 0.0);
        EXPECT_FALSE(w.IsEnabled("時間別スライス情報をコピー"));
        EXPECT_FALSE(w.IsEnabled("データをクリップボードにコピー"));
        EXPECT_EQ(w.Text("方向 ："), "");
        w.Click("閉じる");
    });
}

// After a graph the view shows the grid's chosen step again, at most once: not at all where the step moves the mass by
// less than the view tells apart (1 mm), and painting the chart again moves nothing.
TEST(NewmarkResultPage, AfterAGraphTheChosenStepIsShownAtMostOnceAndPaintingMovesNothing) {
    const struct {
        double radius;
        int moves;
        double shown;
    } cases[] = {{12.0, 1, 0.001}, {0.5, 0, 0.0}};  // the step of 0.001 rad: 12 mm, or 0.5 mm
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        CountedStudy study;
        study.AddWave("一", {0.0, 100.0, -100.0});
        RunPage(study,
                [&](test::Window& w) {
                    w.Click("計算開始");
                    test::SheetDriver(w, "累積変形量\n(m)").Click(1, 2);
                    study.SetMoveData(0.0);  // as leaving the page does
                    study.moves = 0;
                    test::ExpectDialog("計算結果グラフ確認", [](test::Window& graph) { graph.Click("閉じる"); });
                    w.Click("グラフ確認");
                    EXPECT_EQ(study.moves, c.moves);
                    EXPECT_DOUBLE_EQ(study.moved, c.shown);
                    for (int i = 0; i < 3; ++i) {
                        w.Find<ui::Canvas>().Invalidate();
                        DoEventsVC();
                    }
                    EXPECT_EQ(study.moves, c.moves);
                    w.Click("閉じる");
                },
                {.radius = c.radius});
    }
}

// The composite study chooses its drawing type on the page, and explains both.
TEST(NewmarkResultPage, TheCompositeStudyChoosesItsDrawingType) {
    CCase searched;
    searched.search.emplace();
    CNewmarkForRA model;
    model.SetData(nullptr, &searched, nullptr, nullptr);
    model.joinBlocks = true;
    RunPage(
        model,
        [&](test::Window& w) {
            EXPECT_TRUE(w.IsChecked("描画タイプⅡ"));
            EXPECT_FALSE(w.IsShown("累積変形量 δ ="));
            EXPECT_FALSE(w.IsShown("滑動停止時にスライスを切り直す"));
            w.Click("描画タイプⅠ");
            EXPECT_FALSE(model.joinBlocks);
            test::ExpectDialog("描画タイプについて", [](test::Window& note) {
                EXPECT_TRUE(note.Shows("タイプⅠで作成した図形を、一定の規則によって一体の図形になるように接続して"));
                note.Click("閉じる");
            });
            w.Click("説明");
            w.Click("描画タイプⅡ");
            EXPECT_TRUE(model.joinBlocks);
            // On a case that searches circles the composite study has no search of its own to ask about.
            test::ExpectMessage("波形データが設定されていません。");
            w.Click("計算開始");
            w.Click("閉じる");
        },
        {.circular = false});
}

// A study of a circle of the case's own search runs and prints only with an adopted circle, and not on strengths
// changed since the search; each refusal comes before anything else is asked.
TEST(NewmarkResultPage, ASearchStudyNeedsAnAdoptedCircleAndAFreshSearch) {
    CCase searched;
    searched.search.emplace();
    CArcCase arcCase;
    CNewmark model;
    model.SetData(nullptr, &searched, nullptr, &arcCase);
    RunPage(model, [&](test::Window& w) {
        test::ExpectMessage("この計算は、繰り返し円弧の計算結果が必要です。");
        w.Click("計算開始");
        test::ExpectMessage("円弧が選択されていません。");
        w.Click("計算結果印刷");
        w.Click("閉じる");
    });
    CRepMesh mesh;
    CRepMeshPoint point;
    point.circle = {0, 20, 20, 0, 17};
    point.adopted = true;
    mesh.circles = {point};
    mesh.firstOfCentre = {0, 1};
    mesh.typical = {0};
    arcCase.SetResultMesh(mesh);
    model.AddNewSurveyData().samples = {{0.0, 100.0}, {0.01, 0.0}};
    RunPage(model, [&](test::Window& w) {
        model.ModifiedNM(CNewmarkCommon::Page::Geology, true);  // as the geology page does
        test::ExpectMessage("地層属性が変更されていますので、先に繰り返し円弧計算をしてください。");
        w.Click("計算開始");
        w.Click("閉じる");
    });
    EXPECT_TRUE(model.GetCurrentResult()->empty());
}

}  // namespace
