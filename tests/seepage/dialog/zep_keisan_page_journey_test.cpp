// A seepage study through the hub, from the calculation page: an unsteady run under rain and a steady one on the
// example slope, their times and safety factors, and the registration of their water lines.

#include <gtest/gtest.h>

#include "platform/base/document_version.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/units/unit_filter.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/pages/zep_keisan_page.h"
#include "support/journey.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr auto kKind = CountermeasureKind::Seepage;
constexpr const char* kTitle = "降雨時の検討";
constexpr const char* kFs = "安全率\nFs";

/// The height of a line at x, straight between its points.
double LevelAt(const CShape& line, double x) {
    const std::vector<CDPoint>& points = line.GetPoints();
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].x <= x && x <= points[i].x && points[i].x > points[i - 1].x) {
            return points[i - 1].y +
                   (points[i].y - points[i - 1].y) * (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
        }
    }
    return kNotSet;
}

class ZepKeisanPageJourney : public ::testing::Test {
protected:
    void SetUp() override { CZepKeisanPage::SetProgramFolder(SOLVER_FOLDER); }
    void TearDown() override { CZepKeisanPage::SetProgramFolder({}); }

    /// 40 mm an hour for a day on a slope whose two ends hold the initial water level, output at 6, 12 and 24 hours,
    /// as the user sets them on the rain and face pages and in "浸透流 繰返し条件".
    void SetRain(Window& dialog) {
        dialog.SelectTab("降雨");
        SheetDriver rain(dialog, "降雨量\n(mm/h)");
        rain.Type("時間\n(時間)", 1, "24");
        rain.Type("降雨量\n(mm/h)", 1, "40");
        dialog.SelectTab("浸透･浸出面");
        dialog.SetChecked("左端を固定");
        dialog.SetChecked("右端を固定");
        dialog.SelectTab("計算");
        ExpectDialog("浸透流計算繰返し条件と出力条件", [](Window& conditions) {
            conditions.Type("収束判定値", 0.002);
            conditions.Type("最大値", 0.5);
            SheetDriver times(conditions, "出力時間");
            times.Type("出力時間", 1, "6");
            times.Type("出力時間", 2, "12");
            times.Type("出力時間", 3, "24");
            conditions.Click("OK");
        });
        dialog.Click("浸透流 繰返し条件");
    }
    /// A case of one slip surface comes through the result picker; one that searches circles has no result to pick.
    Window OpenCalculation(const char* caseName) {
        if (host.Case(caseName).IsRepeatCaseSetting()) {
            host.Ask(kKind, caseName);
        } else {
            host.Open(kKind, caseName);
        }
        Window dialog = FindWindow(kTitle);
        dialog.SelectTab("計算");
        return dialog;
    }
    CSeepageKindData& Kept() { return host.Hub().StateOf<CSeepageKindData>(kKind).data; }
    int WaterLevels() { return host.Conditions().GetShapeCount(ShapeKind::WaterLevel); }

    Journey host{"rain_slope"};
};

TEST_F(ZepKeisanPageJourney, RainLowersFsOverTimeAndTheLeastIsChosenAndRegistered) {
    Window dialog = OpenCalculation("降雨時(円弧探索)");
    SetRain(dialog);
    EXPECT_EQ(Kept().driver.set.outputTimes.size(), 3U);
    EXPECT_EQ(Kept().driver.set.rain.size(), 1U);
    dialog.Click("計算開始");
    const CZepseDriver& driver = Kept().driver;
    ASSERT_EQ(driver.results.size(), 3U) << dialog.Find<ui::TextBox>().GetValue();
    SheetDriver times(dialog, "降雨時間");
    ASSERT_EQ(times.RowCount(), 3);
    EXPECT_EQ(times.Text("降雨時間", 1), "6.00");
    EXPECT_EQ(times.Text("降雨時間", 3), "24.00");
    const double first = times.Number(kFs, 1), last = times.Number(kFs, 3);
    EXPECT_LT(last, first) << "rain on the permeable slope raises the water and lowers Fs";
    // The least Fs is the last time's: checked, red, and the current result.
    EXPECT_EQ(times.Text("選\n択", 3), "1");
    EXPECT_EQ(times.Text("選\n択", 1), "0");
    EXPECT_EQ(times.ForeColor(kFs, 3), kRed);
    EXPECT_NE(times.ForeColor(kFs, 1), kRed);
    EXPECT_EQ(driver.currentResult, 2);
    // The view takes in the mesh, which fills the section from (0, 0) to (50, 20), and the time's centres, which the
    // case searches from (20, 28) to (30, 34) above it.
    const std::optional<SectionExtent> drawn = host.Hub().DrawnExtent();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(*drawn, (SectionExtent{0.0, 50.0, 0.0, 34.0}));
    EXPECT_TRUE(dialog.Shows("－グラフ－")) << "the graph follows a successful unsteady run";
    dialog.SavePicture("rain_fs_graph");

    // The slices of the chosen time: total S over total T is the Fs of its row (Fellenius).
    ExpectDialog("スライス情報", [&](Window& info) {
        SheetDriver totals(info, "合計");
        const double ratio = totals.Number("抵抗力\n(kN/m)", 1) / totals.Number("滑動力\n(kN/m)", 1);
        EXPECT_NEAR(ratio, times.Number(kFs, 3), 0.0005);
        // The same by a sum of the rows as they stand, each to 4 decimals.
        SheetDriver slices(info, "高さ\nh1(m)");
        EXPECT_GT(slices.RowCount(), 5);
        double s = 0.0, t = 0.0;
        for (int row = 1; row <= slices.RowCount(); ++row) {
            s += slices.Number("抵抗力\n(kN/m)", row);
            t += slices.Number("滑動力\n(kN/m)", row);
        }
        EXPECT_NEAR(s / t, times.Number(kFs, 3), 0.0005);
        EXPECT_NEAR(s, totals.Number("抵抗力\n(kN/m)", 1), 0.0001 * slices.RowCount());
        info.SavePicture("slice_info");
        info.Click("閉じる");
    });
    dialog.Click("ｽﾗｲｽ情報");

    // Another circle accepted in the list of the time becomes that time's result.
    const CZepseResultSuii& chosen = *driver.GetResult(2);
    ASSERT_GT(chosen.GetList().size(), 1U);
    ExpectDialog("時間別繰り返し円弧一覧", [this](Window& arcs) {
        EXPECT_EQ(arcs.Text("指定降雨時間"), "     24.00");
        SheetDriver list(arcs, "安全率\nFs");
        EXPECT_EQ(list.ForeColor("安全率\nFs", 1), kRed) << "sorted by Fs, the least first";
        // The filter of the search applies to the circles of the time: those of Fs up to 2.0 stay.
        const int all = list.RowCount();
        ExpectDialog("計算結果表示条件の設定", [](Window& filter) {
            filter.SetChecked("安全率");
            filter.Type(Caption("≦", 0), "2.0");
            filter.Click("OK");
        });
        arcs.Click("結果表示条件");
        ASSERT_GT(list.RowCount(), 1);
        EXPECT_LT(list.RowCount(), all);
        for (int row = 1; row <= list.RowCount(); ++row) {
            EXPECT_LE(list.Number("安全率\nFs", row), 2.0) << row;
        }
        list.Click("採\n用", 2);
        // The details of the circle selected, printed too: its slices under the time's water line, whose S and T
        // summed by hand give its Fs.
        list.Click("安全率\nFs", 3);
        arcs.Click("詳細情報");
        arcs.Click("印刷");
        ASSERT_EQ(host.details.size(), 2u);
        EXPECT_TRUE(host.details[1].printed);
        const ReportContent& details = host.details[0].content;
        EXPECT_EQ(details.title, "詳細情報 (降雨時間=24.00)");
        ASSERT_GE(details.tables.size(), 3u);
        EXPECT_EQ(details.tables[0].rows.at(0).at(5).text, list.Text("安全率\nFs", 3));
        const ReportTable& forces = details.tables[1];
        ASSERT_GT(forces.rows.size(), 5u);
        double s = 0.0, t = 0.0;
        for (size_t row = 0; row + 1 < forces.rows.size(); ++row) {
            s += std::stod(forces.rows[row].at(11).text);
            t += std::stod(forces.rows[row].at(12).text);
        }
        EXPECT_NEAR(s / t, list.Number("安全率\nFs", 3), 0.0005);
        EXPECT_EQ(forces.rows.back().at(0).text, "合計");
        arcs.SavePicture("arc_list");
        arcs.Click("閉じる");
    });
    dialog.Click("円弧一覧");
    ASSERT_NE(chosen.GetAcceptData(), nullptr);
    EXPECT_GT(chosen.GetAcceptData()->GetFsPr().fs, last);
    EXPECT_DOUBLE_EQ(times.Number(kFs, 3), RoundValue(chosen.GetAcceptData()->GetFsPr().fs, 3));

    const int before = WaterLevels();
    ExpectDialog("水位データの登録", [](Window& registration) {
        EXPECT_EQ(registration.Text("水位線名称"), "降雨時間=24.00");
        registration.Click("登録");
    });
    dialog.Click("水位を登録");
    ASSERT_EQ(WaterLevels(), before + 1);
    const CShape* registered = host.Conditions().GetShape(ShapeKind::WaterLevel, before);
    EXPECT_EQ(registered->GetName(), "降雨時間=24.00");
    EXPECT_EQ(registered->GetPoints(), driver.waterLines[2]);
    EXPECT_GT(LevelAt(*registered, 25.0), LevelAt(*host.Conditions().GetShape(ShapeKind::WaterLevel, 0), 25.0))
        << "the water has risen under the slope";
    dialog.Click("閉じる");
}

TEST_F(ZepKeisanPageJourney, TheLayersGraphSettingsZoomAndPrintoutOfARun) {
    Window dialog = OpenCalculation("降雨時(円弧探索)");
    SetRain(dialog);
    dialog.Click("計算開始");
    ASSERT_EQ(Kept().driver.results.size(), 3U) << dialog.Find<ui::TextBox>().GetValue();

    // The filter of the circles, set here, applies to the lists of every time; Cancel would have kept it as it was.
    const CZepseDriver& driver = Kept().driver;
    std::vector<size_t> unfiltered;
    for (int i = 0; i < 3; ++i) {
        unfiltered.push_back(driver.GetResult(i)->GetList().size());
    }
    ExpectDialog("画面表示設定", [](Window& settings) {
        ExpectDialog("計算結果表示条件の設定", [](Window& filter) {
            filter.SetChecked("安全率");
            filter.Type(Caption("≦", 0), "2.0");
            filter.Click("OK");
        });
        settings.Click("結果表示条件");
        EXPECT_TRUE(settings.Shows("Fs")) << "the filter text names it";
        settings.SavePicture("display_settings_filter");
        settings.Click("OK");
    });
    dialog.Click("断面表示設定");
    for (int i = 0; i < 3; ++i) {
        const CZepseResultSuii& result = *driver.GetResult(i);
        EXPECT_LT(result.GetList().size(), unfiltered[static_cast<size_t>(i)]) << i;
        ASSERT_FALSE(result.GetList().empty()) << i;
        for (const CRepMeshPoint* circle : result.GetList()) {
            EXPECT_LE(circle->GetFsPr().fs, 2.0) << i;
        }
    }

    // Each layer alone, drawn for the current time (the least Fs, 24 hours).
    const std::vector<std::pair<const char*, const char*>> layers{{"流速ベクトル", "layer_velocity"},
                                                                  {"全水頭　等値線", "layer_total_head"},
                                                                  {"圧力水頭　等値線", "layer_pressure_head"},
                                                                  {"流量　等値線", "layer_flow"},
                                                                  {"グラデーション", "layer_gradation"}};
    const ui::Image plain = host.PaintView();
    for (const auto& [layer, picture] : layers) {
        ExpectDialog("画面表示設定", [layer](Window& settings) {
            for (const char* other :
                 {"流速ベクトル", "全水頭　等値線", "圧力水頭　等値線", "流量　等値線", "グラデーション"}) {
                settings.SetChecked(other, std::string(other) == layer);
            }
            settings.SetChecked("メッシュ図", false);
            settings.SavePicture("display_settings");
            settings.Click("OK");
        });
        dialog.Click("断面表示設定");
        const ui::Image drawn = host.PaintView(picture);
        EXPECT_NE(drawn.GetInkBounds(), CRect()) << layer;
        int changed = 0;
        for (int y = 0; y < drawn.Height(); y += 2) {
            for (int x = 0; x < drawn.Width(); x += 2) {
                changed += drawn.GetPixel(x, y) != plain.GetPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, 20) << layer << " is drawn";
    }
    ExpectDialog("画面表示設定", [](Window& settings) {
        settings.SetChecked("グラデーション", false);
        settings.SetChecked("メッシュ図");
        settings.SetChecked("要素No");
        settings.SetChecked("節点No");
        settings.Click("OK");
    });
    dialog.Click("断面表示設定");
    host.PaintView("layer_mesh_numbers");

    ExpectDialog("グラフ描画設定", [](Window& graph) {
        graph.In("安全率軸").Click("最大・最小値とピッチ設定");
        graph.In("安全率軸").Type("最大値", "3.0");
        graph.In("安全率軸").Type("最小値", "0.0");
        graph.In("安全率軸").Type("ピッチ", "0.5");
        graph.Click("折れ線を塗りつぶす");
        graph.SavePicture("graph_settings");
        graph.Click("OK");
    });
    dialog.Click("ｸﾞﾗﾌ設定");
    EXPECT_EQ(Kept().drawSet.fsMax, 3.0);
    dialog.SavePicture("rain_fs_graph_set");
    dialog.Click("拡大");
    dialog.Scroll(3);
    dialog.SavePicture("rain_fs_graph_zoomed");

    // The printout holds exactly the chosen items of the checked time.
    ExpectDialog("印刷(浸透流解析)", [](Window& print) {
        print.SetChecked("総括表");
        print.SetChecked("計算条件", false);
        print.SetChecked("解析・安定計算結果一覧");
        print.SetChecked("不飽和浸透特性グラフ");
        print.SavePicture("print_selection");
        print.Click("印刷");
        print.Click("閉じる");
    });
    dialog.Click("計算結果印刷");
    ASSERT_EQ(host.printouts.size(), 1U);
    const ReportContent& content = host.printouts[0].content;
    ASSERT_EQ(content.tables.size(), 2U);
    EXPECT_EQ(content.tables[0].caption, "総括表");
    EXPECT_EQ(content.tables[0].rows.size(), 3U);
    EXPECT_EQ(content.tables[1].caption, "解析・安定計算結果一覧");
    EXPECT_EQ(content.tables[1].rows.at(0).at(0).text, "24.00");
    EXPECT_EQ(content.drawings.size(),
              static_cast<size_t>(
                  host.Case("降雨時(円弧探索)").GetActiveTopograph(host.Conditions())->GetPolyArray().GetSize()));
    EXPECT_EQ(Kept().printItems, (std::array<int, 4>{1, 0, 1, 1}));
    dialog.Click("閉じる");
}

// The slices of a time are those under its computed water line. A case with an active water level keeps it; one
// without ends with all its water levels inactive and invisible.
TEST_F(ZepKeisanPageJourney, ACaseWithoutAnActiveWaterLevelEndsTheSlicesWithNoneShown) {
    Window dialog = OpenCalculation("降雨時");
    SetRain(dialog);
    dialog.Click("計算開始");
    ASSERT_EQ(Kept().driver.results.size(), 3U) << dialog.Find<ui::TextBox>().GetValue();
    CCase& working = host.Case("降雨時");  // the case the study works on, being the one shown
    const auto showSlices = [&dialog] {
        ExpectDialog("スライス情報", [](Window& info) {
            EXPECT_GT(SheetDriver(info, "高さ\nh1(m)").RowCount(), 5);
            info.Click("閉じる");
        });
        dialog.Click("ｽﾗｲｽ情報");
    };
    ASSERT_EQ(working.GetActive(ShapeKind::WaterLevel), 0);
    ASSERT_TRUE(working.IsVisible(ShapeKind::WaterLevel, 0));
    showSlices();
    EXPECT_EQ(working.GetActive(ShapeKind::WaterLevel), 0);
    EXPECT_TRUE(working.IsVisible(ShapeKind::WaterLevel, 0));

    working.SetInActiveAll(ShapeKind::WaterLevel);
    showSlices();
    EXPECT_EQ(working.GetActive(ShapeKind::WaterLevel), CCase::kNoIndex);
    EXPECT_FALSE(working.IsVisible(ShapeKind::WaterLevel, 0));
    dialog.Click("閉じる");
}

TEST_F(ZepKeisanPageJourney, ASteadyRunHasNoTimesAndRegistersItsLineAsTheSteadyFlow) {
    Window dialog = OpenCalculation("降雨時");
    SetRain(dialog);
    EXPECT_TRUE(dialog.Shows("( 指定すべり計算 )"));
    EXPECT_FALSE(dialog.IsShown("すべり面強度"));
    dialog.SelectTab("土質定数");
    dialog.Click("定常流解析");
    dialog.SelectTab("計算");
    dialog.Click("計算開始");
    const CZepseDriver& driver = Kept().driver;
    ASSERT_EQ(driver.results.size(), 1U) << dialog.Find<ui::TextBox>().GetValue();
    EXPECT_EQ(SheetDriver(dialog, "降雨時間").RowCount(), 0);
    EXPECT_TRUE(dialog.Shows("－計算過程－")) << "the log stays";
    EXPECT_FALSE(dialog.IsEnabled("ｸﾞﾗﾌ設定")) << "the graph's controls wait for the graph";
    EXPECT_FALSE(dialog.IsEnabled("ｸﾞﾗﾌｺﾋﾟｰ"));
    dialog.SavePicture("steady_log");
    ASSERT_NE(driver.GetResult(0), nullptr);
    EXPECT_TRUE(isvalids(driver.GetResult(0)->result.fs));
    for (const char* name : {"定常流", "定常流2"}) {
        ExpectDialog("水位データの登録", [name](Window& registration) {
            EXPECT_EQ(registration.Text("水位線名称"), name);
            registration.Click("登録");
        });
        dialog.Click("水位を登録");
    }
    EXPECT_TRUE(host.Conditions().FindShape(ShapeKind::WaterLevel, "定常流2").has_value());
    // The FEM tables of a steady run need no row: its one record, without a time column.
    ExpectDialog("FEM情報", [&](Window& fem) {
        EXPECT_EQ(fem.Text("出力時間"), "0.00");
        EXPECT_FALSE(fem.IsEnabled("出力時間"));
        SheetDriver nodes(fem, "節点\nNo");
        EXPECT_EQ(nodes.RowCount(), static_cast<int>(driver.meshNodes.size()));
        EXPECT_EQ(nodes.Headings().front(), "節点\nNo");
        fem.SelectTab(" 要素情報 ");
        EXPECT_EQ(SheetDriver(fem, "要素\nNo").RowCount(), static_cast<int>(driver.meshElements.size()));
        fem.SavePicture("fem_info");
        fem.Click("閉じる");
    });
    dialog.Click("FEM情報");
    ExpectDialog("局所動水勾配", [&](Window& gradient) {
        EXPECT_EQ(SheetDriver(gradient, "FEM\n要素No").Text("FEM\n要素No", 1), "1");
        gradient.SavePicture("local_gradient");
        gradient.Click("閉じる");
    });
    dialog.Click("局所動水勾配");
    EXPECT_EQ(driver.selectedElement, -1) << "reset after the dialog";
    dialog.Click("閉じる");
}

TEST_F(ZepKeisanPageJourney, WithoutResultsThereIsNoWaterLineToRegisterAndNothingToPrint) {
    Window dialog = OpenCalculation("降雨時");
    ExpectMessage("登録できる水位線がありません。");
    dialog.Click("水位を登録");
    ExpectMessage("計算結果が存在しないか、選択されていません。");
    dialog.Click("計算結果印刷");
    dialog.Click("閉じる");
}

TEST_F(ZepKeisanPageJourney, TheFormulaOfOneSlipSurfaceStaysWithTheStudyAndTheCaseKeepsItsOwn) {
    const Formula own = host.Case("降雨時").GetSikiSelect();
    Window dialog = OpenCalculation("降雨時");
    ExpectDialog("計算式の選択 (指定すべり計算)", [](Window& formula) {
        formula.Click("修正Fellenius法");
        formula.Click("OK");
    });
    dialog.Click("計算式の選択");
    dialog.Click("閉じる");
    EXPECT_EQ(host.Case("降雨時").GetSikiSelect(), own);

    // The study keeps its choice through saving and reopening; a document of a version before it was stored
    // opens with the case's own.
    host.SaveAndReopen();
    const auto shownFormula = [this](const char* checked) {
        Window again = OpenCalculation("降雨時");
        ExpectDialog("計算式の選択 (指定すべり計算)", [checked](Window& formula) {
            EXPECT_TRUE(formula.IsChecked(checked));
            formula.Click("ｷｬﾝｾﾙ");
        });
        again.Click("計算式の選択");
        again.Click("閉じる");
    };
    shownFormula("修正Fellenius法");
    EXPECT_EQ(host.Case("降雨時").GetSikiSelect(), own);
    {
        const auto older = UseDocVersion(kFirstVersionWithSeepageFormula - 1);
        host.SaveAndReopen();
    }
    ASSERT_EQ(own, Formula::Fellenius);
    shownFormula("Fellenius法");
}

TEST_F(ZepKeisanPageJourney, TheCaseSearchGetsBackItsConditionAndFiltersWhenTheDialogCloses) {
    const char* const name = "降雨時(円弧探索)";
    CArcCase& arcCase = *host.Doc().Searches().FindOrAdd(host.Case(name));
    CRepeateKey key = arcCase.GetKey();
    key.SetQuake(QuakeMode::SeismicOnly);
    key.filters.ky.enabled = true;  // set by another study, and no filter of this one
    arcCase.SetKey(key);
    Window dialog = OpenCalculation(name);
    EXPECT_EQ(arcCase.GetKey().GetQuake(), QuakeMode::NormalAndSeismic) << "the rain studies both conditions";
    EXPECT_FALSE(arcCase.GetKey().filters.ky.enabled);
    dialog.Click("閉じる");
    EXPECT_EQ(arcCase.GetKey().GetQuake(), QuakeMode::SeismicOnly);
    EXPECT_TRUE(arcCase.GetKey().filters.ky.enabled);
}

TEST_F(ZepKeisanPageJourney, ASteadySeepageWithoutItsStabilityHasNothingToPrint) {
    // The seepage ran, its stability did not (it was stopped or failed): a record without a result.
    Kept().driver.set.mode = CZepseSettings::Mode::Steady;
    Kept().driver.results.push_back({.time = 0.0});
    Window dialog = OpenCalculation("降雨時");
    ExpectMessage("計算がされていません。");
    dialog.Click("計算結果印刷");
    dialog.Click("閉じる");
}

}  // namespace
}  // namespace test
