#include <gmock/gmock.h>

#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/water_level.h"
#include "platform/ui/clipboard.h"
#include "reservoir/model/tansui.h"
#include "support/journey.h"
#include "support/journey_steps.h"

namespace {

using test::SheetDriver;
using test::Window;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr CountermeasureKind kReservoir = CountermeasureKind::Reservoir;
constexpr char kTitle[] = "自動計算－湛水斜面計算";
constexpr char kByRatios[] = "残留間隙水圧の残留率を設定して検討する。";
constexpr char kByLine[] = "残留水位ラインを設定して検討する。";

void ChooseMethod(const char* choice) {
    test::ExpectDialog("湛水斜面計算の計算条件", [choice](Window& dialog) {
        dialog.Click(choice);
        dialog.Click("決定");
    });
}

/// Rows 1, 3 and 5 at 130, 115 and 100 m, all rising and falling, by 5 m.
void TypeLevels(Window& dialog, bool withRatios) {
    SheetDriver stages(dialog, "湛水標高(m)");
    for (const auto& [row, level] : {std::pair{1, "130"}, {3, "115"}, {5, "100"}}) {
        stages.Type("湛水標高(m)", row, level);
        stages.Click(2, row);
        stages.Click(4, row);
    }
    for (const int row : {3, 5}) {
        stages.Type("上昇ピッチ(m)", row, "5");
    }
    for (const int row : {1, 3}) {
        stages.Type("下降ピッチ(m)", row, "5");
        if (withRatios) {
            stages.Type("残留率(%)", row, row == 1 ? "40" : "30");
        }
    }
}

/// The Fs of the case at a stage, calculated on its own.
FsPr StageFs(test::Journey& host, double level, ReservoirStageDirection direction, double before, double ratio) {
    CCase stage = host.Case("湛水前");
    stage.SetSikiSelect(Formula::Reservoir);
    stage.SetQuake(QuakeMode::NormalOnly);
    stage.reservoir = {.method = ReservoirMethod::ReviseStandard,
                       .level = level,
                       .direction = direction,
                       .levelBefore = before,
                       .residualRatio = ratio};
    return CalculateStability(host.Conditions(), stage).result;
}

double Shown(double fs) {
    return std::round(fs * 1000) / 1000;
}

TEST(Reservoir, DrawdownByResidualRatiosFromTheMenuToTheGraphs) {
    test::Journey host("reservoir_slope");
    ChooseMethod(kByRatios);
    test::ExpectDialog(kTitle, [&](Window& dialog) {
        EXPECT_FALSE(dialog.IsShown("残留水位の設定へ"));
        EXPECT_EQ(dialog.CurrentTab(), "基準水面法");
        TypeLevels(dialog, true);
        // A row without level keeps its pitches and ratio locked.
        SheetDriver stages(dialog, "湛水標高(m)");
        EXPECT_TRUE(stages.IsLocked("上昇ピッチ(m)", 2));
        EXPECT_TRUE(stages.IsLocked("残留率(%)", 4));
        EXPECT_FALSE(stages.IsLocked("残留率(%)", 3));

        dialog.Click("計算開始");
        SheetDriver up(dialog, "湛水標高(m)", 0);
        SheetDriver down(dialog, "湛水標高(m)", 1);
        EXPECT_THAT(up.ColumnTexts("湛水標高(m)"),
                    ElementsAre("100.000", "105.000", "110.000", "115.000", "120.000", "125.000", "130.000"));
        EXPECT_THAT(down.ColumnTexts("湛水標高(m)"),
                    ElementsAre("130.000", "125.000", "120.000", "115.000", "110.000", "105.000", "100.000"));
        // Each row is the stage as the case calculates it alone: rising in the steady state, falling with 40 % of the
        // water between 130 m and the level, and from 115 m down with 30 %.
        EXPECT_EQ(up.Number("常時 Fs", 4), Shown(StageFs(host, 115, ReservoirStageDirection::Rising, 115, 0).fs));
        EXPECT_EQ(down.Number("常時 Fs", 2), Shown(StageFs(host, 125, ReservoirStageDirection::Falling, 130, 0.4).fs));
        EXPECT_EQ(down.Number("常時 Fs", 7), Shown(StageFs(host, 100, ReservoirStageDirection::Falling, 130, 0.3).fs));
        // The drawdown starts where the reservoir stood, and the water that stays weakens the slope.
        EXPECT_EQ(down.Text("常時 Fs", 1), up.Text("常時 Fs", 7));
        for (int row = 2; row <= 7; ++row) {
            EXPECT_LT(down.Number("常時 Fs", row), up.Number("常時 Fs", 9 - row)) << row;
        }
        EXPECT_EQ(down.ForeColor("常時 Fs", 7), kRed);  // 1.149 < 1.2
        EXPECT_EQ(up.ForeColor("常時 Fs", 1), kBlue);
        EXPECT_TRUE(up.IsLocked("地震時 Fs", 1));

        up.Click("湛水標高(m)", 3);
        EXPECT_EQ(host.Hub().StateOf<CTansuiData>(kReservoir).workingCopy->GetActiveTansui()->level, 110);

        dialog.SelectTab(" 相関図 ");
        dialog.SavePicture("reservoir_graphs");
        dialog.SelectTab(" 結果一覧と印刷 ");
        dialog.Click("全OFF");
        EXPECT_FALSE(dialog.IsChecked("総括表"));
        dialog.Click("閉じる");
    });
    host.Open(kReservoir, "湛水前");
    // The report items are the session's, not the document's.
    EXPECT_EQ(host.Hub().StateOf<CTansuiData>(kReservoir).data.IsPrint(1), 0);

    host.SaveAndReopen();
    const CTansuiData& stored = host.Hub().StateOf<CTansuiData>(kReservoir).data;
    EXPECT_EQ(stored.rows[2].level, 115);
    EXPECT_EQ(stored.rows[0].residualRatio, 40);
    EXPECT_EQ(stored.residualMode, 0);
    EXPECT_EQ(stored.GetArrayUpNum(), 0);  // results are not stored
}

}  // namespace
