#include <QAction>
#include <cmath>

#include <gmock/gmock.h>

#include "host_window.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "support/journey_steps.h"
#include "support/reservoir_stages.h"
#include "support/sheet_driver.h"

namespace {

using test::SheetDriver;
using test::Window;

constexpr double kDegree = 3.14159265358979 / 180;

/// The real window on the reservoir example, its first case chosen.
class ReservoirDetails : public HostWindow {
protected:
    ReservoirDetails() {
        window.Open(test::ExamplePath("reservoir_slope.json"));
        test::Settle();
    }

    /// The study by residual ratios from the countermeasure menu, its stages calculated.
    void Study(const test::Script& script) {
        test::ExpectPicker();
        test::ExpectDialog("湛水斜面計算の計算条件", [](Window& dialog) {
            dialog.Click("残留間隙水圧の残留率を設定して検討する。");
            dialog.Click("決定");
        });
        test::ExpectDialog("自動計算－湛水斜面計算", [&](Window& dialog) {
            // 130 m down to 100 m by 15 m, with 40 % of the water left in the slope.
            SheetDriver stages(dialog, "湛水標高(m)");
            test::TypeReservoirStages(stages, {.rising = "15", .falling = "15"});
            stages.Type("残留率(%)", 1, "40");
            dialog.Click("計算開始");
            script(dialog);
            dialog.Click("閉じる");
        });
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->isEnabled() && action->text().startsWith("湛水斜面計算") &&
                !action->text().contains("繰返し")) {
                action->trigger();
                test::Settle();
                return;
            }
        }
        FAIL() << "no reservoir command";
    }

    /// The Fs of the example's first case at a falling stage, calculated on its own.
    double FallingFs(double level, double before, double ratio) {
        CCase stage = *window.GetDocument()->Cases().Find("湛水前");
        stage.SetSikiSelect(Formula::Reservoir);
        stage.SetQuake(QuakeMode::NormalOnly);
        stage.reservoir = {.method = ReservoirMethod::ReviseStandard,
                           .level = level,
                           .direction = ReservoirStageDirection::Falling,
                           .levelBefore = before,
                           .residualRatio = ratio};
        return CalculateStability(window.GetDocument()->Conditions(), stage).result.fs;
    }
};

TEST_F(ReservoirDetails, TheDetailsOfTheChosenStageGiveItsResultsAndItsSlices) {
    Study([&](Window& dialog) {
        SheetDriver down(dialog, "湛水標高(m)", 1);
        ASSERT_EQ(down.ColumnTexts("湛水標高(m)"), (std::vector<std::string>{"130.000", "115.000", "100.000"}));
        down.Click("湛水標高(m)", 2);
        const std::string fs = down.Text("常時 Fs", 2);
        const std::string pr = down.Text("常時 Pr(kN/m)", 2);
        test::ExpectDialog("詳細情報（下降時 115.000 m）", [&](Window& details) {
            details.SavePicture("reservoir_stage_details");
            SheetDriver stage(details, "計算方法");
            EXPECT_EQ(stage.Text("湛水標高(m)", 1), "115.000");
            // The example's case calculates by the modified method.
            EXPECT_EQ(stage.Text("計算方法", 1), "基準水面法・修正Fellenius法");
            EXPECT_EQ(stage.Text("常時 Fs", 1), fs);
            EXPECT_EQ(stage.Text("常時 Pr(kN/m)", 1), pr);
            // The stage is the case at 115 m with 40 % of the water between 130 m and 115 m left.
            EXPECT_NEAR(stage.Number("常時 Fs", 1), FallingFs(115, 130, 0.4), 0.0005);

            SheetDriver forces(details, "W(kN/m)");
            SheetDriver slices(details, "底面長 l(m)");
            ASSERT_GT(forces.RowCount(), 3);
            ASSERT_EQ(slices.RowCount(), forces.RowCount());
            double sumS = 0;
            double sumT = 0;
            for (int row = 1; row <= forces.RowCount(); ++row) {
                sumS += forces.Number("S(kN/m)", row);
                sumT += forces.Number("T(kN/m)", row);
                // Each base runs along the slice at its angle: l = b / cos α, to the rounding of b and α.
                const double b = forces.Number("幅 b(m)", row);
                const double alpha = forces.Number("角度 α(°)", row) * kDegree;
                EXPECT_NEAR(slices.Number("底面長 l(m)", row), b / std::cos(alpha),
                            0.0015 + 0.0005 / std::cos(alpha) + b * std::abs(std::tan(alpha)) * 0.005 * kDegree)
                    << row;
            }
            // The method of slices: Fs = ΣS / ΣT.
            EXPECT_NEAR(sumS / sumT, stage.Number("常時 Fs", 1), 0.002);
            details.Click("閉じる");
        });
        dialog.Click("詳細情報");
    });
}

// At the falling stage of 115 m from 130 m with 40 % left, the groundwater of the toe lies below 115 m, so the water
// in the slope stands at 115 + 0.4 × (130 − 115) = 121 m where the ground is higher, and at 115 m over the toe, whose
// ground is under the reservoir. The tables give the weights and pore pressures that the standard water surface
// counts: soil below 115 m with γsat − γw, and u = γw × the head of the water above max(115 m, base).
TEST_F(ReservoirDetails, TheSlicesOfAStageUnderTheStandardWaterSurfaceGiveTheirSubmergedWeightAndCountedHead) {
    Study([&](Window& dialog) {
        SheetDriver down(dialog, "湛水標高(m)", 1);
        down.Click("湛水標高(m)", 2);
        test::ExpectDialog("詳細情報（下降時 115.000 m）", [&](Window& details) {
            SheetDriver forces(details, "W(kN/m)");
            SheetDriver slices(details, "底面長 l(m)");
            ASSERT_EQ(slices.RowCount(), forces.RowCount());
            // The slip surface starts on the ground at x = 32 m, and the slices follow one another from there.
            const auto rowAt = [&](double x) {
                double left = 32;
                for (int row = 1; row <= forces.RowCount(); ++row) {
                    const double right = left + forces.Number("幅 b(m)", row);
                    if (left < x && x < right) {
                        return row;
                    }
                    left = right;
                }
                ADD_FAILURE() << "no slice at x = " << x;
                return 1;
            };
            for (int row = 1; row <= forces.RowCount(); ++row) {
                // The modified method counts the pore force over the base as U = u·b·cosα.
                const double b = forces.Number("幅 b(m)", row);
                const double alpha = forces.Number("角度 α(°)", row) * kDegree;
                const double u = slices.Number("u(kN/m2)", row);
                EXPECT_NEAR(forces.Number("U(kN/m)", row), u * b * std::cos(alpha), 0.006 + u * 0.0005) << row;
            }
            constexpr double kWater = 9.8;  // The example's γw.
            // The toe slice, in 崩積土 (γsat = 19) wholly under the reservoir: no head above 115 m, and W = 9.2·A.
            const int toe = rowAt(32.5);
            EXPECT_EQ(slices.Text("u(kN/m2)", toe), "0.00");
            EXPECT_NEAR(forces.Number("W(kN/m)", toe), (19 - kWater) * slices.Number("面積 A(m2)", toe), 0.01);
            // At x = 88 m the base (103.5 + 13/28 × 24 = 114.64 m) is under 115 m and the ground (121.07 m) above the
            // line: u = γw × (121 − 115) = 58.80, not the γw × (121 − 114.64) = 62.3 of the whole head.
            EXPECT_EQ(slices.Text("u(kN/m2)", rowAt(88)), "58.80");
            // From x = 92 m to 92.5 m, where the groundwater reaches 115 m, the base (116.5 m at 92 m, 12/26 up) is
            // above the reservoir and the whole head counts: γw × (121 − 116.615).
            EXPECT_NEAR(slices.Number("u(kN/m2)", rowAt(92.25)), kWater * (121 - (116.5 + 12.0 / 26 * 0.25)), 0.006);
            details.Click("閉じる");
        });
        dialog.Click("詳細情報");
    });
}

TEST_F(ReservoirDetails, StandardSelectionSaysThatTheProgramHasNoSuchWindow) {
    Study([&](Window& dialog) {
        test::ExpectMessage("このプログラムには基準選択の画面がありません。");
        dialog.Click("基準選択");
        // The dialog is still there and in use after the box.
        dialog.Click("全OFF");
    });
}

}  // namespace
