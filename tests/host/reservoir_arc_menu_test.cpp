#include <gmock/gmock.h>

#include "host/document/document_file.h"
#include "host_window.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace {

using test::SheetDriver;
using test::Window;
using testing::ElementsAre;

/// The real window on the reservoir example, with its case of a circle search chosen.
class ReservoirArcMenu : public HostWindow {
protected:
    ReservoirArcMenu() {
        window.Open(test::ExamplePath("reservoir_slope.json"));
        test::Settle();
        Cases().setCurrentItem(Cases().topLevelItem(1));
        test::Settle();
    }

    Document& Doc() { return *window.GetDocument(); }

    /// The Fs of a circle as the given slip surface of the case at a falling stage.
    FsPr FallingStage(const CTansui& stage, const CRepMeshPoint& circle) {
        CCase fixed = *Doc().Cases().Find("円弧探索");
        fixed.search.reset();
        fixed.SetSikiSelect(Formula::Reservoir);
        fixed.SetQuake(QuakeMode::NormalOnly);
        fixed.SetIsBunbo(PrForm::TakeFromDriving);
        fixed.plannedFs = {1.2, kNotSet};
        fixed.reservoir = {.method = ReservoirMethod::ReviseStandard,
                           .level = stage.level,
                           .direction = ReservoirStageDirection::Falling,
                           .levelBefore = stage.levelBefore,
                           .residualLine = residualFitted};
        const CSpSlideFace surface = circle.TransSpSlide();
        return CalculateStability(Doc().Conditions(), fixed, {.slipSurface = &surface}).result;
    }

    std::vector<CDPoint> residualFitted;
};

TEST_F(ReservoirArcMenu, StagesOfTheSearchFromTheConditionsToTheCircleShownAndBackFromTheFile) {
    const std::vector<CDPoint> residual{{30, 100}, {60, 115}, {100, 126}, {160, 134}};
    const std::vector<CDPoint> bedrock{{0, 86}, {60, 92}, {160, 122}};
    test::ExpectDialog("計算式の選択と計算条件", [&](Window& dialog) {
        SheetDriver stages(dialog, "湛水標高(m)");
        stages.Type("湛水標高(m)", 1, "130");
        stages.Type("湛水標高(m)", 5, "100");
        for (const int row : {1, 5}) {
            stages.Click(2, row);
            stages.Click(4, row);
        }
        stages.Type("上昇ピッチ(m)", 5, "15");
        stages.Type("下降ピッチ(m)", 1, "15");
        dialog.Click("修正Fellenius法");
        dialog.Click("p .Fs = ΣS / （ΣT - Pr)");
        test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& editor) {
            EXPECT_EQ(SheetDriver(editor, "ケース名").Text("すべり面", 1), "(繰返し円弧)");
            SheetDriver line(editor, "X座標 (m)", 1);
            for (std::size_t k = 0; k < residual.size(); ++k) {
                line.Type("X座標 (m)", static_cast<int>(k) + 1, FormatFixed(residual[k].x, 3));
                line.Type("Y座標 (m)", static_cast<int>(k) + 1, FormatFixed(residual[k].y, 3));
            }
            SheetDriver rock(editor, "X座標 (m)", 2);
            for (std::size_t k = 0; k < bedrock.size(); ++k) {
                rock.Type("X座標 (m)", static_cast<int>(k) + 1, FormatFixed(bedrock[k].x, 3));
                rock.Type("Y座標 (m)", static_cast<int>(k) + 1, FormatFixed(bedrock[k].y, 3));
            }
            // One box at a time: the bedrock's clears the residual line's.
            editor.SetChecked({"マウス入力", 0});
            editor.SetChecked({"マウス入力", 1});
            EXPECT_FALSE(editor.IsChecked({"マウス入力", 0}));
            EXPECT_TRUE(editor.IsShown("[+Shift]節点選択 [+Ctrl]線上選択"));
            editor.SavePicture("reservoir_arc_editor");
            editor.Click("残留水位ライン・基盤岩ラインの確定");
        });
        dialog.Click("残留水位の設定へ");
        dialog.Click("計算画面へ");
    });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [&](Window& dialog) {
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        EXPECT_THAT(stages.ColumnTexts("区分"), ElementsAre("上昇", "上昇", "上昇", "下降", "下降", "下降"));
        EXPECT_THAT(stages.ColumnTexts("湛水標高(m)"),
                    ElementsAre("100.000", "115.000", "130.000", "130.000", "115.000", "100.000"));
        stages.Click("湛水標高(m)", 5);
        dialog.Click("最大抑止力 (常時)");
        const CTansuiArc& arc = Doc().ReservoirArc();
        const CTansui& stage = *arc.Model().GetArrayDown()->at(1);
        ASSERT_TRUE(stage.mesh);
        const CRepMeshPoint* shown = arc.ShownSearch().GetCurrentSelectPoint();
        ASSERT_TRUE(shown);
        // The circle shown is that of the stage's greatest Pr, by the Pr form chosen, at the stage's water.
        residualFitted = Doc().ReservoirArc().Model().residualLineFitted.GetPoints();
        const FsPr fixed = FallingStage(stage, *shown);
        EXPECT_NEAR(stage.pr, fixed.pr, 1e-8);
        EXPECT_NEAR(stages.Number("常時 最大Pr (kN/m)", 5), fixed.pr, 0.05);
        EXPECT_EQ(arc.Model().standardWater.currentDown, 115);
        dialog.SavePicture("reservoir_arc_stage");
        test::SavePicture(View(), "reservoir_arc_view");
        test::ExpectDialog("相関図", [](Window& graphs) { graphs.Click("OK"); });
        dialog.Click("相関図");
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_TRUE(Doc().IsModified());

    const std::vector<CTansui> before = [&] {
        std::vector<CTansui> copies;
        for (const auto& stage : *Doc().ReservoirArc().Model().GetArrayDown()) {
            copies.push_back(*stage);
        }
        return copies;
    }();
    test::ExpectFileDialog(folder.Path("arc.qln"));
    Command("名前を付けて保存");
    window.Open(folder.Path("arc.qln"));
    const CTansuiArc& reopened = Doc().ReservoirArc();
    EXPECT_EQ(reopened.Model().bedrockLine.GetPoints(), bedrock);
    EXPECT_EQ(reopened.Model().prFormula, 1);
    ASSERT_EQ(reopened.Model().GetArrayDownNum(), 3);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const CTansui& stage = *reopened.Model().GetArrayDown()->at(i);
        ASSERT_TRUE(stage.mesh);
        EXPECT_EQ(stage.mesh->circles, before[i].mesh->circles);
        EXPECT_EQ(stage.pr, before[i].pr);
    }
}

/// The conditions of a drawdown from 130 to 100 m by 15 m, taken without a residual line; by residual ratios the
/// ratio of the first row.
void FallingOnly(Window& dialog, const char* ratio = nullptr) {
    SheetDriver stages(dialog, "湛水標高(m)");
    stages.Type("湛水標高(m)", 1, "130");
    stages.Type("湛水標高(m)", 5, "100");
    stages.Click(4, 1);
    stages.Click(4, 5);
    stages.Type("下降ピッチ(m)", 1, "15");
    if (ratio) {
        stages.Type("残留率(%)", 1, ratio);
    }
    dialog.Click("計算画面へ");
}

TEST_F(ReservoirArcMenu, ADrawdownToAResidualLineThatIsNotThereHasNoResultsAndSaysWhy) {
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) { FallingOnly(dialog); });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [](Window& dialog) {
        test::ExpectMessage("残留水位ラインが設定されていません。");
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        EXPECT_THAT(stages.ColumnTexts("常時 最小Fs"), ElementsAre("---", "---", "---"));
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
}

TEST_F(ReservoirArcMenu, CancelOfTheSearchEndsTheRunWithTheStageInProgress) {
    Doc().ReservoirArc().Model().residualMode = 0;
    // Cancel in the first stage: it keeps its circles only when its search had ended, and no later stage runs.
    test::WhileOpen("円弧の探索", [](Window& progress) { test::ClickCancel(progress); });
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) { FallingOnly(dialog, "40"); });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [&](Window& dialog) {
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        EXPECT_THAT(stages.ColumnTexts("常時 最小Fs"), ElementsAre(testing::_, "---", "---"));
        const CTansui& first = *Doc().ReservoirArc().Model().GetArrayDown()->front();
        EXPECT_EQ(Doc().ReservoirArc().ShownSearch().IsArcCalcExist(), first.mesh.has_value());
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
}

TEST_F(ReservoirArcMenu, CancelOfTheConditionsWithoutResultsOpensNothingAndChangesNothing) {
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) {
        SheetDriver(dialog, "湛水標高(m)").Type("湛水標高(m)", 1, "130");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_FALSE(isvalids(Doc().ReservoirArc().Model().rows[0].level));
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
