/*
 * Takes the reservoir stages with a circle search through the real window: the menu command opens
 * the dialog of conditions, and its last button leads to the dialog that calculates, draws, prints
 * and writes the stages. Dialogs are announced in the order in which they open, and the command at
 * the end of a block sets them going, so the steps inside a handler run during that command.
 * Results are read twice, from the sheet on the screen and from the study that the document keeps.
 * The figures are checked against a separate stability calculation or against the sums of the
 * printed slices.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "common/report_content.h"
#include "host/document/document_file.h"
#include "host/drawing/section_drawing.h"
#include "host/output/case_text.h"
#include "host_window.h"
#include "kept_studies.h"
#include "platform/cad/dxf_save.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/ui/drawing/image.h"
#include "report_files.h"
#include "support/dxf_audit.h"
#include "support/journey_steps.h"
#include "support/reservoir_stages.h"
#include "support/sheet_driver.h"

namespace {

using test::SheetDriver;
using test::Window;
using testing::ElementsAre;

/// The real window on the reservoir example, with its case of a circle search chosen.
class ReservoirArcMenu : public HostWindow {
protected:
    ReservoirArcMenu() {
        // The base class has already opened the landslide example; this opening takes its place.
        // The command works on the case selected in the list, so the second row has to be current
        // before a test chooses it.
        window.Open(test::ExamplePath("reservoir_slope.json"));
        test::Settle();
        Cases().setCurrentItem(Cases().topLevelItem(1));
        test::Settle();
    }

    // Asks the window each time, because opening a file puts another document in place. A
    // reference taken from it does not outlast the next Open.
    Document& Doc() { return *window.GetDocument(); }

    /// The Fs of a circle as the given slip surface of the case at a falling stage.
    FsPr FallingStage(const CTansui& stage, const CRepMeshPoint& circle) {
        // Works on a copy, so the document's case keeps its search. Without the search the copy is
        // calculated on the one surface handed over below.
        CCase fixed = *Doc().Cases().Find("円弧探索");
        fixed.search.reset();
        fixed.SetSikiSelect(Formula::Reservoir);
        fixed.SetQuake(QuakeMode::NormalOnly);
        // The settings repeat what the test chooses in the dialog. With p.Fs = ΣS / (ΣT − Pr) the
        // force is Pr = ΣT − ΣS / p.Fs: for ΣT = 1000, ΣS = 1080 and a planned Fs of 1.2 it is
        // 1000 − 900 = 100.
        fixed.SetIsBunbo(PrForm::TakeFromDriving);
        // The second value belongs to the condition that NormalOnly leaves out, so it stays unset.
        fixed.plannedFs = {1.2, kNotSet};
        fixed.reservoir = {.method = ReservoirMethod::ReviseStandard,
                           .level = stage.level,
                           .direction = ReservoirStageDirection::Falling,
                           .levelBefore = stage.levelBefore,
                           .residualLine = residualFitted};
        // The calculation gets the address of this surface, so it has to be a named object that
        // lives until the call returns.
        const CSpSlideFace surface = circle.TransSpSlide();
        return CalculateStability(Doc().Conditions(), fixed, {.slipSurface = &surface}).result;
    }

    // The residual water line as the model fitted it, not as typed. It has to be filled before
    // FallingStage is called; until then that calculates with an empty line.
    std::vector<CDPoint> residualFitted;
};

TEST_F(ReservoirArcMenu, StagesOfTheSearchFromTheConditionsToTheCircleShownAndBackFromTheFile) {
    const std::vector<CDPoint> residual{{30, 100}, {60, 115}, {100, 126}, {160, 134}};
    const std::vector<CDPoint> bedrock{{0, 86}, {60, 92}, {160, 122}};
    test::ExpectDialog("計算式の選択と計算条件", [&](Window& dialog) {
        SheetDriver stages(dialog, "湛水標高(m)");
        // Steps of 15 m between 100 and 130 m give three levels each way: 100, 115, 130 rising and
        // 130, 115, 100 falling.
        test::TypeReservoirStages(stages, {.rising = "15", .falling = "15"});
        dialog.Click("修正Fellenius法");
        dialog.Click("p .Fs = ΣS / （ΣT - Pr)");
        // Announced ahead of the click on 残留水位の設定へ further down, which opens this editor from
        // within the dialog of conditions.
        test::ExpectDialog("自動計算 - 湛水斜面計算", [&](Window& editor) {
            EXPECT_EQ(SheetDriver(editor, "ケース名").Text("すべり面", 1), "(繰返し円弧)");
            // Both point sheets have a column X座標 (m), so a number tells them apart: 1 is the
            // residual line, 2 the bedrock. Their rows count from 1, hence k + 1.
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
        // Row 5 is the second falling stage, since the three rising ones come first. In the array
        // of falling stages it has index 1, which is the stage read below.
        stages.Click("湛水標高(m)", 5);
        dialog.Click("最大抑止力 (常時)");
        const CTansuiArc& arc = test::ReservoirArcOf(Doc());
        const CTansui& stage = *arc.Model().GetArrayDown()->at(1);
        // A stage without a search has no mesh and so no circle to compare.
        ASSERT_TRUE(stage.mesh);
        const CRepMeshPoint* shown = arc.ShownSearch().GetCurrentSelectPoint();
        ASSERT_TRUE(shown);
        // The circle shown is that of the stage's greatest Pr, by the Pr form chosen, at the stage's water.
        residualFitted = test::ReservoirArcOf(Doc()).Model().residualLineFitted.GetPoints();
        const FsPr fixed = FallingStage(stage, *shown);
        // The model's value must agree almost to the last digit. The sheet shows a rounded text,
        // so its tolerance is half a unit of the first decimal.
        EXPECT_NEAR(stage.pr, fixed.pr, 1e-8);
        EXPECT_NEAR(stages.Number("常時 最大Pr (kN/m)", 5), fixed.pr, 0.05);
        EXPECT_EQ(arc.Model().standardWater.currentDown, 115);
        // The section draws the circle named as its slip surface, not the case's own critical one, which is put far
        // to the left here.
        CCase& searched = *Doc().Cases().Find("円弧探索");
        // Puts a false surface far from the circle. If the drawing took the case's own surface by
        // mistake, red would appear at its middle point (20, 93) and be missing on the arc.
        searched.SetRepSlideFace(CSpSlideFace({{5, 96}, {20, 93}, {40, 98}}));
        ui::Image picture(1000, 600);
        // The same mapping is used to draw the picture and to find the pixels in it; with another
        // one the points tested would miss the lines.
        const ViewInf section = FitSection(Doc().Conditions(), {1000, 600});
        DrawSection(picture.GetDC(), section, Doc(), searched);
        const std::optional<CSpSlideFace> named = arc.ShownCircle();
        ASSERT_TRUE(named);
        const std::vector<CDPoint> arcPoints = named->GetDrawingPoints();
        const auto redNear = [&](CDPoint point) {
            // Looks at a small box around the point and not at one pixel, as a drawn line may lie
            // slightly beside the exact position.
            return picture.CountPixels(kRed, CRect::Around(section.ToDevice(point), 3));
        };
        EXPECT_GT(redNear(arcPoints[arcPoints.size() / 2]), 0);
        EXPECT_EQ(redNear({20, 93}), 0);
        // So does the DXF file: the named circle as its arc, and not the case's own surface.
        const auto& addition = dynamic_cast<const CadAddition&>(dialog.Wnd());
        CDxfSave dxf;
        // The section is written first and the dialog's addition goes into the same drawing.
        // Either of them could bring in a slip surface, so the count below covers both.
        ASSERT_TRUE(Doc().Conditions().DXFSave(dxf, section, addition.SectionCase()));
        ASSERT_TRUE(addition.WriteCad(dxf, Doc().Conditions().GetExtent()));
        const std::vector<test::DxfEntity> surfaces = test::AuditDxf(dxf).OnLayer(cad::Layer::SlipSurface);
        // Exactly one: a second entity would be the case's own surface, written next to the named
        // circle.
        ASSERT_EQ(surfaces.size(), 1U);
        EXPECT_EQ(surfaces[0].type, "ARC");
        EXPECT_NEAR(surfaces[0].size, shown->circle.radius, 1e-9);
        dialog.SavePicture("reservoir_arc_stage");
        test::SavePicture(View(), "reservoir_arc_view");
        test::ExpectDialog("相関図", [](Window& graphs) { graphs.Click("OK"); });
        dialog.Click("相関図");
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_TRUE(Doc().IsModified());

    // Copies of the stages, not pointers, because the document that owns them is replaced when the
    // file is opened below.
    const std::vector<CTansui> before = [&] {
        std::vector<CTansui> copies;
        for (const auto& stage : *test::ReservoirArcOf(Doc()).Model().GetArrayDown()) {
            copies.push_back(*stage);
        }
        return copies;
    }();
    test::ExpectFileDialog(folder.Path("arc.qln"));
    Command("名前を付けて保存");
    window.Open(folder.Path("arc.qln"));
    const CTansuiArc& reopened = test::ReservoirArcOf(Doc());
    EXPECT_EQ(reopened.Model().bedrockLine.GetPoints(), bedrock);
    EXPECT_EQ(reopened.Model().prFormula, 1);
    // Stops here on a wrong count, since the loop takes the reopened stages by the index of the
    // copies.
    ASSERT_EQ(reopened.Model().GetArrayDownNum(), 3);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const CTansui& stage = *reopened.Model().GetArrayDown()->at(i);
        ASSERT_TRUE(stage.mesh);
        // Compared for equality without tolerance: the file has to bring back the very numbers
        // that were calculated.
        EXPECT_EQ(stage.mesh->circles, before[i].mesh->circles);
        EXPECT_EQ(stage.pr, before[i].pr);
    }
}

/// The conditions of a drawdown from 130 to 100 m by 15 m, taken without a residual line; by residual ratios the
/// ratio of the first row.
void FallingOnly(Window& dialog, const char* ratio = nullptr) {
    // The rising step stays out, so only falling stages arise: 130, 115 and 100 m. The tests that
    // pass a ratio set residualMode to 0 beforehand; without a ratio the column is left as it is.
    SheetDriver stages(dialog, "湛水標高(m)");
    test::TypeReservoirStages(stages, {.falling = "15"});
    if (ratio) {
        stages.Type("残留率(%)", 1, ratio);
    }
    dialog.Click("計算画面へ");
}

TEST_F(ReservoirArcMenu, ADrawdownToAResidualLineThatIsNotThereHasNoResultsAndSaysWhy) {
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) { FallingOnly(dialog); });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [](Window& dialog) {
        // The missing line comes to light at the start of the calculation and not in the
        // conditions, so the message is announced in this dialog. The three stages are still
        // listed, with dashes for results.
        test::ExpectMessage("残留水位ラインが設定されていません。");
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        EXPECT_THAT(stages.ColumnTexts("常時 最小Fs"), ElementsAre("---", "---", "---"));
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
}

TEST_F(ReservoirArcMenu, CancelOfTheSearchEndsTheRunWithTheStageInProgress) {
    test::ReservoirArcOf(Doc()).Model().residualMode = 0;
    // Cancel in the first stage: it keeps its circles only when its search had ended, and no later stage runs.
    test::WhileOpen("円弧の探索", [](Window& progress) { test::ClickCancel(progress); });
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) { FallingOnly(dialog, "40"); });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [&](Window& dialog) {
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        // The first cell is left open, because Cancel may arrive before or after the first search
        // has ended. The other two stages must not have run.
        EXPECT_THAT(stages.ColumnTexts("常時 最小Fs"), ElementsAre(testing::_, "---", "---"));
        const CTansui& first = *test::ReservoirArcOf(Doc()).Model().GetArrayDown()->front();
        // Whichever way the first stage ended, the search shown and the stage's own mesh have to
        // agree: both are there or neither is.
        EXPECT_EQ(test::ReservoirArcOf(Doc()).ShownSearch().IsArcCalcExist(), first.mesh.has_value());
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
}

// A run of many stages says which stage it is at, and Cancel ends it after the stage in progress.
TEST_F(ReservoirArcMenu, ALongRunShowsItsStageAndStopsOnCancel) {
    test::ReservoirArcOf(Doc()).Model().residualMode = 0;
    // The highest stage that the progress window has named so far. It decides when to cancel and
    // shows at the end that no later stage was begun.
    int shownAt = 0;
    test::WhileOpen("円弧の探索", [&](Window& progress) {
        // The text is tried against all seven stages, so a stage after the third would be noticed
        // too. From 130 to 100 m by 5 m makes 30 / 5 + 1 = 7.
        for (int stage = 1; stage <= 7; ++stage) {
            if (progress.Shows(Format("湛水段階 %d / 7（下降時）", stage))) {
                shownAt = std::max(shownAt, stage);
            }
        }
        // Waits for the third stage, so that two stages are complete before the run is stopped.
        if (shownAt == 3) {
            test::ClickCancel(progress);
        }
    });
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) {
        SheetDriver stages(dialog, "湛水標高(m)");
        test::TypeReservoirStages(stages, {.falling = "5"});
        stages.Type("残留率(%)", 1, "40");
        dialog.Click("計算画面へ");
    });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [&](Window& dialog) {
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        const std::vector<std::string> fs = stages.ColumnTexts("常時 最小Fs");
        ASSERT_EQ(fs.size(), 7u);
        EXPECT_NE(fs[0], "---");
        EXPECT_NE(fs[1], "---");
        // Starts at index 3, the fourth stage. The third, at index 2, is not checked, because
        // Cancel came while it was in progress and it may or may not have a result.
        EXPECT_THAT(std::vector(fs.begin() + 3, fs.end()), testing::Each("---"));
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_EQ(shownAt, 3);
}

/// A table of the report by its caption.
const ReportTable& TableOf(const ReportContent& report, const CString& caption) {
    // Takes the first table with exactly this caption. The reference returned points into the
    // report, which has to outlive its use.
    const auto found = std::ranges::find(report.tables, caption, &ReportTable::caption);
    if (found == report.tables.end()) {
        throw std::runtime_error("no table " + caption);
    }
    return *found;
}

// Throws on a row or column that does not exist and on a text that does not begin with a number,
// such as the dashes of a stage without results.
double Number(const ReportTable& table, std::size_t row, std::size_t column) {
    return std::stod(table.rows.at(row).at(column).text);
}

TEST_F(ReservoirArcMenu, PrintsAndWritesForWordTheStagesWithTheirGraphsAndTheSlicesOfTheirLeastFsCircles) {
    test::ReservoirArcOf(Doc()).Model().residualMode = 0;
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) { FallingOnly(dialog, "40"); });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [&](Window& dialog) {
        // Before the calculation there is nothing to print.
        EXPECT_FALSE(dialog.IsEnabled("印刷"));
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        // Ticks the second stage, 115 m, alone; the tables of slices and the table of ticked
        // stages below are expected for this one.
        stages.Click("詳細印刷", 2);
        dialog.SetChecked("スライス集計表");
        dialog.SetChecked("スライス詳細集計表/\n上載荷重集計表");
        dialog.SetChecked("スライス座標一覧");
        dialog.SetChecked("ケース名も印刷");
        test::ExpectFileDialog(folder.Path("arc.pdf"));
        dialog.Click("印刷");
        test::ExpectFileDialog(folder.Path("arc.odt"));
        dialog.Click("Word 出力");

        // Taken from the open dialog after the choices above, so it holds the same ticks as the
        // two files just written.
        const ReportContent report = dynamic_cast<const ReportSource&>(dialog.Wnd()).GetReportContent();
        EXPECT_EQ(report.title, "湛水斜面計算（繰返し円弧）（円弧探索）");
        // The report names the reservoir method that ran, not the formula of the case's own search.
        ASSERT_TRUE(report.reportedCase);
        EXPECT_EQ(MethodText(*report.reportedCase), "Fellenius法(基準水面法)");
        // The results are the stages as the window lists them.
        const ReportTable& falling = TableOf(report, "下降時計算結果");
        ASSERT_EQ(falling.rows.size(), 3u);
        EXPECT_EQ(falling.headings.at(1), "常時 最小Fs");
        for (std::size_t i = 0; i < falling.rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(falling.rows[i][0].text, stages.Text("湛水標高(m)", row));
            EXPECT_EQ(falling.rows[i][1].text, stages.Text("常時 最小Fs", row));
            EXPECT_EQ(falling.rows[i][2].text, stages.Text("常時 最大Pr (kN/m)", row));
        }
        // The summary names the least of the stages' least Fs, and the conditions are the stage table as typed.
        const ReportTable& summary = TableOf(report, "総括表");
        const std::vector<std::string> fsTexts = stages.ColumnTexts("常時 最小Fs");
        // The texts are compared as numbers: as strings, 10.5 would come before 9.5.
        const auto least =
            std::ranges::min_element(fsTexts, {}, [](const std::string& text) { return std::stod(text); });
        EXPECT_EQ(summary.rows.at(1).at(1).text, *least);
        // The distance from the first text is the index of the stage, and the sheet's rows count
        // from 1, so one is added.
        EXPECT_EQ(summary.rows.at(1).at(2).text,
                  stages.Text("湛水標高(m)", static_cast<int>(least - fsTexts.begin()) + 1));
        const ReportTable& conditions = TableOf(report, "計算条件");
        EXPECT_EQ(conditions.rows.at(0).at(1).text, "130.0000");
        EXPECT_EQ(conditions.rows.at(0).at(5).text, "15.0000");
        EXPECT_EQ(conditions.rows.at(0).at(6).text, "40.0000");
        EXPECT_EQ(conditions.rows.at(4).at(1).text, "100.0000");
        const ReportTable& ticked = TableOf(report, "安全率･必要抑止力（下降時・詳細印刷）");
        ASSERT_EQ(ticked.rows.size(), 1u);
        EXPECT_EQ(ticked.rows[0][0].text, "115.000");

        // The slices are those of the stage's circle of least Fs at the stage's water: their ΣS / ΣT is its Fs.
        const double fs = stages.Number("常時 最小Fs", 2);
        const ReportTable& forces = TableOf(report, "スライス集計表（下降時 115.000 m）");
        const ReportTable& details = TableOf(report, "スライス詳細集計表（下降時 115.000 m）");
        const ReportTable& ru = TableOf(report, "有効抵抗力（下降時 115.000 m）");
        ASSERT_GT(forces.rows.size(), 5u);
        ASSERT_EQ(details.rows.size(), forces.rows.size());
        // This table has a row for each boundary between slices, the two ends included: n slices
        // have n + 1 boundaries.
        ASSERT_EQ(ru.rows.size(), forces.rows.size() + 1);
        double sumS = 0;
        double sumT = 0;
        const CStratumProp& colluvium = Doc().Conditions().GetStratumProp(0);
        for (std::size_t i = 0; i < forces.rows.size(); ++i) {
            // The base of a slice is the chord of the arc, l = b / cos α; the slices in the colluvium take its c and
            // φ; S = c·l + (N − U)·tan φ.
            const double b = Number(forces, i, 1);
            const double alpha = Number(forces, i, 2) * 3.1415926536 / 180;
            const double l = Number(details, i, 1);
            // The inputs are themselves rounded texts from the report, so the tolerances here and
            // below have a fixed part and one that grows with the value.
            EXPECT_NEAR(l, b / std::cos(alpha), 0.002 + 0.0002 * l) << i;
            const double c = Number(details, i, 2);
            const double phi = Number(details, i, 3) * 3.1415926536 / 180;
            // The cohesion tells which slices have their base in the colluvium; for the others φ
            // is not compared.
            if (c == colluvium.cohesion) {
                EXPECT_NEAR(Number(details, i, 3), colluvium.phi, 0.005);
            }
            const double s = Number(forces, i, 7);
            EXPECT_NEAR(s, c * l + (Number(forces, i, 4) - Number(forces, i, 6)) * std::tan(phi), 0.1 + 0.002 * s) << i;
            // The effective resistance at the boundary is what the slices from the toe have to spare.
            EXPECT_NEAR(Number(ru, i, 2), sumS / fs - sumT, 0.3 + 0.001 * sumS) << i;
            // Added after the check above, so that at row i the sums cover the slices before
            // boundary i. At the first boundary both are 0, and so is the resistance.
            sumS += s;
            sumT += Number(forces, i, 5);
        }
        // After the loop the sums cover every slice.
        EXPECT_NEAR(sumS / sumT, fs, 0.002);
        EXPECT_NEAR(Number(ru, 0, 2), 0, 0.05);
        // At the last boundary ΣS / Fs − ΣT has to vanish, since Fs is ΣS / ΣT: with ΣS = 990 and
        // ΣT = 1000, Fs is 0.99 and 990 / 0.99 − 1000 = 0. The tolerance grows with ΣS, because Fs
        // is read from a rounded text.
        EXPECT_NEAR(Number(ru, forces.rows.size(), 2), 0, 0.3 + 0.001 * sumS);
        EXPECT_EQ(report.drawings.size(), 3u);
        dialog.SavePicture("reservoir_arc_print");
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");

    // Levels from 100 to 130 m: the level axis is ticked every 30 / 6 = 5 m; the legend names the normal condition
    // alone. The reader gives the full-width dash as "-".
    const CString pdf = test::PdfText(folder.Path("arc.pdf"));
    // 105 and 125 are ticks of the axis that are no stage's level, as the stages lie at 100, 115
    // and 130 m.
    EXPECT_THAT(pdf, testing::AllOf(
                         testing::HasSubstr("湛水標高-安全率相関図"), testing::HasSubstr("湛水標高-必要抑止力相関図"),
                         testing::HasSubstr("105"), testing::HasSubstr("125"), testing::HasSubstr("WL(m)"),
                         testing::HasSubstr("R/D"), testing::HasSubstr("Pr(kN/m)"), testing::HasSubstr("常時 上昇時"),
                         testing::Not(testing::HasSubstr("地震時 上昇時")),
                         testing::HasSubstr("Fellenius法(基準水面法)"), testing::Not(testing::HasSubstr("湛水なし"))));
    const CString odt = test::OpenDocumentContent(folder.Path("arc.odt"));
    EXPECT_THAT(odt, testing::AllOf(testing::HasSubstr("スライス詳細集計表（下降時 115.000 m）"),
                                    testing::HasSubstr("figure4.png")));
}

TEST_F(ReservoirArcMenu, WordTakesTwentyStagesPrintedInDetailAtMost) {
    test::ReservoirArcOf(Doc()).Model().residualMode = 0;
    // 130 to 100 m by 1.5 m: 21 falling stages.
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) {
        SheetDriver stages(dialog, "湛水標高(m)");
        test::TypeReservoirStages(stages, {.falling = "1.5"});
        stages.Type("残留率(%)", 1, "40");
        dialog.Click("計算画面へ");
    });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [&](Window& dialog) {
        dialog.Click("計算開始");
        SheetDriver stages(dialog, "湛水標高(m)");
        ASSERT_EQ(stages.ColumnTexts("湛水標高(m)").size(), 21u);
        for (int row = 1; row <= 21; ++row) {
            stages.Click("詳細印刷", row);
        }
        // One stage too many is ticked, so the message comes up in place of the file dialog, and
        // no file may have been written.
        test::ExpectMessage("Word出力では詳細印刷できる標高は20個までです。");
        dialog.Click("Word 出力");
        EXPECT_FALSE(std::filesystem::exists(folder.Path("many.odt")));
        // A second click takes the tick away again, which leaves 20 stages, just within the limit.
        stages.Click("詳細印刷", 21);
        test::ExpectFileDialog(folder.Path("many.odt"));
        dialog.Click("Word 出力");
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_TRUE(std::filesystem::exists(folder.Path("many.odt")));
}

TEST_F(ReservoirArcMenu, StagesOfAnotherCaseGoOnlyAfterTheQuestion) {
    test::ReservoirArcOf(Doc()).Model().residualMode = 0;
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) { FallingOnly(dialog, "40"); });
    test::ExpectDialog("湛水斜面計算（繰返し円弧）", [](Window& dialog) {
        dialog.Click("計算開始");
        dialog.Click("閉じる");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    // The number of stages with results, three for 130, 115 and 100 m. It is the state that the
    // question below protects.
    ASSERT_EQ(test::ReservoirArcOf(Doc()).IsResult(), 3);

    CCase* other = Doc().CreateCase("円弧探索2");
    ASSERT_TRUE(other);
    // The assignment below copies the whole case, its name included. The new name is kept here and
    // put back afterwards; otherwise two cases would be called 円弧探索, and a search by name could
    // not tell them apart.
    const CString name = other->GetCaseName();
    *other = *Doc().Cases().Find("円弧探索");
    other->SetCaseName(name);
    Command("ケースを計算");
    // The new case stands third in the list, behind the two of the example. Choosing it makes the
    // command ask about the results of the other case.
    Cases().setCurrentItem(Cases().topLevelItem(2));
    test::Settle();
    constexpr char kQuestion[] = "ケース「円弧探索」の湛水斜面計算 (繰返し円弧) の計算結果は消去されます。";
    // On Cancel no dialog of conditions may follow; the results and the name of their case stay.
    test::ExpectMessage(kQuestion, IDCANCEL);
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_EQ(test::ReservoirArcOf(Doc()).IsResult(), 3);
    EXPECT_EQ(test::ReservoirStudyOf(Doc()).CaseName(), "円弧探索");

    // After OK the results are cleared and the study passes to the new case before the conditions
    // open. Cancel in that dialog, as done here, therefore does not bring them back.
    test::ExpectMessage(kQuestion, IDOK);
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) {
        // The conditions stay from case to case.
        EXPECT_EQ(SheetDriver(dialog, "湛水標高(m)").Text("湛水標高(m)", 1), "130.0000");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    EXPECT_EQ(test::ReservoirArcOf(Doc()).IsResult(), 0);
    EXPECT_EQ(test::ReservoirStudyOf(Doc()).CaseName(), "円弧探索2");
}

TEST_F(ReservoirArcMenu, CancelOfTheConditionsWithoutResultsOpensNothingAndChangesNothing) {
    test::ExpectDialog("計算式の選択と計算条件", [](Window& dialog) {
        // Types one level and then cancels, so that there is an entry which must not reach the
        // study.
        SheetDriver(dialog, "湛水標高(m)").Type("湛水標高(m)", 1, "130");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    Command("湛水斜面計算 (繰返し円弧)");
    // The first row's level is still unset in the model, and the document does not count as
    // modified, so closing it would raise no question.
    EXPECT_FALSE(isvalids(test::ReservoirArcOf(Doc()).Model().rows[0].level));
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
