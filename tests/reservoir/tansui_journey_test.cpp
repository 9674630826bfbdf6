#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>

#include <QtTest/qtestmouse.h>
#include <gmock/gmock.h>

#include "common/report_content.h"
#include "host/output/report.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/image.h"
#include "reservoir/dialogs/tansui_residual_line_dlg.h"
#include "reservoir/model/tansui.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/reservoir_stages.h"

namespace {

using test::Caption;
using test::Key;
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
        EXPECT_EQ(up.Text("地震時 Fs", 1), "");

        up.Click("湛水標高(m)", 3);
        EXPECT_EQ(host.Hub().StateOf<CTansuiData>(kReservoir).workingCopy->GetActiveTansui()->level, 110);

        // The clipboard names the seismic columns though the normal condition is calculated alone, and ends each line
        // after the normal Pr.
        dialog.Click("データをクリップボードにコピー");
        const std::vector<CString> lines = SplitLines(GetClipboardText());
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[0], "上昇時計算結果");
        EXPECT_EQ(lines[1], " No. \t 湛水標高(m) \t 常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) ");
        EXPECT_EQ(lines[5], "4\t115.000\t" + up.Text("常時 Fs", 4) + "\t" + up.Text("常時 Pr(kN/m)", 4) + "\t");
        EXPECT_EQ(lines[9], "下降時計算結果");

        // Ticked stages go into the report; Word takes 20 at most.
        for (int row = 1; row <= 7; ++row) {
            up.Click("詳細印刷", row);
            down.Click("詳細印刷", row);
        }
        dialog.SetChecked("入力座標・ボーリング");
        dialog.SetChecked("荷重･地質・指定強度");
        dialog.SetChecked("スライス集計表");
        dialog.SetChecked("スライス詳細集計表/\n上載荷重集計表");
        dialog.SetChecked("スライス座標一覧");
        dialog.Click("Word 出力");
        ReportContent report = host.Hub().GetReportSource()->GetReportContent();
        ASSERT_GE(report.tables.size(), 4u);
        EXPECT_EQ(report.tables[2].caption, "安全率･必要抑止力（上昇時・詳細印刷）");
        EXPECT_EQ(report.tables[2].rows.size(), 7u);
        EXPECT_EQ(report.tables[2].rows[3][1].text, up.Text("常時 Fs", 4));
        // The two graphs and their legend.
        EXPECT_EQ(report.drawings.size(), 3u);
        const auto table = [&](const CString& caption) -> const ReportTable& {
            const auto found = std::ranges::find(report.tables, caption, &ReportTable::caption);
            if (found == report.tables.end()) {
                throw std::runtime_error("no table " + caption);
            }
            return *found;
        };
        // The input coordinates are those of the file.
        const ReportTable& water = table("入力座標（水位：常時地下水位）");
        ASSERT_EQ(water.rows.size(), 6u);
        EXPECT_EQ(water.rows[1][1].text + " " + water.rows[1][2].text, "40.000 98.000");
        // The soils are those of the file: 崩積土 of 18 and 19 kN/m3, c = 12 kN/m2 and φ = 25°.
        const ReportTable& soils = table("地質");
        ASSERT_EQ(soils.rows.size(), 3u);
        EXPECT_EQ(std::stod(soils.rows[0][2].text), 18);
        EXPECT_EQ(std::stod(soils.rows[0][3].text), 19);
        EXPECT_EQ(std::stod(soils.rows[0][4].text), 12);
        EXPECT_EQ(std::stod(soils.rows[0][5].text), 25);
        // The slices of the stage at 115 m: the Fs of the method of slices is ΣS / ΣT, and each slice stands on the
        // ground of the section.
        const ReportTable& forces = table("スライス集計表（上昇時 115.000 m）");
        double sumS = 0;
        double sumT = 0;
        for (const auto& row : forces.rows) {
            sumT += std::stod(row[5].text);
            sumS += std::stod(row[7].text);
        }
        EXPECT_NEAR(sumS / sumT, up.Number("常時 Fs", 4), 0.002);
        // The effective resistance at each slice boundary is what the slices from the toe have to spare,
        // Σ(S / Fs − T), and none is left at the head.
        const ReportTable& ru = table("有効抵抗力（上昇時 115.000 m）");
        ASSERT_EQ(ru.rows.size(), forces.rows.size() + 1);
        const double fs = up.Number("常時 Fs", 4);
        double spare = 0;
        for (std::size_t i = 0; i < forces.rows.size(); ++i) {
            EXPECT_NEAR(std::stod(ru.rows[i][2].text), spare, 0.3 + 0.001 * sumS) << i;
            spare += std::stod(forces.rows[i][7].text) / fs - std::stod(forces.rows[i][5].text);
        }
        EXPECT_NEAR(std::stod(ru.rows.back()[2].text), 0, 0.3 + 0.001 * sumS);
        // Each slice stands on the soil of its base: S = c·l + (N − U)·tan φ with the c and φ of the details.
        const ReportTable& details = table("スライス詳細集計表（上昇時 115.000 m）");
        ASSERT_EQ(details.rows.size(), forces.rows.size());
        for (std::size_t i = 0; i < forces.rows.size(); ++i) {
            const double phi = std::stod(details.rows[i][3].text) * 3.1415926536 / 180;
            const double s = std::stod(forces.rows[i][7].text);
            const double expected =
                std::stod(details.rows[i][2].text) * std::stod(details.rows[i][1].text) +
                (std::stod(forces.rows[i][4].text) - std::stod(forces.rows[i][6].text)) * std::tan(phi);
            EXPECT_NEAR(s, expected, 0.1 + 0.002 * s) << i;
        }
        const ReportTable& outline = table("スライス座標一覧（上昇時 115.000 m）");
        ASSERT_EQ(outline.rows.size(), forces.rows.size());
        const CSpTopograph* ground = host.Case("湛水前").GetActiveTopograph(host.Conditions());
        for (const auto& row : outline.rows) {
            EXPECT_NEAR(std::stod(row[3].text), ground->GetY(std::stod(row[1].text)), 0.0015);
        }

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

// A pitch below 0 never reaches the next level: the cell refuses it as it is typed. A stage table that lacks what
// the stages need says so and shows the cell at fault.
TEST(Reservoir, ANegativePitchIsRefusedAndWhatIsMissingGetsTheFocus) {
    test::Journey host("reservoir_slope");
    ChooseMethod(kByRatios);
    test::ExpectDialog(kTitle, [&](Window& dialog) {
        TypeLevels(dialog, true);
        SheetDriver stages(dialog, "湛水標高(m)");
        for (const char* column : {"上昇ピッチ(m)", "下降ピッチ(m)"}) {
            test::ExpectMessage("0.0000 から 99999999.0000 までの数値を入力してください。");
            stages.Type(column, 3, "-2");
            EXPECT_EQ(stages.Number(column, 3), 5) << column;
        }
        // The columns as the sheet counts them: 1 the level, 3 the rising pitch, 6 the residual ratio.
        const auto expectFocusOn = [&](int column, int row) {
            test::ExpectMessage("条件が不足しています。");
            dialog.Click("計算開始");
            EXPECT_EQ(stages.ActiveCell(), (ui::CellPos{column, row})) << column;
            EXPECT_TRUE(stages.HasFocus()) << column;
        };
        stages.Type("上昇ピッチ(m)", 3, "");
        dialog.Focus("計画安全率  p.Fs =");
        expectFocusOn(3, 3);
        stages.Type("上昇ピッチ(m)", 3, "5");
        stages.Type("残留率(%)", 3, "");
        dialog.Focus("計画安全率  p.Fs =");
        expectFocusOn(6, 3);
        stages.Type("残留率(%)", 3, "30");
        // Levels that do not fall down the table: the lower of the two.
        stages.Type("湛水標高(m)", 3, "135");
        dialog.Focus("計画安全率  p.Fs =");
        expectFocusOn(1, 3);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    host.Open(kReservoir, "湛水前");
}

TEST(Reservoir, TheSeismicConditionNeedsKh1AndLambdaFromABackCalculatedFs) {
    test::Journey host("reservoir_slope");
    // F: the seismic Fs of the case itself with Kh₁ = 0.15, by its own formula.
    CCase seismic = host.Case("湛水前");
    seismic.kh = 0.15;
    seismic.SetQuake(QuakeMode::NormalAndSeismic);
    const double f = CalculateStability(host.Conditions(), seismic).result.fsSeismic;
    ASSERT_TRUE(isvalids(f));

    ChooseMethod(kByRatios);
    test::ExpectDialog(kTitle, [&](Window& dialog) {
        TypeLevels(dialog, true);
        dialog.Click("常時 ＋ 地震時");
        dialog.Type("地盤水平震度  Kh₁ =", 0.15);
        test::ExpectMessage("条件が不足しています。");
        dialog.Click("計算開始");  // no λ yet

        dialog.Type("Fs =", 1.0);
        dialog.Focus("下降時震度  Kh₂ =");
        EXPECT_EQ(dialog.Text("λ ="), FormatFixed(1.0 / f, 3));
        dialog.Type("下降時震度  Kh₂ =", 0.1);
        dialog.Click("計算開始");
        SheetDriver up(dialog, "湛水標高(m)", 0);
        SheetDriver down(dialog, "湛水標高(m)", 1);
        // Under the earthquake every stage stands less safely.
        for (int row = 1; row <= 7; ++row) {
            EXPECT_LT(up.Number("地震時 Fs", row), up.Number("常時 Fs", row)) << row;
            EXPECT_LT(down.Number("地震時 Fs", row), down.Number("常時 Fs", row)) << row;
        }
        // The printed conditions give both coefficients that the stages used, not the case's one Kh.
        const Report report = ComposeReport(host.Doc(), host.Case("湛水前"), ReportFormat::Pdf);
        const auto conditions = std::ranges::find(report.conditions, CString("計算条件"), &ReportTable::caption);
        ASSERT_NE(conditions, report.conditions.end());
        const auto value = [&](const char* heading) {
            const auto column = std::ranges::find(conditions->headings, CString(heading));
            EXPECT_NE(column, conditions->headings.end()) << heading;
            return column == conditions->headings.end()
                       ? 0.0
                       : std::stod(conditions->rows.at(0).at(column - conditions->headings.begin()).text);
        };
        EXPECT_EQ(value("Kh₁"), 0.15);
        EXPECT_EQ(value("Kh₂"), 0.1);
        EXPECT_EQ(std::ranges::count(conditions->headings, CString("Kh")), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    host.Open(kReservoir, "湛水前");
}

TEST(Reservoir, ACancelledRunShowsItsStagesAndWordTakesTwentyAtMost) {
    test::Journey host("reservoir_slope");
    ChooseMethod(kByRatios);
    test::ExpectDialog(kTitle, [&](Window& dialog) {
        SheetDriver stages(dialog, "湛水標高(m)");
        test::TypeReservoirStages(stages, {.rising = "1"});
        // Cancelled at the fourth of 31 steps: the three stages calculated so far stand, the rest are empty.
        test::CancelRunsAt(4, "湛水斜面計算により図形を作成中...");
        dialog.Click("計算開始");
        SheetDriver up(dialog, "湛水標高(m)", 0);
        EXPECT_EQ(up.RowCount(), 31);
        EXPECT_NE(up.Text("常時 Fs", 3), "");
        EXPECT_EQ(up.Text("常時 Fs", 4), "");

        dialog.Click("条件設定");
        dialog.Click("計算開始");
        for (int row = 1; row <= 21; ++row) {
            up.Click("詳細印刷", row);
        }
        test::ExpectMessage("Word出力では詳細印刷できる標高は20個までです。");
        dialog.Click("Word 出力");
        up.Click("詳細印刷", 21);
        dialog.Click("Word 出力");  // 20 go out
        dialog.Click("閉じる");
    });
    host.Open(kReservoir, "湛水前");
}

TEST(Reservoir, DrawdownByAResidualLineRegistersItsWaterAsACase) {
    test::Journey host("reservoir_slope");
    ChooseMethod(kByLine);
    const std::vector<CDPoint> residual{{30, 100}, {60, 115}, {100, 126}, {160, 134}};
    test::ExpectDialog(kTitle, [&](Window& dialog) {
        SheetDriver stages(dialog, "湛水標高(m)");
        EXPECT_TRUE(stages.IsHidden("残留率(%)"));
        stages.Type("湛水標高(m)", 1, "130");
        test::ExpectMessage("残留水位線設定では、最高水位を含む２本の湛水線が必要です。");
        dialog.Click("残留水位の設定へ");
        stages.Type("湛水標高(m)", 5, "100");
        stages.Click(4, 1);
        stages.Click(4, 5);
        stages.Type("下降ピッチ(m)", 1, "10");

        test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& editor) {
            EXPECT_EQ(SheetDriver(editor, "ケース名").Text("水位", 1), "常時地下水位");
            SheetDriver points(editor, "X座標 (m)", 1);
            for (int row = 1; row <= 4; ++row) {
                points.Type("X座標 (m)", row, FormatFixed(residual[row - 1].x, 3));
                points.Type("Y座標 (m)", row, FormatFixed(residual[row - 1].y, 3));
            }
            // "*" takes the ground at the other coordinate: 96 m at x = 30 on the lower flat.
            points.Type("X座標 (m)", 5, "30");
            points.Type("Y座標 (m)", 5, "*");
            EXPECT_EQ(points.Text("Y座標 (m)", 5), "96.000");
            points.Type("X座標 (m)", 5, "");
            points.Type("Y座標 (m)", 5, "");
            SheetDriver ratios(editor, "(参考) 残留率");
            EXPECT_EQ(ratios.Text(1, 1), "- ");  // no level in row 3
            EXPECT_THAT(ratios.Text(2, 1), HasSubstr(" (%)"));
            editor.SetChecked("マウス入力");
            EXPECT_TRUE(editor.IsShown("[+Shift]節点選択 [+Ctrl]線上選択"));
            editor.Click("残留水位ラインの確定");
        });
        dialog.Click("残留水位の設定へ");
        dialog.Click("計算開始");

        SheetDriver down(dialog, "湛水標高(m)", 1);
        EXPECT_THAT(down.ColumnTexts("湛水標高(m)"), ElementsAre("130.000", "120.000", "110.000", "100.000"));
        // Without rising stages the first falling one is chosen, which may be registered.
        EXPECT_TRUE(dialog.IsEnabled("ケース登録"));
        // A heading chooses no stage, and nothing can be registered.
        down.Click("湛水標高(m)", 0);
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        EXPECT_EQ(host.Hub().StateOf<CTansuiData>(kReservoir).workingCopy->GetActiveTansui(), nullptr);
        down.Click("湛水標高(m)", 3);
        EXPECT_TRUE(dialog.IsEnabled("ケース登録"));
        test::Register(dialog);
        dialog.Click("閉じる");
    });
    host.Open(kReservoir, "湛水前");

    EXPECT_TRUE(host.Hub().caseRegistered);
    const CCase& registered = host.Case("湛水前(2)");
    EXPECT_EQ(registered.reservoir.level, 110);
    EXPECT_EQ(registered.GetQuake(), QuakeMode::NormalOnly);
    const CSpWaterLevel* water = registered.GetActiveWaterLevel(host.Conditions());
    ASSERT_TRUE(water);
    EXPECT_EQ(water->GetName(), "残留水位線");
    // The residual line fitted to the ground: it stands above the ground only on the lower flat, at 96 m.
    EXPECT_DOUBLE_EQ(water->GetY(60), 108);
    EXPECT_DOUBLE_EQ(water->GetY(100), 126);

    host.SaveAndReopen();
    const CTansuiData& stored = host.Hub().StateOf<CTansuiData>(kReservoir).data;
    EXPECT_EQ(stored.residualMode, 1);
    EXPECT_EQ(stored.residualLine.GetPoints(), residual);
    EXPECT_GT(stored.residualRatio5, 0.0);
}

}  // namespace

namespace {

/// The data of the reservoir study on one case of the example, as a residual-line editor is given it.
struct ExampleData {
    test::Journey host{"reservoir_slope"};
    CCase workingCase;
    CTansuiData data;

    explicit ExampleData(const char* caseName) : workingCase(host.Case(caseName)) {
        data.SetData(&host.View(), host.Conditions(), workingCase);
    }
};

/// Hands an editor the data, with the highest level of the study and the level of row 5.
template <class Editor>
void Prepare(Editor& editor, const CTansuiData& data, double highestLevel = 130, double level5 = 100) {
    editor.highestLevel = highestLevel;
    editor.level5 = level5;
    editor.Model().Copy(data);
}

TEST(ReservoirResidualLine, TheEditorHoldsEveryPointAndKeepsARatioItCouldNotCompute) {
    ExampleData example("湛水前");
    auto& [host, workingCase, data] = example;
    std::vector<CDPoint> many;
    for (int i = 0; i <= 12; ++i) {
        many.emplace_back(30 + 10 * i, 100 + 2.5 * i);
    }
    data.residualLine.SetPoints(many);
    data.residualRatio3 = 0.25;

    CTansuiResidualLineDlg editor;
    Prepare(editor, data);  // row 3 has no level
    test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
        SheetDriver points(dialog, "X座標 (m)", 1);
        EXPECT_EQ(points.Text("X座標 (m)", 13), "150.000");
        // "*" without the other coordinate leaves the cell empty.
        points.Type("Y座標 (m)", 14, "*");
        EXPECT_EQ(points.Text("Y座標 (m)", 14), "");
        // A row with one coordinate, above the last complete one or below it, is refused with the missing cell shown.
        points.Type("Y座標 (m)", 2, "");
        points.Type("Y座標 (m)", 14, "140");
        for (const auto& [message, cell] :
             {std::pair{"残留水位ラインの 2 行目に Y 座標がありません。", ui::CellPos{2, 2}},
              {"残留水位ラインの 14 行目に X 座標がありません。", ui::CellPos{1, 14}}}) {
            test::ExpectMessage(CString(message) + "\n点ごとに X と Y を入力してください。");
            dialog.Click("残留水位ラインの確定");
            ASSERT_TRUE(dialog.IsOpen());
            EXPECT_EQ(points.ActiveCell(), cell) << message;
            EXPECT_TRUE(points.HasFocus()) << message;
            points.Type(cell.col == 2 ? "Y座標 (m)" : "X座標 (m)", cell.row, cell.col == 2 ? "105" : "160");
        }
        dialog.Click("残留水位ラインの確定");
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    const std::vector<CDPoint>& stored = editor.Model().residualLine.GetPoints();
    ASSERT_EQ(stored.size(), many.size() + 1);
    EXPECT_EQ(stored[1], CDPoint(40, 105));
    EXPECT_EQ(stored[12], many.back());
    EXPECT_EQ(stored.back(), CDPoint(160, 140));
    EXPECT_EQ(editor.Model().residualRatio3, 0.25);
    EXPECT_GT(editor.Model().residualRatio5, 0.0);
    // The fitted line leaves the point that is not set out.
    EXPECT_TRUE(std::ranges::all_of(editor.Model().residualLineFitted.GetPoints(),
                                    [](const CDPoint& point) { return point.IsValidPoint(); }));
}

TEST(ReservoirResidualLine, RowsAreEditedByTheMenusAndTheMouse) {
    ExampleData example("湛水前");
    auto& [host, workingCase, data] = example;
    const CConditionList& list = host.Conditions();
    data.residualLine.SetPoints({{0, 96}, {20, 97}, {40, 98}});
    // The nodes of the case's shapes, to which Shift snaps.
    std::vector<CDPoint> nodes;
    for (const ShapeKind kind : {ShapeKind::Topograph, ShapeKind::WaterLevel, ShapeKind::SlideFace}) {
        for (const CShape* shape : workingCase.GetShapeActiveList(kind, list)) {
            const std::vector<CDPoint> points = shape->GetValidPoints();
            nodes.insert(nodes.end(), points.begin(), points.end());
        }
    }

    CTansuiResidualLineDlg editor;
    Prepare(editor, data);
    const bool fits = CConditionList::GetFitWtoG();
    CConditionList::SetFitWtoG(false);
    test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
        SheetDriver water(dialog, "X座標 (m)", 0);
        test::ExpectMenu("コピー");
        water.RightClick(1, 1);
        ASSERT_EQ(test::LastMenu().size(), 1u);

        SheetDriver points(dialog, "X座標 (m)", 1);
        test::ExpectMenu("削除");
        points.RightClick(1, 2);
        EXPECT_EQ(test::LastMenu().size(), 6u);
        // The row that moves up keeps its point.
        EXPECT_EQ(points.Text("X座標 (m)", 2), "40.000");
        EXPECT_EQ(points.Text("Y座標 (m)", 2), "98.000");
        points.Select({1, 1, 2, 2});
        test::ExpectMenu("挿入");
        points.RightClick(1, 1);
        EXPECT_EQ(points.Text("X座標 (m)", 1), "");
        EXPECT_EQ(points.Text("X座標 (m)", 3), "0.000");

        // A click with Shift takes the nearest node of the section into the active row, the row after the last
        // point, and moves on; a row further down takes nothing.
        dialog.SetChecked("マウス入力");
        ui::Canvas& view = dialog.Find<ui::Canvas>();
        const QPoint middle(view.GetClientRect().Width() / 2, view.GetClientRect().Height() / 2);
        points.Click(1, 6);
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, Qt::ShiftModifier, middle);
        EXPECT_EQ(points.Text("X座標 (m)", 6), "");
        points.Click(1, 5);
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, Qt::ShiftModifier, middle);
        const CDPoint clicked(points.Number("X座標 (m)", 5), points.Number("Y座標 (m)", 5));
        EXPECT_THAT(nodes, testing::Contains(clicked));
        EXPECT_EQ(points.ActiveCell().row, 6);
        // A right click in the view ends mouse input.
        QTest::mouseClick(&view.Widget(), Qt::RightButton, {}, middle);
        EXPECT_FALSE(dialog.IsChecked("マウス入力"));
        dialog.Click("残留水位ラインの確定");
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    CConditionList::SetFitWtoG(fits);
    // Rows 1 and 2 stay points that are not set; the copy that cases take holds only the points that are.
    const std::vector<CDPoint>& stored = editor.Model().residualLine.GetPoints();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_FALSE(stored[0].IsValidPoint());
    EXPECT_EQ(stored[2], CDPoint(0, 96));
    EXPECT_EQ(editor.Model().residualLineFitted.GetPoints(), (std::vector<CDPoint>{{0, 96}, {40, 98}, stored[4]}));
}

/// A right click on the label with this text, as the window system sends it.
void RightClickOn(Window& dialog, const char* text) {
    for (QWidget* widget : dialog.Wnd().Widget().findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->isVisible() && label->text() == text) {
            const QPoint point = label->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, point, label->mapToGlobal(point));
            QApplication::sendEvent(label, &event);
            test::Settle();
            return;
        }
    }
    ADD_FAILURE() << "no label " << text;
}

/// Where the editor's view shows the example section, by hand: its strata span x 0 to 160 and y 70 to 138, shown at
/// one scale s, centred in 9 % to 95 % of the view's width and 4 % to 90 % of its height.
struct ExampleScale {
    explicit ExampleScale(const CRect& area)
        : s(std::min(0.86 * area.Width() / 160, 0.86 * area.Height() / 68)),
          left(0.52 * area.Width() - 80 * s),
          bottom(0.47 * area.Height() + 34 * s) {}

    double s;
    double left;
    double bottom;
};

TEST(ReservoirResidualLine, AClickTakesTheSectionPointUnderTheCursor) {
    ExampleData example("湛水前");
    auto& [host, workingCase, data] = example;
    data.residualLine.SetPoints({{30, 100}});
    CTansuiResidualLineDlg editor;
    Prepare(editor, data);
    test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
        SheetDriver points(dialog, "X座標 (m)", 1);
        dialog.SetChecked("マウス入力");
        ui::Canvas& view = dialog.Find<ui::Canvas>();
        const CRect area = view.GetClientRect();
        const ExampleScale scale(area);
        const QPoint at(static_cast<int>(area.Width() / 3), static_cast<int>(area.Height() / 2));
        points.Click(1, 2);
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, {}, at);
        EXPECT_EQ(points.Text("X座標 (m)", 2), FormatFixed((at.x() - scale.left) / scale.s, 3));
        EXPECT_EQ(points.Text("Y座標 (m)", 2), FormatFixed(70 + (scale.bottom - at.y()) / scale.s, 3));
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
}

TEST(ReservoirResidualLine, TheCircleSearchEditorSnapsToTheOtherLineAndActsOnTheCurrentTableOnly) {
    ExampleData example("円弧探索");
    auto& [host, workingCase, data] = example;
    data.residualLine.SetPoints({{30, 100}});
    data.bedrockLine.SetPoints({{0, 70}, {80, 75}, {160, 110}});
    CTansuiResidualLineArcDlg editor;
    Prepare(editor, data);
    test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
        SheetDriver points(dialog, "X座標 (m)", 1);
        dialog.SetChecked({"マウス入力", 0});
        ui::Canvas& view = dialog.Find<ui::Canvas>();
        const ExampleScale scale(view.GetClientRect());
        // About (80, 76): the bedrock's node (80, 75) is a metre away, the ground's and the water's 30 m and more.
        const QPoint near(static_cast<int>(std::lround(scale.left + 80 * scale.s)),
                          static_cast<int>(std::lround(scale.bottom - 6 * scale.s)));
        points.Click(1, 2);
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, Qt::ShiftModifier, near);
        EXPECT_EQ(points.Text("X座標 (m)", 2), "80.000");
        EXPECT_EQ(points.Text("Y座標 (m)", 2), "75.000");
        // The water table's menu leaves neither point table current, and the view takes no point until one is.
        SheetDriver water(dialog, "X座標 (m)", 0);
        test::ExpectMenu("コピー");
        water.RightClick(1, 1);
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, {}, near);
        EXPECT_EQ(points.Text("X座標 (m)", 3), "");
        // So does a right click anywhere else, which opens no menu.
        SheetDriver ratios(dialog, "最高水位 → B水位");
        const auto chooseRow3 = [&] {
            points.Click(2, 3);
            points.Click(1, 3);
        };
        chooseRow3();
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, {}, near);
        EXPECT_NE(points.Text("X座標 (m)", 3), "");
        points.Type("X座標 (m)", 3, "");
        points.Type("Y座標 (m)", 3, "");
        for (const bool onLabel : {true, false}) {
            chooseRow3();
            if (onLabel) {
                RightClickOn(dialog, "地層線名");
            } else {
                ratios.RightClick(1, 1);
            }
            QTest::mouseClick(&view.Widget(), Qt::LeftButton, {}, near);
            EXPECT_EQ(points.Text("X座標 (m)", 3), "") << onLabel;
        }
        // A click in the view moves on to the row after the point it takes. A click on that row, which is the active
        // one already, makes the table current again after a right click elsewhere.
        chooseRow3();
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, {}, near);
        ASSERT_EQ(points.ActiveCell().row, 4);
        RightClickOn(dialog, "地層線名");
        points.Click(1, 4);
        QTest::mouseClick(&view.Widget(), Qt::LeftButton, {}, near);
        EXPECT_NE(points.Text("X座標 (m)", 4), "");
        for (const int row : {4, 3}) {
            points.Type("X座標 (m)", row, "");
            points.Type("Y座標 (m)", row, "");
        }
        // The bedrock line too must run one way.
        SheetDriver bedrock(dialog, "X座標 (m)", 2);
        bedrock.Type("X座標 (m)", 4, "100");
        bedrock.Type("Y座標 (m)", 4, "90");
        test::ExpectMessage("基盤岩ラインの x 座標が 4 行目で逆戻りしています。");
        dialog.Click("残留水位ライン・基盤岩ラインの確定");
        bedrock.Type("X座標 (m)", 4, "");
        bedrock.Type("Y座標 (m)", 4, "");
        dialog.Click("残留水位ライン・基盤岩ラインの確定");
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(editor.Model().residualLine.GetPoints(), (std::vector<CDPoint>{{30, 100}, {80, 75}}));
    EXPECT_EQ(editor.Model().bedrockLine.GetPoints().size(), 3u);
}

// A residual line is a height over x. One typed from right to left is the same line and gives the same ratio; one that
// turns back gives none, and is not taken until it is mended.
TEST(ReservoirResidualLine, ALineThatTurnsBackHasNoRatioAndIsNotConfirmed) {
    ExampleData example("湛水前");
    auto& [host, workingCase, data] = example;
    data.residualLine.SetPoints({{30, 100}, {90, 118}, {120, 126}});
    data.residualRatio5 = 0.25;
    CTansuiResidualLineDlg editor;
    Prepare(editor, data);
    test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
        SheetDriver points(dialog, "X座標 (m)", 1);
        const std::string leftToRight = editor.RatioText(1);
        EXPECT_THAT(leftToRight, HasSubstr(" (%)"));
        for (const auto& [row, x, y] : {std::tuple{1, "120", "126"}, {3, "30", "100"}}) {
            points.Type("X座標 (m)", row, x);
            points.Type("Y座標 (m)", row, y);
        }
        EXPECT_EQ(editor.RatioText(1), leftToRight);
        // From 120 m to 30 m and back to 60 m.
        points.Type("X座標 (m)", 4, "60");
        points.Type("Y座標 (m)", 4, "110");
        EXPECT_EQ(editor.RatioText(1), "- ");
        const char fault[] = "残留水位ラインの x 座標が 4 行目で逆戻りしています。";
        EXPECT_TRUE(dialog.Shows(fault));
        dialog.SavePicture("residual_line_turning_back");
        test::ExpectMessage(fault);
        dialog.Click("残留水位ラインの確定");
        ASSERT_TRUE(dialog.IsOpen());
        points.Type("X座標 (m)", 4, "");
        points.Type("Y座標 (m)", 4, "");
        EXPECT_EQ(editor.RatioText(1), leftToRight);
        EXPECT_FALSE(dialog.Shows(fault));
        dialog.Click("残留水位ラインの確定");
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(editor.Model().residualLine.GetPoints(), (std::vector<CDPoint>{{120, 126}, {90, 118}, {30, 100}}));
    EXPECT_NE(editor.Model().residualRatio5, 0.25);
}

// Enter confirms only from the confirm button itself and elsewhere moves on; Escape ends the editor as Cancel does.
TEST(ReservoirResidualLine, EnterConfirmsFromTheConfirmButtonOnlyAndEscapeCancels) {
    ExampleData example("円弧探索");
    auto& [host, workingCase, data] = example;
    data.residualLine.SetPoints({{30, 100}, {90, 118}});
    data.bedrockLine.SetPoints({{0, 70}, {160, 110}});
    for (const bool confirm : {false, true}) {
        CTansuiResidualLineArcDlg editor;
        Prepare(editor, data);
        test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
            SheetDriver points(dialog, "X座標 (m)", 1);
            points.Type("X座標 (m)", 3, "120");
            points.Type("Y座標 (m)", 3, "126");
            for (const Caption& control : {Caption{"水位名", 1}, Caption{"地層線名"}, Caption{"マウス入力", 1}}) {
                dialog.Focus(control);
                dialog.Press(Key::Enter);
                ASSERT_TRUE(dialog.IsOpen()) << control.text;
                EXPECT_FALSE(dialog.HasFocus(control)) << control.text;
            }
            if (confirm) {
                dialog.Focus("残留水位ライン・基盤岩ラインの確定");
                dialog.Press(Key::Enter);
            } else {
                // Escape in a cell that is being typed abandons only the typing.
                points.Click(1, 1);
                points.TypeText("55");
                points.Press(Key::Escape);
                ASSERT_TRUE(dialog.IsOpen());
                EXPECT_EQ(points.Text("X座標 (m)", 1), "30.000");
                dialog.Press(Key::Escape);
            }
            EXPECT_FALSE(dialog.IsOpen());
        });
        EXPECT_EQ(editor.DoModal(), confirm ? IDOK : IDCANCEL);
        EXPECT_EQ(editor.Model().residualLine.GetPoints().size(), confirm ? 3u : 2u);
    }
}

TEST(ReservoirResidualLine, TheViewShowsTheStageLevelsInsideTheGridOnly) {
    constexpr COLORREF kStage = RGB(0, 192, 255);
    ExampleData example("湛水前");
    auto& [host, workingCase, data] = example;
    data.rows[0].level = 150;  // above the strata, whose top is at 138 m
    data.rows[4].level = 100;
    CTansuiResidualLineDlg editor;
    Prepare(editor, data, 150);
    test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& dialog) {
        const ui::Canvas& view = dialog.Find<ui::Canvas>();
        const CRect area = view.GetClientRect();
        ui::Image image(static_cast<int>(area.Width()), static_cast<int>(area.Height()));
        view.Draw(image.GetDC(), area);
        const ExampleScale scale(area);
        const double top = scale.bottom - 68 * scale.s;
        // The level of 100 m crosses the lower flat at x = 5 m, where nothing else is drawn at that height.
        const CPoint at(scale.left + 5 * scale.s, scale.bottom - 30 * scale.s);
        EXPECT_GT(image.CountPixels(kStage, CRect::Around(at, 2)), 0);
        // The level of 150 m lies above the grid: neither its line nor a water mark shows.
        EXPECT_EQ(image.CountPixels(kStage, {0, 0, area.Width(), top - 1}), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
}

TEST(ReservoirTrial, ARepeatedTrialReplacesItsStages) {
    test::Journey host("reservoir_slope");
    CCase workingCase = host.Case("湛水前");
    CTansuiData data;
    data.TryalUpDown(host.Conditions(), workingCase, 130, 100, 10, 30, 1.2);
    ASSERT_EQ(data.GetArrayUpNum(), 4);  // 100, 110, 120, 130
    data.TryalUpDown(host.Conditions(), workingCase, 130, 100, 10, 30, 1.2);
    EXPECT_EQ(data.GetArrayUpNum(), 4);
    EXPECT_EQ(data.GetArrayDownNum(), 4);
    for (const auto& stage : data.standardWater.down) {
        EXPECT_TRUE(isvalids(stage->fs));
    }
    // A top on the pitch writes no row 2, and then the level above a bottom off the pitch takes no row 4 either: the
    // stages climb from 95 m by the pitch.
    CTansuiData offPitch;
    offPitch.TryalUpDown(host.Conditions(), workingCase, 130, 95, 10, 30, 1.2);
    std::vector<double> rising;
    for (const auto& stage : offPitch.standardWater.up) {
        rising.push_back(stage->level);
    }
    EXPECT_THAT(rising, ElementsAre(95, 105, 115, 125, 130));
    // A negative pitch gives no stages and computes nothing.
    data.TryalUpDown(host.Conditions(), workingCase, 130, 100, -10, 30, 1.2);
    EXPECT_EQ(data.GetArrayUpNum(), 0);
}

}  // namespace
