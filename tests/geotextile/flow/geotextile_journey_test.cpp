#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "common/dialogs/search_progress.h"
#include "common/report_content.h"
#include "geotextile/flow/geotext_kind_data.h"
#include "host/drawing/section_drawing.h"
#include "host/output/report.h"
#include "platform/cad/dxf_save.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/clipboard.h"
#include "support/dxf_audit.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace {

using test::SheetDriver;
using test::Window;

// The example is a fill slope of 1:2 from the toe (0, 0) to the crest at 10 m, of γt = 18, c = 5, φ = 30°, with a
// straight slip surface from the toe to (30, 10). Two layers of 12 m lie at y = 4 and y = 8, from (8, 4) and (16, 8).
//
// The slip surface dips α = atan(1/3) and meets the layers at x = 12 and x = 24, so Le = 20 − 12 = 8 and 28 − 24 = 4.
// Above the anchorage part of the lower layer the ground rises from 6 to 10 over 8 m: W = 18·(2 + 6)/2·8 = 576,
// σv = 72. Above the upper one it is level at 10: W = 18·2·4 = 144, σv = 36. With α1 = α2 = 1 and a pull-out Fs of 2,
// Tp = 2·Le·(c + σv·tanφ)/2: 372.554 and 103.138. TA = 120, so Tavail is 120 and 103.138 (pull-out governs), and
// Tr = Tavail·(cosα + sinα·tan30°) = Tavail·1.131257: 135.751 and 116.676, 252.427 in all.
//
// The sliding wedge has 50 m2, W = 900; Fellenius gives S = c·L + W·cosα·tanφ = 5·√1000 + 900·0.948683·0.577350 =
// 651.064, T = W·sinα = 284.605, Fs = 2.288 before laying and (S + ΣTr)/T = 3.175 after.
constexpr double kTp[] = {372.554, 103.138};
constexpr double kTavail[] = {120.0, 103.138};
constexpr double kTr[] = {135.751, 116.676};
constexpr double kS = 651.064;
constexpr double kT = 284.605;

void SetDesignConditions(Window& panel) {
    panel.Click("設計条件");
    Window design = test::FindWindow("設計条件");
    design.SetChecked("補正係数を使用しない (※α1,α2は1.0として計算)");
    EXPECT_EQ(design.Number("土とジオテキスタイルとの補正係数(粘着力) α1 ="), 1.0);
    EXPECT_FALSE(design.IsEnabled("土とジオテキスタイルとの補正係数(粘着力) α1 ="));
    test::ExpectDialog("引き抜けに対する安全率", [](Window& reference) { reference.Click("代入"); });
    design.Click({"参照 ...", 1});
    EXPECT_EQ(design.Number("(常時) Fs ="), 2.0);
    EXPECT_EQ(design.Number("(地震時) Fs ="), 1.2);
    EXPECT_FALSE(panel.IsEnabled("ジオテキスタイル配置") || panel.IsEnabled("閉じる"));
    design.Click("OK");
    EXPECT_TRUE(panel.IsEnabled("ジオテキスタイル配置"));
}

void LayLayers(test::Journey& host, Window& panel, test::Side side = test::Side::AsWritten) {
    const auto x = [side](double value) { return test::XOn(side, value); };
    const auto shownX = [&x](double value) { return FormatFixed(x(value), 3); };
    panel.Click("ジオテキスタイル配置");
    Window placement = test::FindWindow("ジオテキスタイル配置");
    // A new placement starts with mouse input of the range: the crest end, then the toe.
    EXPECT_TRUE(placement.IsChecked({"マウス入力", 0}));
    host.Hub().SetShapeMousePoint({x(20), 10});
    host.Hub().SetShapeMousePoint({x(0), 0});
    SheetDriver ranges(placement, "のり高\n(m)");
    EXPECT_EQ(ranges.Text("のり高\n(m)", 1), "10.000");
    ranges.Type("ジオテキ\n段数\n(段)", 1, "2");
    ranges.Type("1段目\n離れ\n(m)", 1, "4");
    ranges.Type("標準\n縦間隔\n(m)", 1, "4");
    placement.Click("ジオテキスタイル配置↓");
    test::ExpectDialog("一括入力", [](Window& batch) {
        batch.Type("敷設長", 12);
        batch.SetChecked("自動カットも行う", false);
        batch.Click("一括入力");
    });
    placement.Click("一括入力");
    SheetDriver layers(placement, "敷設長\n(m)");
    EXPECT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.RowTexts(1),
              (std::vector<std::string>{"1", "範囲 1", "下端", "4.00", "-", shownX(8), "4.000", "12.00"}));
    EXPECT_EQ(layers.Text("縦間隔\n(m)", 2), "4.00");
    EXPECT_EQ(layers.Text("X (m)", 2), shownX(16));
    placement.Click({"データをクリップボードにコピー", 1});
    EXPECT_EQ(GetClipboardText(),
              "No. \t 使用 \t のり面範囲 \t 基準点設定 \t 離れ(m) \t 縦間隔(m) \t 配置座標X(m) \t "
              "配置座標Y(m) \t 敷設長(m) \n1\t○\t範囲 1\t下端\t4.00\t-\t" +
                  shownX(8) + "\t4.000\t12.00\n2\t○\t範囲 1\t下端\t8.00\t4.00\t" + shownX(16) + "\t8.000\t12.00\n");
    // The view draws the layers green from their point on the face for their laying length, and nothing beyond; the
    // layer of the active row, the first, is the current one and blue.
    const ui::Image view = host.PaintView("geotextile-layers");
    const auto colourAt = [&](double atX, double y) {
        const CPoint at = host.ViewInfo().ToDevice({x(atX), y});
        return view.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_EQ(colourAt(14, 4), RGB(0, 0, 255));
    EXPECT_EQ(colourAt(27, 8), RGB(0, 128, 0));
    EXPECT_NE(colourAt(24, 4), RGB(0, 128, 0));
    EXPECT_NE(colourAt(24, 4), RGB(0, 0, 255));
    // Under them the section: the fill in its soil's colour.
    EXPECT_EQ(colourAt(42.5, 2.5), host.Conditions().GetStratumProp(0).color);
    placement.Click("OK");
}

void AssignMaterials(Window& panel) {
    panel.Click("ジオテキスタイル材料");
    Window materials = test::FindWindow("ジオテキスタイル材料");
    test::ExpectDialog("一括入力", [](Window& soils) {
        SheetDriver strata(soils, "地層名");
        EXPECT_TRUE(soils.IsChecked("全段一括"));
        strata.Click("地層名", 1);
        soils.Click("代入");
    });
    materials.Click("土質代入");
    SheetDriver table(materials, "規格名");
    for (int row : {1, 2}) {
        table.Type("常時\n(kN/m)", row, "120");
        table.Type("地震時\n(kN/m)", row, "100");
        EXPECT_EQ(table.Text("内部摩擦角\nφ(°)", row), "30.0000");
    }
    materials.Click("OK");
}

/// Presses the panel's "配置後の安全率照査" and gives the window of the check that opens.
Window OpenCheck(Window& panel) {
    panel.Click("配置後の安全率照査");
    return test::FindWindow("配置後の安全率照査");
}

/// The panel of the open flow, after the design conditions, both layers and their materials.
/// Opens the check's layer details, their σvi table and that table's surcharge table in turn, hands each to the test
/// as it opens, and closes them all again.
void ThroughTheAnchorageTables(Window& check, const std::function<void(Window&)>& inDetail,
                               const std::function<void(Window&)>& inTable,
                               const std::function<void(Window&)>& inLoads) {
    test::ExpectDialog("ジオテキスタイル補強材詳細", [&](Window& detail) {
        inDetail(detail);
        test::ExpectDialog("定着部鉛直力 σvi 集計表", [&](Window& table) {
            inTable(table);
            test::ExpectDialog("定着部鉛直力 σv 算出時の上載荷重集計表", [&](Window& loads) {
                inLoads(loads);
                loads.Click("閉じる");
            });
            table.Click("上載荷重集計表");
            table.Click("閉じる");
        });
        detail.Click("σvi 集計表");
        detail.Click("閉じる");
    });
    check.Click("補強材詳細");
}

Window LayDesignedLayers(test::Journey& host, test::Side side = test::Side::AsWritten) {
    Window panel = test::FindWindow("ジオテキスタイル照査");
    SetDesignConditions(panel);
    LayLayers(host, panel, side);
    AssignMaterials(panel);
    return panel;
}

// Above the lower layer the column from x = 12 to 20 is one slice of the fill, 2 m high at the crossing and 6 m at
// the crest: A = 32, W = 18·32 = 576 and σvi = 576/8 = 72. Above the upper one, from 24 to 28, h = 2, A = 8, W = 144,
// σvi = 36. The example has no surcharge, so the surcharge table has a row of dashes for each layer.
void CheckSigmaVTable(test::Journey& host, Window& table, const GeotextSigmaVDisplay& display, test::Side side) {
    SheetDriver rows(table, "スライス\n番号");
    ASSERT_EQ(rows.RowCount(), 6);
    const auto row = [&](int r) {
        std::vector<std::string> texts;
        for (const char* heading :
             {"No", "スライス\n番号", "地層名", "水位線\n位置", "左側\n高さ\nh1\n(m)", "右側\n高さ\nh2\n(m)",
              "定着部\nスライス幅\nd (m)", "面積\nA\n(m2)", "単位体積\n重量 γ\n(kN/m3)", "重量\nW\n(kN/m)"}) {
            texts.push_back(rows.Text(heading, r));
        }
        return texts;
    };
    using Texts = std::vector<std::string>;
    // h1 and h2 are the left and right heights, which the mirrored section swaps.
    const bool mirrored = side == test::Side::Mirrored;
    const std::string h1 = mirrored ? "6.000" : "2.000";
    const std::string h2 = mirrored ? "2.000" : "6.000";
    EXPECT_EQ(row(1), (Texts{"補強材 1", "1-1", "盛土", "湿潤", h1, h2, "8.000", "32.000", "18.00", "576.00"}));
    EXPECT_EQ(row(2), (Texts{" ", "", "", "", "", "", "計 8.000", "(= Le)", "計", "576.00"}));
    EXPECT_EQ(row(3), (Texts{" ", "", "", "", "", "", "", "", "σvi", "72.000"}));
    EXPECT_EQ(row(4),
              (Texts{"補強材 2", "1-1", "盛土", "湿潤", "2.000", "2.000", "4.000", "8.000", "18.00", "144.00"}));
    EXPECT_EQ(row(6)[9], "36.000");
    EXPECT_EQ(rows.BackColor("No", 2), RGB(224, 255, 255));
    EXPECT_TRUE(table.Shows("9.800"));

    // The view outlines the column of the chosen row's layer, and fills its part.
    EXPECT_TRUE(display.on);
    EXPECT_EQ(display.columns.size(), 2U);
    rows.Click("地層名", 4);
    EXPECT_EQ(std::tuple(display.layer, display.slice, display.part), std::tuple(1, 0, 0));
    const ui::Image view = host.PaintView("geotextile-sigma-v");
    const CPoint inside = host.ViewInfo().ToDevice({test::XOn(side, 26), 9});
    EXPECT_EQ(view.GetPixel(static_cast<int>(inside.x), static_cast<int>(inside.y)), RGB(255, 140, 0));
    rows.Click("地層名", 3);
    EXPECT_EQ(std::tuple(display.layer, display.slice, display.part), std::tuple(0, -1, -1));

    table.Click("データをクリップボードにコピー");
    EXPECT_EQ(GetClipboardText().substr(0, GetClipboardText().find('\n', 0) + 1),
              "No. \t sID \t 地層名 \t 水位 \t h1 \t h2 \t d \t A \t γ \t W \n");
    EXPECT_NE(
        GetClipboardText().find("補強材 1\t 1-1\t盛土\t湿潤\t" + h1 + "\t" + h2 + "\t8.000\t32.000\t18.00\t576.00\n"),
        std::string::npos);

    test::ExpectDialog("定着部鉛直力 σv 算出時の上載荷重集計表", [](Window& loads) {
        SheetDriver sheet(loads, "スライス\n番号");
        ASSERT_EQ(sheet.RowCount(), 2);
        EXPECT_EQ(sheet.Text("No", 2), "補強材 2");
        EXPECT_EQ(sheet.Text("常時\nQvN (kN/m)", 2), "-");
        loads.Click("閉じる");
    });
    table.Click("上載荷重集計表");
    test::ExpectDialog("解説 ： 鉛直力の求め方について", [](Window& note) {
        EXPECT_TRUE(note.Shows("(右上がり斜面の場合)"));
        note.Click("閉じる");
    });
    table.Click("解説");
    table.Click("閉じる");
}

class GeotextileSides : public testing::TestWithParam<test::Side> {};

// The mirrored section slides the other way and must give the same numbers.
TEST_P(GeotextileSides, LaysTwoLayersAndChecksThemOnTheSlipSurfaceAgainstTheHandCalculation) {
    const test::Side side = GetParam();
    test::Journey host("geotextile_fill", side);
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = LayDesignedLayers(host, side);

    Window check = OpenCheck(panel);
    check.Click("計算開始");
    SheetDriver result(check, "敷設後\n安全率\nFs\n");
    const double s = result.Number(1, 1);
    const double t = result.Number(2, 1);
    const double tr = result.Number(4, 1);
    EXPECT_NEAR(s, kS, 0.01);
    EXPECT_NEAR(t, kT, 0.01);
    EXPECT_NEAR(tr, kTr[0] + kTr[1], 0.002);
    // Pr = p.Fs·T − S before laying.
    EXPECT_NEAR(result.Number(3, 1), 1.2 * kT - kS, 0.05);
    EXPECT_NEAR(result.Number("現状\n安全率\nFs\n", 1), kS / kT, 0.0005);
    EXPECT_NEAR(result.Number("敷設後\n安全率\nFs\n", 1), (kS + kTr[0] + kTr[1]) / kT, 0.0005);
    EXPECT_NEAR(result.Number("敷設後\n安全率\nFs\n", 1), (s + tr) / t, 0.001);
    EXPECT_EQ(result.ForeColor("敷設後\n安全率\nFs\n", 1), kBlue);

    const GeotextSigmaVDisplay& display =
        host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.sigmaVDisplay;
    test::ExpectDialog("ジオテキスタイル補強材詳細", [&](Window& detail) {
        test::ExpectDialog("定着部鉛直力 σvi 集計表",
                           [&](Window& table) { CheckSigmaVTable(host, table, display, side); });
        detail.Click("σvi 集計表");
        EXPECT_FALSE(display.on);
        // In the gravitational system every force and weight is in tf, its heading too: γ = 18 / 9.80665,
        // W = 576 / 9.80665 and σvi = 72 / 9.80665.
        CUnitFilter::EnableSIUnit(false);
        test::ExpectDialog("定着部鉛直力 σvi 集計表", [](Window& table) {
            SheetDriver rows(table, "スライス\n番号");
            EXPECT_EQ(rows.Text("単位体積\n重量 γ\n(tf/m3)", 1), "1.835");
            EXPECT_EQ(rows.Text("重量\nW\n(tf/m)", 1), "58.736");
            EXPECT_EQ(rows.Text("重量\nW\n(tf/m)", 3), "7.342");
            EXPECT_TRUE(table.Shows("(tf/m{^3})"));
            table.Click("閉じる");
        });
        detail.Click("σvi 集計表");
        CUnitFilter::EnableSIUnit(true);
        SheetDriver layers(detail, "規格名");
        for (int row : {1, 2}) {
            EXPECT_NEAR(layers.Number(9, row), kTp[row - 1], 0.001) << row;
            EXPECT_NEAR(layers.Number(11, row), kTavail[row - 1], 0.001) << row;
            EXPECT_NEAR(layers.Number(14, row), kTr[row - 1], 0.005) << row;
        }
        EXPECT_EQ(layers.Text(5, 1), "8.000");
        EXPECT_EQ(layers.Text(6, 2), "36.000");
        EXPECT_EQ(layers.Text("盛土材料\n内部摩擦角\nφ(°)", 2), "30.0000");
        EXPECT_EQ(layers.Text("ジオテキ摩擦抵抗\n粘着力\nC (kN/m2)", 2), "5.00");
        // The upper layer is held by its pull-out resistance, and its Tr is red.
        EXPECT_EQ(layers.ForeColor(14, 2), kRed);
        EXPECT_EQ(layers.ForeColor(14, 1), kBlack);
        EXPECT_TRUE(detail.Shows("252.43"));
        detail.Click("データをクリップボードにコピー");
        const std::string copied = GetClipboardText();
        EXPECT_THAT(copied,
                    testing::StartsWith("No. \t 使用 \t 規格名 \t 配置位置 Y(m) \t 敷設長 Li(m) \t 定着長 Lei(m) "
                                        "\t 定着部粘着力 σvi(kN/m2) \t"));
        EXPECT_THAT(copied, testing::HasSubstr("\n2\t○\t\t8.000\t12.00\t4.000\t36.000\t30.0000\t5.00\t103.138\t120.0\t"
                                               "103.138\t18.43\t30.0000\t116.68\n"));
        EXPECT_THAT(copied, testing::EndsWith("合計 \t252.43\t"));
        detail.Click("閉じる");
    });
    check.Click("補強材詳細");
    // In the gravitational system the stresses and forces of the detail table stand in tf under tf headings:
    // σvi = 72 / 9.80665, c = 5 / 9.80665 (one decimal more, as tf values have), Tp = 372.554 / 9.80665, TA = 120
    // / 9.80665, Tr = 116.676 / 9.80665 and the total 252.427 / 9.80665.
    CUnitFilter::EnableSIUnit(false);
    ThroughTheAnchorageTables(
        check,
        [](Window& detail) {
            SheetDriver layers(detail, "規格名");
            EXPECT_EQ(layers.Text("定着部\n鉛直力\nσvi\n(tf/m2)", 1), "7.342");
            EXPECT_EQ(layers.Text("ジオテキ摩擦抵抗\n粘着力\nC (tf/m2)", 1), "0.510");
            EXPECT_EQ(layers.Text("引抜\n抵抗力\nTp(tf/m)", 1), "37.990");
            EXPECT_EQ(layers.Text("設計\n引張強さ\nTA(tf/m)", 1), "12.2");
            EXPECT_EQ(layers.Text("引張強さ\nTavail(tf/m)", 2), "10.517");
            EXPECT_EQ(layers.Text("抑止効果\nTr (tf/m)", 2), "11.90");
            EXPECT_TRUE(detail.Shows("25.74"));
            detail.Click("データをクリップボードにコピー");
            EXPECT_THAT(GetClipboardText(),
                        testing::HasSubstr("\t 定着部粘着力 σvi(tf/m2) \t 盛土材料の摩擦角 内部摩擦角φ(°) "
                                           "\t 粘着力 C(tf/m2) \t 引張抵抗力 Tp(tf/m) \t"));
        },
        [](Window&) {},
        // The surcharge table copies its heading in tf too.
        [](Window& loads) {
            loads.Click("データをクリップボードにコピー");
            EXPECT_THAT(GetClipboardText(),
                        testing::StartsWith("No. \t スライス No. \t スライス幅 d(m) \t 集中荷重 Q(tf/m) \t 分布荷重 "
                                            "q1(tf/m2) \t q2 (tf/m2) \t 荷重角度 α(°) \t 鉛直分力 QvN(常時) (tf/m) "
                                            "\t QvN(地震時) (tf/m) \n"));
        });
    CUnitFilter::EnableSIUnit(true);
    // Formula code 1 has no total of Tr, on the screen as on the clipboard.
    CAnchorData& design = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.data;
    const int effect = design.effect;
    design.effect = 1;
    test::ExpectDialog("ジオテキスタイル補強材詳細", [](Window& detail) {
        EXPECT_TRUE(detail.Shows("合計  -"));
        EXPECT_FALSE(detail.Shows("252.43"));
        detail.Click("データをクリップボードにコピー");
        EXPECT_THAT(GetClipboardText(), testing::EndsWith("合計 \t-\t"));
        detail.Click("閉じる");
    });
    check.Click("補強材詳細");
    design.effect = effect;
    check.Click("閉じる");
    panel.Click("閉じる");
    EXPECT_FALSE(test::IsWindowOpen("ジオテキスタイル照査"));
    EXPECT_TRUE(host.Doc().IsModified());

    // The design stays with the document.
    host.SaveAndReopen();
    const CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    const std::vector<const CAnchor*> layers = driver.data.areas.AllAnchors();
    ASSERT_EQ(layers.size(), 2U);
    EXPECT_EQ(layers[1]->head, CDPoint(test::XOn(side, 16), 8));
    EXPECT_EQ(layers[1]->taNormal, 120.0);
    EXPECT_EQ(driver.data.model.pullOutFsNormal, 2.0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, GeotextileSides, testing::ValuesIn(test::kBothSides));

TEST(GeotextileJourney, ChecksTheLayersOverTheRepeatedCirclesOfTheSearch) {
    test::Journey host("geotextile_fill");
    // A case of the circle search needs no result from the picker.
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    Window panel = LayDesignedLayers(host);

    Window check = OpenCheck(panel);
    EXPECT_TRUE(check.Shows("(計算なし)"));
    EXPECT_FALSE(check.IsShown("全ON"));
    EXPECT_FALSE(check.IsShown("計算条件の設定") || check.IsShown("詳細情報"));
    check.Type("(常時) p.Fs =", 1.2);
    check.Click("計算開始");
    SheetDriver circles(check, "表示");
    ASSERT_GT(circles.RowCount(), 10);
    const auto number = [&](int column, int row) { return circles.Number(column, row); };
    // Columns: 2 X, 3 Y, 4 R, 5 depth, 6 S, 7 T, 8 Pr, 9 Tr, 10 Fs before, 11 Fs after. A new list stands in the
    // order of the mesh, as it always has.
    bool anyLayerActs = false;
    for (int row = 1; row <= circles.RowCount(); ++row) {
        const double s = number(6, row);
        const double t = number(7, row);
        const double tr = circles.Text(9, row).empty() ? 0.0 : number(9, row);
        // Fellenius: Fs = S/T before laying and (S + ΣTr)/T after. The shown S and T carry 0.005 of rounding and Tr
        // 0.05, which the quotient's tolerance follows.
        const double before = number(10, row);
        const double after = number(11, row);
        EXPECT_NEAR(before, s / t, 0.0006 + 0.005 * (1 + before) / t) << row;
        EXPECT_NEAR(after, (s + tr) / t, 0.0006 + (0.055 + 0.005 * after) / t) << row;
        // Pr = p.Fs·T − S.
        EXPECT_NEAR(number(8, row), 1.2 * t - s, 0.1) << row;
        anyLayerActs = anyLayerActs || tr > 0.0;
        if (tr > 0.0) {
            // Tr has two decimals.
            const std::string text = circles.Text(9, row);
            EXPECT_EQ(text.size() - text.find('.'), 3U) << text;
        }
    }
    EXPECT_TRUE(anyLayerActs);
    EXPECT_TRUE(check.IsShown("全ON"));
    // The layers stand over the many circles of the view.
    const ui::Image view = host.PaintView("geotextile-circles");
    for (double x = 8.5; x < 20; x += 0.5) {
        const CPoint at = host.ViewInfo().ToDevice({x, 4});
        EXPECT_EQ(view.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), RGB(0, 128, 0)) << x;
    }

    // Sorting by the radius, down and then up, keeps the selected circle selected.
    circles.Click(4, 3);
    const std::pair<double, double> selected{number(2, 3), number(4, 3)};
    for (const bool descending : {true, false}) {
        circles.Click(4, 0);
        for (int row = 1; row < circles.RowCount(); ++row) {
            EXPECT_TRUE(descending ? number(4, row) >= number(4, row + 1) : number(4, row) <= number(4, row + 1));
        }
        const int active = circles.ActiveCell().row;
        EXPECT_EQ(std::pair(number(2, active), number(4, active)), selected);
    }
    // The selected circle is drawn along its arc: halfway between its ends, where a chord would run higher, it is red.
    {
        const CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
        const SlipCircle& circle = driver.GetCurrentMesh()->GetCurrentPoint()->circle;
        const double middle = (circle.leftX + circle.rightX) / 2;
        const double depth = std::sqrt(circle.radius * circle.radius - std::pow(middle - circle.centreX, 2));
        const ui::Image shown = host.PaintView();
        const CPoint at = host.ViewInfo().ToDevice({middle, circle.centreY - depth});
        bool red = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                red = red || shown.GetPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy) == RGB(255, 0, 0);
            }
        }
        EXPECT_TRUE(red);
    }

    // The selected circle becomes a case of its own, named after its radius.
    test::ExpectDialog("ケースの登録", [&](Window& names) {
        EXPECT_EQ(names.Text({"すべり面名", 0}).substr(0, 1), "R");
        names.Click("OK");
    });
    check.Click("ケース登録");
    const int listed = circles.RowCount();
    check.Click("閉じる");
    // Opened again under the same conditions, the check still has its circles.
    Window again = OpenCheck(panel);
    EXPECT_TRUE(again.IsShown("全ON"));
    EXPECT_EQ(SheetDriver(again, "表示").RowCount(), listed);
    again.Click("閉じる");
    panel.Click("閉じる");
    EXPECT_FALSE(test::IsWindowOpen("ジオテキスタイル照査"));
}

// Cancel keeps the circles that the search reached, whose least Fs need not be the least of the mesh: the end of the
// calculation says so, and the count of the listed circles is marked.
TEST(GeotextileJourney, ACheckOverCirclesCutShortIsToldAndMarkedInTheCount) {
    test::Journey host("geotextile_fill");
    // So many circles that the first progress report comes long before the end.
    host.Case("円弧探索").search = {{10, 30, 0.1}, {20, 40, 0.1}, {15, 40, 0.1}};
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    check.Type("(常時) p.Fs =", 1.2);
    test::CancelTheNextSearch();
    test::ExpectMessage(kSearchStoppedNotice);
    check.Click("計算開始");
    const CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    const CRepMesh* mesh = driver.GetCurrentMesh();
    ASSERT_TRUE(mesh && mesh->cancelled);
    EXPECT_TRUE(check.Shows(Format("表示件数 %d / 全データ件数 %d (計算中断)", SheetDriver(check, "表示").RowCount(),
                                   static_cast<int>(mesh->FullSizeResult().size()))));
    check.Click("閉じる");
    panel.Click("閉じる");
}

// The circles of the check are drawn over the section, and the printed figure takes them in: every centre of the mesh,
// which stands above the ground (up to y = 40 against a section that ends near 25), lies inside its frame.
TEST(GeotextileJourney, ThePrintedFigureOfTheCheckOverCirclesTakesInTheCentresOfItsCircles) {
    test::Journey host("geotextile_fill");
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    check.Type("(常時) p.Fs =", 1.2);
    check.Click("計算開始");
    const CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    const CRepMesh* mesh = driver.GetCurrentMesh();
    ASSERT_NE(mesh, nullptr);
    const SectionExtent centres = mesh->centres.GetExtent();
    ASSERT_GT(centres.top, host.Conditions().GetExtent().top);
    const ViewInf figure = FitDrawnSection(host.Doc(), *driver.GetCase(), {static_cast<int>(Report::kPageWidth), 380});
    const CRect frame = figure.GetArea();
    for (const CDPoint corner : {CDPoint{centres.left, centres.bottom}, CDPoint{centres.right, centres.top}}) {
        const CPoint at = figure.ToDevice(corner);
        EXPECT_TRUE(at.x >= frame.left && at.x <= frame.right && at.y >= frame.top && at.y <= frame.bottom)
            << corner.x << ", " << corner.y;
    }
    check.Click("閉じる");
    panel.Click("閉じる");
}

TEST(GeotextileJourney, TheCatalogAssignsItsKilonewtonsAsTheGravitationalSystemShowsThem) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = test::FindWindow("ジオテキスタイル照査");
    LayLayers(host, panel);
    CUnitFilter::EnableSIUnit(false);
    panel.Click("ジオテキスタイル材料");
    Window materials = test::FindWindow("ジオテキスタイル材料");
    // Nothing is assigned yet, so the catalog starts with all layers; its second specification has
    // TA = 60 / (1.67·1.1·1.1·1.0) = 29.693 kN/m = 3.03 tf/m, and λ = 1.2 gives 3.63 tf/m.
    test::ExpectDialog("ジオテキスタイルの登録", [](Window& catalog) {
        EXPECT_TRUE(catalog.IsChecked("全段一括"));
        SheetDriver(catalog, "規格名").Click("規格名", 2);
        catalog.Click("代入");
    });
    materials.Click("規格代入");
    SheetDriver table(materials, "規格名");
    for (int row : {1, 2}) {
        EXPECT_EQ(table.Text("規格名", row), "PG-60");
        EXPECT_EQ(table.Text("常時\n(tf/m)", row), "3.0");
        EXPECT_EQ(table.Text("地震時\n(tf/m)", row), "3.6");
    }
    // With values in place, an empty row of the catalog changes no layer.
    test::ExpectDialog("ジオテキスタイルの登録", [](Window& catalog) {
        EXPECT_TRUE(catalog.IsChecked("カーソル行のみ"));
        SheetDriver(catalog, "規格名").Click("規格名", 9);
        catalog.Click("代入");
    });
    materials.Click("規格代入");
    EXPECT_EQ(table.Text("規格名", 1), "PG-60");
    materials.Click("データをクリップボードにコピー");
    EXPECT_THAT(GetClipboardText(),
                testing::StartsWith("No. \t 使用 \t 規格名 \t 設計引張強さ TA常時(tf/m) \t TA地震時(tf/m) \t "
                                    "盛土材料の内部摩擦角(°) \t 盛土材料の粘着力 C(tf/m2) \n1\t○\tPG-60\t3.0\t3.6\t"));
    materials.Click("OK");
    const CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    EXPECT_NEAR(driver.data.areas.AllAnchors()[0]->taNormal, 60 / (1.67 * 1.1 * 1.1), 0.05);
    panel.Click("閉じる");
}

// The check's printout, CAD drawing and clipboard carry the numbers of the hand calculation above.
TEST(GeotextileJourney, TheCheckOnTheSlipSurfacePrintsDrawsAndCopiesItsResult) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    EXPECT_FALSE(check.IsEnabled("印刷"));
    check.Click("計算開始");
    // Fellenius shows the Fellenius-form S and no f0: S, T, Pr, Tr and the two Fs.
    SheetDriver result(check, "敷設後\n安全率\nFs\n");
    EXPECT_EQ(result.Headings().size(), 6U);

    check.Click("データをクリップボードにコピー");
    const std::string copied = GetClipboardText();
    EXPECT_THAT(copied, testing::StartsWith("\t 地すべり抵抗力S(kN/m) \t 地すべり力T(kN/m) \t 必要抑止力(kN/m) \t "
                                            "抑止効果Tr(kN/m) \t 現状安全率Fs \t 敷設後安全率Fs \t\n常時\t 651.06 \t"));
    // Pr = 1.2·284.605 − 651.064, Fs = 651.064 / 284.605 and (651.064 + 252.427) / 284.605.
    EXPECT_THAT(copied, testing::HasSubstr(" \t -309.5 \t 252.427 \t 2.288 \t 3.175 \t\n"));
    EXPECT_THAT(copied, testing::EndsWith("地震時\t  \t  \t  \t  \t  \t  \t\n"));

    check.Click("印刷");
    ASSERT_EQ(host.printouts.size(), 1U);
    const std::vector<ReportTable>& tables = host.printouts[0].content.tables;
    ASSERT_GE(tables.size(), 2U);
    EXPECT_EQ(tables[0].rows[0].back().text, "3.175");
    EXPECT_EQ(tables[0].rows[0].back().color, kBlue);
    ASSERT_EQ(tables[1].rows.size(), 2U);
    EXPECT_EQ(tables[1].rows[1][5].text, "36.000");
    // The representative slip surface is only lent to the printout.
    EXPECT_EQ(host.Case("盛土のり面").GetRepSlideFace(), nullptr);

    // While the detail table is open the view marks every layer blue, and afterwards none.
    const auto colourAt = [&host](double x, double y) {
        const ui::Image view = host.PaintView();
        const CPoint at = host.ViewInfo().ToDevice({x, y});
        return view.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    test::ExpectDialog("ジオテキスタイル補強材詳細", [&](Window& detail) {
        EXPECT_EQ(colourAt(14, 4), RGB(0, 0, 255));
        EXPECT_EQ(colourAt(27, 8), RGB(0, 0, 255));
        detail.Click("閉じる");
    });
    check.Click("補強材詳細");
    EXPECT_EQ(colourAt(14, 4), RGB(0, 128, 0));

    check.Click("CAD出力");
    ASSERT_EQ(host.cadRequests, 1);
    ASSERT_NE(host.lastCadAddition, nullptr);
    CDxfSave dxf;
    ASSERT_TRUE(host.Conditions().DXFSave(dxf, host.ViewInfo(), host.lastCadAddition->SectionCase()));
    ASSERT_TRUE(host.lastCadAddition->WriteCad(dxf, host.Conditions().GetExtent()));
    const test::DxfDrawing drawing = test::AuditDxf(dxf);
    // Each layer from its point on the face for its laying length of 12 m.
    std::vector<std::pair<double, double>> layers;
    for (const test::DxfEntity& entity : drawing.OnLayer(cad::Layer::Reinforcement)) {
        if (entity.type == "LINE" && entity.points[0].y == entity.points[1].y &&
            std::abs(std::abs(entity.points[1].x - entity.points[0].x) - 12) < 1e-9) {
            layers.emplace_back(std::min(entity.points[0].x, entity.points[1].x), entity.points[0].y);
        }
    }
    EXPECT_EQ(layers, (std::vector<std::pair<double, double>>{{8, 4}, {16, 8}}));
    // The Fs after laying of the hand calculation stands at the upper end of the slip surface, which the section holds.
    std::vector<std::pair<std::string, cad::Point>> labels;
    for (const test::DxfEntity& entity : drawing.OnLayer(cad::Layer::SlipSurface)) {
        if (entity.type == "TEXT") {
            labels.emplace_back(entity.text, entity.points.at(0));
        }
    }
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0].first, "敷設後 Fs = 3.175");
    EXPECT_EQ(std::pair(labels[0].second.x, labels[0].second.y), std::pair(30.0, 10.0));
    check.Click("閉じる");
    panel.Click("閉じる");
}

// The check keeps its own p.Fs apart from the case's, which "指定計算の条件\nをコピー" brings back. Pr = p.Fs·T − S
// with T = 284.605 and S = 651.064 of the hand calculation above.
TEST(GeotextileJourney, TheCheckOnTheSlipSurfaceKeepsItsOwnPlannedFsAndTakesTheCasesBack) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = LayDesignedLayers(host);
    const CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    Window check = OpenCheck(panel);
    EXPECT_EQ(check.Number("(常時) p.Fs ="), 1.2);
    check.Type("(常時) p.Fs =", 2.5);
    check.Click("計算開始");
    SheetDriver result(check, "敷設後\n安全率\nFs\n");
    EXPECT_NEAR(result.Number("必要\n抑止力\nPr\n(kN/m)", 1), 2.5 * kT - kS, 0.05);
    // 2.288 is below the planned 2.5 and 3.175 above it.
    EXPECT_EQ(result.ForeColor("現状\n安全率\nFs\n", 1), kRed);
    EXPECT_EQ(result.ForeColor("敷設後\n安全率\nFs\n", 1), kBlue);
    EXPECT_EQ(driver.GetCase()->plannedFs.normal, 1.2);
    check.Click("閉じる");
    Window again = OpenCheck(panel);
    EXPECT_EQ(again.Number("(常時) p.Fs ="), 2.5);
    SheetDriver kept(again, "敷設後\n安全率\nFs\n");
    EXPECT_NEAR(kept.Number("必要\n抑止力\nPr\n(kN/m)", 1), 2.5 * kT - kS, 0.05);
    // The case has no seismic p.Fs, and an empty field clears the results whenever a p.Fs changes.
    again.Click("指定計算の条件\nをコピー");
    EXPECT_EQ(again.Number("(常時) p.Fs ="), 1.2);
    EXPECT_EQ(kept.Text("必要\n抑止力\nPr\n(kN/m)", 1), "");
    again.Click("計算開始");
    EXPECT_NEAR(kept.Number("必要\n抑止力\nPr\n(kN/m)", 1), 1.2 * kT - kS, 0.05);
    EXPECT_EQ(kept.ForeColor("現状\n安全率\nFs\n", 1), kBlue);
    again.Type("(常時) p.Fs =", 1.8);
    again.Focus("計算開始");
    again.Click("閉じる");
    panel.Click("閉じる");
    host.SaveAndReopen();
    EXPECT_EQ(host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.fixPlannedFs.normal,
              1.8);
}

// Under the seismic condition with Kh = 0.1 the wedge of W = 900 has, by Fellenius, S = c·L + (W·cosα − Kh·W·sinα)·
// tanφ = 158.114 + 825.354·0.57735 = 634.632 and T = W·sinα + Kh·W·cosα = 284.605 + 85.381 = 369.986, so Fs =
// 1.715 and, at p.Fs = 1.0, Pr = T − S = −264.6. Both layers have TA = 100 and Tp above it at a pull-out Fs of 1.2,
// Tr = 200·1.131257 = 226.251 and Fs after laying (S + Tr)/T = 2.327.
TEST(GeotextileJourney, TheSeismicRowShowsItsOwnResistingAndSlidingForces) {
    test::Journey host("geotextile_fill");
    CCase& analysisCase = host.Case("盛土のり面");
    analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    analysisCase.kh = 0.1;
    analysisCase.plannedFs.seismic = 1.0;
    host.Calculate("盛土のり面");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    check.Click("計算開始");
    SheetDriver result(check, "敷設後\n安全率\nFs\n");
    EXPECT_NEAR(result.Number(1, 2), 634.632, 0.01);
    EXPECT_NEAR(result.Number(2, 2), 369.986, 0.01);
    EXPECT_NEAR(result.Number(3, 2), 369.986 - 634.632, 0.06);
    EXPECT_NEAR(result.Number(4, 2), 226.251, 0.002);
    EXPECT_NEAR(result.Number("現状\n安全率\nFs\n", 2), 634.632 / 369.986, 0.0005);
    EXPECT_NEAR(result.Number("敷設後\n安全率\nFs\n", 2), (634.632 + 226.251) / 369.986, 0.0005);
    // The normal row keeps the numbers of the normal condition.
    EXPECT_NEAR(result.Number(1, 1), kS, 0.01);
    EXPECT_NEAR(result.Number(2, 1), kT, 0.01);
    check.Click("閉じる");
    panel.Click("閉じる");
}

// The picker offers no Bishop or Janbu result, so the working case takes the formula in the driver. On the plane of the
// example both give the Fellenius Fs before laying, (c·B + W·cos²α·tanφ) / (W·sinα·cosα) = 617.654 / 270 = 2.288 with
// B = 30 and W = 900. Bishop's T is W·sinα = 284.605 and Janbu's the horizontal W·tanα = 300, so S = Fs·T is 651.06
// and 686.28. After laying, ΣTavail = 223.138 at β = α adds Tavail·cosβ (Janbu: / cosα) and Tavail·sinβ·tanφ / mα
// (Janbu: / (cosα·mα)) with mα = cosα + sinα·tanφ / Fs. On a plane both come to 270·Fs² − 859.216·Fs − 38.649 = 0,
// Fs = 3.227. The plane lies on its chord, so f0 = 1.
TEST(GeotextileJourney, BishopAndJanbuShowTheirOwnFormOfSAndJanbuItsCorrectionFactor) {
    struct Expected {
        Formula formula;
        std::vector<std::string> headings;
        double t;
        double fsAfter;
        const char* f0;
    };
    for (const Expected& expected : {
             Expected{Formula::Bishop,
                      {"地すべり抵抗力S(kN/m)", "地すべり力T(kN/m)", "必要抑止力(kN/m)", "抑止効果Tr(kN/m)",
                       "現状安全率Fs", "敷設後安全率Fs"},
                      284.605,
                      3.227,
                      nullptr},
             Expected{Formula::Janbu,
                      {"地すべり抵抗力S(kN/m)", "地すべり力T(kN/m)", "修正係数f0", "必要抑止力(kN/m)",
                       "抑止効果Tr(kN/m)", "現状安全率Fs", "敷設後安全率Fs"},
                      300.0,
                      3.227,
                      "1.000"},
         }) {
        SCOPED_TRACE(static_cast<int>(expected.formula));
        test::Journey host("geotextile_fill");
        host.Open(CountermeasureKind::Geotextile, "盛土のり面");
        host.Hub()
            .StateOf<CGeotextKindData>(CountermeasureKind::Geotextile)
            .data.driver.data.GetCase()
            ->SetSikiSelect(expected.formula);
        Window panel = LayDesignedLayers(host);
        Window check = OpenCheck(panel);
        check.Click("計算開始");
        SheetDriver result(check, "敷設後\n安全率\nFs\n");
        ASSERT_EQ(result.Headings().size(), expected.headings.size());
        EXPECT_NEAR(result.Number("地すべり\n力\nT\n(kN/m)", 1), expected.t, 0.005);
        const double fs = result.Number("現状\n安全率\nFs\n", 1);
        EXPECT_NEAR(fs, 617.654 / 270, 0.0005);
        EXPECT_NEAR(result.Number("地すべり\n抵抗力\nS\n(kN/m)", 1), fs * expected.t, 0.3);
        EXPECT_NEAR(result.Number("敷設後\n安全率\nFs\n", 1), expected.fsAfter, 0.0015);
        if (expected.f0) {
            EXPECT_EQ(result.Text("修正\n係数\nf0\n", 1), expected.f0);
        }
        // The clipboard has the columns of the table, in its order.
        check.Click("データをクリップボードにコピー");
        const std::string copied = GetClipboardText();
        std::string heading = "\t";
        for (const std::string& name : expected.headings) {
            heading += " " + name + " \t";
        }
        EXPECT_THAT(copied, testing::StartsWith(heading + "\n常時\t"));
        check.Click("閉じる");
        panel.Click("閉じる");
    }
}

// Janbu's f0 on a slip surface bent at (15, 3): its chord from (0, 0) to (30, 10) has L = √1000 and the bend lies
// d = 6/√10 below it, so d/L = 0.06 and, with cohesion and friction on every base, f0 = 1 + 0.5·(0.06 − 1.4·0.06²)
// = 1.027.
TEST(GeotextileJourney, JanbuCorrectsByTheDepthOfTheSlipSurfaceBelowItsChord) {
    test::Journey host("geotextile_fill");
    CSpSlideFace bent({{0, 0}, {15, 3}, {30, 10}});
    bent.SetName("折れすべり");
    host.Case("盛土のり面").SetActive(ShapeKind::SlideFace, host.Conditions().Add(bent));
    host.Calculate("盛土のり面");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    host.Hub()
        .StateOf<CGeotextKindData>(CountermeasureKind::Geotextile)
        .data.driver.data.GetCase()
        ->SetSikiSelect(Formula::Janbu);
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    check.Click("計算開始");
    EXPECT_EQ(SheetDriver(check, "敷設後\n安全率\nFs\n").Text("修正\n係数\nf0\n", 1), "1.027");
    check.Click("閉じる");
    panel.Click("閉じる");
}

// With both conditions the seismic Pr is that of the seismic p.Fs: p.Fs·T − S of its own columns.
TEST(GeotextileJourney, TheRepeatedCircleCheckGivesEachConditionItsOwnPlannedFs) {
    test::Journey host("geotextile_fill");
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    test::ExpectDialog("計算式の選択", [](Window& formula) {
        test::ExpectDialog("必要抑止力の解説", [](Window& note) { note.Click("閉じる"); });
        formula.Click("解説");
        formula.Click("常時 + 地震時");
        formula.Type("水平震度係数　　Kh =", 0.1);
        formula.Click("OK");
    });
    check.Click("計算式の選択");
    check.Type("(常時) p.Fs =", 1.2);
    check.Type("(地震時) p.Fs =", 1.0);
    check.Click("計算開始");
    SheetDriver circles(check, "表示");
    ASSERT_GT(circles.RowCount(), 10);
    for (const int row : {1, circles.RowCount()}) {
        EXPECT_NEAR(circles.Number(8, row), 1.2 * circles.Number(7, row) - circles.Number(6, row), 0.1) << row;
        EXPECT_NEAR(circles.Number(14, row), 1.0 * circles.Number(13, row) - circles.Number(12, row), 0.1) << row;
    }
    check.Click("閉じる");
    panel.Click("閉じる");
}

// The list of circles: its conditions, the planned Fs, the display switches and the outputs of the current circle.
TEST(GeotextileJourney, TheRepeatedCircleCheckEditsItsConditionsAndTakesOutTheCurrentCircle) {
    test::Journey host("geotextile_fill");
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    const std::string menuPlanned = check.Text("(常時) p.Fs =");

    // The crack dialog stands in for the list while it is open, and takes the clicks in the view.
    check.Click("盛土内亀裂");
    Window crack = test::FindWindow("盛土内亀裂");
    EXPECT_FALSE(check.IsShown());
    crack.Click("亀裂深さラインを使用");
    host.Hub().SetShapeMousePoint({40, 9});
    host.Hub().SetShapeMousePoint({25, 9});
    EXPECT_EQ(SheetDriver(crack, "X (m)").Text("X (m)", 1), "25.000");
    // The search of the case has results of its own, which the new crack makes stale.
    test::ExpectMessage("設定を有効にすると、古い計算結果を消去します。\nよろしいですか？", IDYES);
    crack.Click("OK");
    test::Settle();
    EXPECT_TRUE(check.IsShown());
    EXPECT_TRUE(check.Shows("( 亀裂深さラインを使用 )"));
    EXPECT_EQ(host.Hub()
                  .StateOf<CGeotextKindData>(CountermeasureKind::Geotextile)
                  .data.driver.GetArcCase()
                  ->GetCrackDepth()
                  .line.size(),
              2U);

    check.Type("(常時) p.Fs =", 1.3);
    check.Click("計算開始");
    SheetDriver circles(check, "表示");
    ASSERT_GT(circles.RowCount(), 10);
    // Pr = p.Fs·T − S.
    EXPECT_NEAR(circles.Number(8, 1), 1.3 * circles.Number(7, 1) - circles.Number(6, 1), 0.1);

    // A new p.Fs asks for the calculation again; Cancel keeps the old one.
    test::ExpectMessage("計画安全率を変更しているため、再計算が必要です。\nよろしいですか？", IDCANCEL);
    check.Type("(常時) p.Fs =", 1.4);
    check.Focus("計算開始");
    EXPECT_EQ(check.Number("(常時) p.Fs ="), 1.3);
    test::ExpectMessage("計画安全率を変更しているため、再計算が必要です。\nよろしいですか？", IDOK);
    check.Type("(常時) p.Fs =", 1.4);
    check.Focus("計算開始");
    EXPECT_NEAR(circles.Number(8, 1), 1.4 * circles.Number(7, 1) - circles.Number(6, 1), 0.1);

    check.Click("全OFF");
    EXPECT_EQ(circles.ColumnTexts(1), std::vector<std::string>(static_cast<std::size_t>(circles.RowCount()), "0"));
    check.Click("全ON");
    EXPECT_EQ(circles.Text(1, circles.RowCount()), "1");

    // The clipboard lists the normal group only and ends its heading there.
    check.Click("データをクリップボードにコピー");
    const std::string copied = GetClipboardText();
    EXPECT_THAT(copied, testing::StartsWith("No. \t 表示 \t 中心X(m) \t 中心Y(m) \t 半径R(m) \t 最大深度(m) \t "
                                            "(常時)地すべり抵抗力S(kN/m) \t"));
    EXPECT_THAT(copied, testing::HasSubstr(" 現状安全率 Fs \t 敷設後安全率 Fs \t\n1\t○\t" + circles.Text(2, 1) + "\t" +
                                           circles.Text(3, 1) + "\t"));
    EXPECT_THAT(copied, testing::Not(testing::HasSubstr("地震時")));

    // The detail table of the current circle totals its Tr.
    circles.Click(2, 1);
    const double tr = circles.Number(9, 1);
    test::ExpectDialog("ジオテキスタイル補強材詳細", [&](Window& detail) {
        EXPECT_TRUE(detail.Shows(Format("合計  %.2f kN/m", tr).substr(0, 11)));
        detail.Click("閉じる");
    });
    check.Click("補強材詳細");

    check.Click("CAD出力");
    ASSERT_NE(host.lastCadAddition, nullptr);
    CDxfSave dxf;
    ASSERT_TRUE(host.lastCadAddition->WriteCad(dxf, host.Conditions().GetExtent()));
    const test::DxfDrawing drawing = test::AuditDxf(dxf);
    // The circle is written as its arc under the ground, with no chord between its ends to read as a second surface,
    // and labelled with its Fs after laying as the list shows it.
    const SlipCircle& circle = host.Hub()
                                   .StateOf<CGeotextKindData>(CountermeasureKind::Geotextile)
                                   .data.driver.GetCurrentMesh()
                                   ->GetCurrentPoint()
                                   ->circle;
    const std::vector<test::DxfEntity> surface = drawing.OnLayer(cad::Layer::SlipSurface);
    ASSERT_EQ(surface.size(), 2U);
    EXPECT_EQ(surface[0].type, "ARC");
    EXPECT_NEAR(surface[0].size, circle.radius, 1e-9);
    EXPECT_EQ(surface[1].type, "TEXT");
    EXPECT_EQ(surface[1].text, "敷設後 Fs = " + circles.Text(11, circles.ActiveCell().row));

    check.Click("印刷");
    ASSERT_EQ(host.printouts.size(), 1U);
    EXPECT_EQ(host.printouts[0].content.tables[0].rows.size(), 1U);

    const int slipSurfaces = host.Conditions().GetShapeCount(ShapeKind::SlideFace);
    test::ExpectDialog("すべり面の登録", [](Window& name) { name.Click("OK"); });
    check.Click("すべり面登録");
    EXPECT_EQ(host.Conditions().GetShapeCount(ShapeKind::SlideFace), slipSurfaces + 1);

    // The menu's conditions come back, and with another p.Fs than the one in use the results go.
    test::ExpectMessage(
        "[計算]メニューの繰り返し円弧条件から以下の設定をコピーします。\n------------------------"
        "\n・すべり面強度\n・亀裂の設定\n・計算式の選択\n・計画安全率 p.Fs\n・円弧の制限範囲"
        "\n・結果表示条件\n・作図設定\n------------------------\n\nよろしいですか？",
        IDOK);
    check.Click("[計算]メニューの繰り返し円弧条件をコピー");
    EXPECT_EQ(check.Text("(常時) p.Fs ="), menuPlanned);
    EXPECT_TRUE(check.Shows("(計算なし)"));
    // The crack line is the menu's again, under the kind that the check chose.
    const CArcCase& arcCase =
        *host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.GetArcCase();
    EXPECT_EQ(arcCase.GetCrackDepth().kind, CrackDepthKind::Line);
    EXPECT_TRUE(arcCase.GetCrackDepth().line.empty());
    check.Click("閉じる");
    panel.Click("閉じる");
}

// Copying the menu's conditions clears the circles only when an arc range that is on changes: the bounds that a range
// keeps while it is off limit nothing.
TEST(GeotextileJourney, CopyingTheMenusConditionsKeepsTheCirclesUnderBoundsOfARangeThatIsOff) {
    test::Journey host("geotextile_fill");
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    CRepeateKey& key =
        host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.GetArcCase()->GetKey();
    const std::string question =
        "[計算]メニューの繰り返し円弧条件から以下の設定をコピーします。\n------------------------"
        "\n・すべり面強度\n・亀裂の設定\n・計算式の選択\n・計画安全率 p.Fs\n・円弧の制限範囲"
        "\n・結果表示条件\n・作図設定\n------------------------\n\nよろしいですか？";
    for (const bool on : {false, true}) {
        check.Click("計算開始");
        const int listed = SheetDriver(check, "表示").RowCount();
        ASSERT_GT(listed, 10);
        key.limits[0] = {.enabled = on, .lower = 5, .upper = 10};
        test::ExpectMessage(question, IDOK);
        check.Click("[計算]メニューの繰り返し円弧条件をコピー");
        EXPECT_EQ(check.Shows("(計算なし)"), on);
        EXPECT_EQ(SheetDriver(check, "表示").RowCount(), on ? 0 : listed);
    }
    check.Click("閉じる");
    panel.Click("閉じる");
}

// A strip load of q = 10 on x = 22 to 26 stands on 2 m of the upper layer's column (24 to 28): W = 144 + 20 and
// σvi = 164/4 = 41. A line load of 30 at x = 14, in the seismic condition only, stands on the lower column (12 to 20):
// W = 576 + 30 and σvi = 606/8 = 75.75 seismic, 72 normal.
TEST(GeotextileJourney, SurchargesOnTheAnchoragePartEnterSigmaVAsBothTablesListThem) {
    test::Journey host("geotextile_fill");
    CCase& analysisCase = host.Case("盛土のり面");
    CSpOverLoad strip(DistributedLoad{22, 26, 10, 10});
    strip.SetName("帯荷重");
    analysisCase.SetActive(ShapeKind::OverLoad, host.Conditions().Add(strip));
    CSpOverLoad line(ConcentratedLoad{14, 30, 0});
    line.SetName("線荷重");
    line.actsInNormal = false;
    analysisCase.SetActive(ShapeKind::OverLoad, host.Conditions().Add(line));
    analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    analysisCase.kh = 0.1;
    analysisCase.plannedFs.seismic = 1.0;
    // The check starts from the stored result of the case, which is calculated again with the loads.
    host.Calculate("盛土のり面");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    check.Click("計算開始");

    ThroughTheAnchorageTables(
        check,
        [](Window& detail) {
            SheetDriver layers(detail, "規格名");
            EXPECT_EQ(layers.Text(6, 1), "72.000");
            EXPECT_EQ(layers.Text(6, 2), "41.000");
            detail.Click("地震時");
            EXPECT_EQ(layers.Text(6, 1), "75.750");
        },
        [](Window& table) {
            SheetDriver rows(table, "スライス\n番号");
            EXPECT_EQ(rows.Text("スライス\n番号", 1), "1-0");
            EXPECT_EQ(rows.Text("地層名", 1), "(上載荷重)");
            EXPECT_EQ(rows.Text("重量\nW\n(kN/m)", 1), "30.00");
            EXPECT_EQ(rows.Text("重量\nW\n(kN/m)", 3), "606.00");
            EXPECT_EQ(rows.Text("重量\nW\n(kN/m)", 4), "75.750");
            // The strip load acts in the seismic condition too, on the first of the upper column's two slices.
            EXPECT_EQ(rows.Text("No", 5), "補強材 2");
            EXPECT_EQ(rows.Text("スライス\n番号", 5), "1-0");
            EXPECT_EQ(rows.Text("重量\nW\n(kN/m)", 5), "20.00");
            EXPECT_EQ(rows.Text("スライス\n番号", 7), "2-1");
            EXPECT_EQ(rows.Text("重量\nW\n(kN/m)", 9), "41.000");
        },
        [](Window& loads) {
            SheetDriver sheet(loads, "スライス\n番号");
            ASSERT_EQ(sheet.RowCount(), 2);
            const auto row = [&](int r) {
                std::vector<std::string> texts;
                for (const char* heading :
                     {"No", "スライス\n番号", "定着部\nスライス\n幅 d (m)", "集中荷重\nQ (kN/m)", "左側 q1\n(kN/m2)",
                      "右側 q2\n(kN/m2)", "荷重角度 α (°)", "常時\nQvN (kN/m)", "地震時\nQvN (kN/m)"}) {
                    texts.push_back(sheet.Text(heading, r));
                }
                return texts;
            };
            using Texts = std::vector<std::string>;
            EXPECT_EQ(row(1), (Texts{"補強材 1", "1-0", "8.000", "30.00", "", "", "0.0", "0.00", "30.00"}));
            EXPECT_EQ(row(2), (Texts{"補強材 2", "1-0", "2.000", "", "10.00", "10.00", "", "20.00", "20.00"}));
            loads.Click("データをクリップボードにコピー");
            EXPECT_THAT(GetClipboardText(),
                        testing::EndsWith("補強材 2\t1-0\t2.000\t\t10.00\t10.00\t\t20.00\t20.00\n"));
        });
    check.Click("閉じる");
    panel.Click("閉じる");
}

// A line load of 20 at x = 28, the far end of the upper layer's column (24 to 28), stands on its last slice: W = 144 +
// 20 and σvi = 164/4 = 41. The surcharge table numbers its row by the slice alone.
TEST(GeotextileJourney, ALineLoadAtTheFarEndOfAnAnchorageBearsOnItsLastSlice) {
    test::Journey host("geotextile_fill");
    CSpOverLoad line(ConcentratedLoad{28, 20, 0});
    line.SetName("端部荷重");
    host.Case("盛土のり面").SetActive(ShapeKind::OverLoad, host.Conditions().Add(line));
    host.Calculate("盛土のり面");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = LayDesignedLayers(host);
    Window check = OpenCheck(panel);
    check.Click("計算開始");
    ThroughTheAnchorageTables(
        check, [](Window& detail) { EXPECT_EQ(SheetDriver(detail, "規格名").Text(6, 2), "41.000"); }, [](Window&) {},
        [](Window& loads) {
            SheetDriver sheet(loads, "スライス\n番号");
            ASSERT_EQ(sheet.RowCount(), 2);
            std::vector<std::string> texts;
            for (const char* heading :
                 {"No", "スライス\n番号", "定着部\nスライス\n幅 d (m)", "集中荷重\nQ (kN/m)", "左側 q1\n(kN/m2)",
                  "右側 q2\n(kN/m2)", "荷重角度 α (°)", "常時\nQvN (kN/m)", "地震時\nQvN (kN/m)"}) {
                texts.push_back(sheet.Text(heading, 2));
            }
            EXPECT_EQ(texts,
                      (std::vector<std::string>{"補強材 2", "1", "4.000", "20.00", "", "", "0.0", "20.00", "20.00"}));
        });
    check.Click("閉じる");
    panel.Click("閉じる");
}

TEST(GeotextileJourney, TheFlowLendsTheArcCaseItsOwnConditionsAndGivesTheCaseItsOwnBack) {
    test::Journey host("geotextile_fill");
    CArcCase& arc = *host.Doc().Searches().FindOrAdd(host.Case("円弧探索"));
    arc.GetSpecialSwitches().withLine = true;
    arc.GetKey().keepEveryCircle = false;
    arc.GetKey().plannedFs.normal = 1.5;
    const CRepeateKey caseKey = arc.GetKey();
    const auto driver = [&host]() -> const CGeotextDriver& {
        return host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    };

    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    // The check cannot run the special searches, and keeps every circle.
    EXPECT_FALSE(arc.GetSpecialSwitches().AnyOn());
    EXPECT_EQ(arc.GetSpecialSwitches().fourth, 1);
    EXPECT_TRUE(arc.GetKey().keepEveryCircle);
    Window panel = test::FindWindow("ジオテキスタイル照査");
    Window check = OpenCheck(panel);
    check.Type("(常時) p.Fs =", 1.3);
    check.Click("閉じる");
    ASSERT_TRUE(driver().repeatKey.has_value());
    EXPECT_EQ(driver().repeatKey->key.plannedFs.normal, 1.3);
    panel.Click("閉じる");
    EXPECT_EQ(arc.GetKey(), caseKey);
    EXPECT_TRUE(arc.GetSpecialSwitches().withLine);
    EXPECT_FALSE(arc.GetSpecialSwitches().followWeakStratum || arc.GetSpecialSwitches().throughPoints);

    // The next flow takes the check's own conditions again, and they stay with the document.
    host.SaveAndReopen();
    EXPECT_EQ(driver().repeatKey->key.plannedFs.normal, 1.3);
    CArcCase& reopened = *host.Doc().Searches().FindOrAdd(host.Case("円弧探索"));
    EXPECT_EQ(reopened.GetKey().plannedFs.normal, 1.5);
    host.Ask(CountermeasureKind::Geotextile, "円弧探索");
    EXPECT_EQ(reopened.GetKey().plannedFs.normal, 1.3);
    test::FindWindow("ジオテキスタイル照査").Click("閉じる");
    EXPECT_EQ(reopened.GetKey().plannedFs.normal, 1.5);
}

// The safety factors against pull-out divide Tp: a word that is no number, 0 and a negative value are refused at OK,
// one at a time with the focus on the field, and the design keeps what it had.
TEST(GeotextileJourney, TheDesignConditionsRefuseAPullOutFactorThatIsNoPositiveNumber) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = test::FindWindow("ジオテキスタイル照査");
    SetDesignConditions(panel);
    const CAnchor& model = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.data.model;
    panel.Click("設計条件");
    Window design = test::FindWindow("設計条件");
    const std::string refusal = "0.01 から 99.99 までの数値を入力してください。";
    const struct {
        const char* field;
        const char* typed;
    } refused[] = {{"(常時) Fs =", "abc"}, {"(常時) Fs =", "0"}, {"(地震時) Fs =", "-1"}};
    for (const auto& [field, typed] : refused) {
        design.Type(field, typed);
        test::ExpectMessage(refusal);
        design.Click("OK");
        EXPECT_TRUE(design.IsOpen()) << typed;
        EXPECT_TRUE(design.HasFocus(field)) << typed;
        design.Type(field, field == std::string("(常時) Fs =") ? 2.0 : 1.2);
    }
    EXPECT_EQ(std::pair(model.pullOutFsNormal, model.pullOutFsSeismic), std::pair(2.0, 1.2));
    design.Type("(地震時) Fs =", 1.1);
    design.Click("OK");
    EXPECT_FALSE(design.IsOpen());
    EXPECT_EQ(model.pullOutFsSeismic, 1.1);
    panel.Click("閉じる");
}

// The two checks share the driver's results. Each takes those of the other for none: the check on the slip surface
// does not show the least Fs of a search as its own, and the check over circles clears the slip surface's results
// without saying that its conditions have changed. That it says when the conditions of its own search have.
TEST(GeotextileJourney, EachCheckTakesTheOthersResultsForNoneAndSpeaksOnlyOfItsOwnConditions) {
    test::Journey host("geotextile_fill");
    CGeotextDriver& driver = host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver;
    const char* const fsAfter = "敷設後\n安全率\nFs\n";
    // Opens the flow on the case and its check, and closes both after the test's steps; the circles need no result.
    const auto inCheck = [&host](const char* caseName,
                                 const std::function<void(Window & panel, Window & check)>& steps) {
        if (std::string_view(caseName) == "円弧探索") {
            host.Ask(CountermeasureKind::Geotextile, caseName);
        } else {
            host.Open(CountermeasureKind::Geotextile, caseName);
        }
        Window panel = test::FindWindow("ジオテキスタイル照査");
        Window check = OpenCheck(panel);
        steps(panel, check);
        check.Click("閉じる");
        panel.Click("閉じる");
    };
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    {
        Window panel = LayDesignedLayers(host);
        Window check = OpenCheck(panel);
        check.Click("計算開始");
        EXPECT_EQ(SheetDriver(check, fsAfter).Text(fsAfter, 1), "3.175");
        check.Click("閉じる");
        panel.Click("閉じる");
    }
    inCheck("円弧探索", [](Window&, Window& check) {
        EXPECT_TRUE(check.Shows("(計算なし)"));
        check.Type("(常時) p.Fs =", 1.2);
        check.Click("計算開始");
    });
    inCheck("盛土のり面", [&](Window&, Window& check) {
        EXPECT_EQ(SheetDriver(check, fsAfter).Text(fsAfter, 1), "");
        EXPECT_FALSE(check.IsEnabled("印刷"));
        check.Click("計算開始");
    });
    inCheck("円弧探索", [&](Window& panel, Window& check) {
        EXPECT_TRUE(check.Shows("(計算なし)"));
        check.Click("計算開始");
        check.Click("閉じる");
        // As if the search had run under another p.Fs than the check's now.
        ASSERT_TRUE(driver.lastArcCondition.key.has_value());
        driver.lastArcCondition.key->key.plannedFs.normal = 1.3;
        test::ExpectMessage("計算条件が前回と変わりましたので、計算結果をクリアしました。");
        check = OpenCheck(panel);
        EXPECT_FALSE(driver.IsResultExistSomewhere());
    });
}

TEST(GeotextileJourney, CancelOfAStepPutsTheDesignBackAsItWas) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = test::FindWindow("ジオテキスタイル照査");
    LayLayers(host, panel);
    const auto design = [&host]() -> const CAnchorData& {
        return host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.data;
    };
    panel.Click("ジオテキスタイル配置");
    Window placement = test::FindWindow("ジオテキスタイル配置");
    SheetDriver(placement, "敷設長\n(m)").Type("敷設長\n(m)", 1, "5");
    EXPECT_EQ(design().areas.AllAnchors()[0]->lengthFree, 5.0);
    placement.Click("ｷｬﾝｾﾙ");
    EXPECT_EQ(design().areas.AllAnchors()[0]->lengthFree, 12.0);
    EXPECT_EQ(design().areas.AllAnchors().size(), 2U);

    // The fill ends at x = 60: a layer of 60 m from (8, 4) leaves it, and OK asks first.
    panel.Click("ジオテキスタイル配置");
    Window longer = test::FindWindow("ジオテキスタイル配置");
    SheetDriver(longer, "敷設長\n(m)").Type("敷設長\n(m)", 1, "60");
    const std::string question = "ジオテキスタイルが複数層に及ぶ配置になっていますが、\nこのまま計算を続けますか？";
    test::ExpectMessage(question, IDCANCEL);
    longer.Click("OK");
    EXPECT_TRUE(longer.IsOpen());
    test::ExpectMessage(question, IDOK);
    longer.Click("OK");
    EXPECT_FALSE(test::IsWindowOpen("ジオテキスタイル配置"));
    EXPECT_EQ(design().areas.AllAnchors()[0]->lengthFree, 60.0);
    panel.Click("閉じる");
}

// Two ranges of the example's slope, the upper from the crest to (10, 5) and the lower from there to the toe, each with
// one layer 2 m above its lower end: at y = 7 and y = 2.
TEST(GeotextileJourney, PlacementAddsBetweenRangesWhereTheUserSaysAndDeleteSparesTheSwitches) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = test::FindWindow("ジオテキスタイル照査");
    panel.Click("ジオテキスタイル配置");
    Window placement = test::FindWindow("ジオテキスタイル配置");
    SheetDriver ranges(placement, "のり高\n(m)");
    host.Hub().SetShapeMousePoint({20, 10});
    host.Hub().SetShapeMousePoint({10, 5});
    // The click goes to the end whose cell is active: here the lower end first.
    ranges.Click(3, 2);
    host.Hub().SetShapeMousePoint({0, 0});
    host.Hub().SetShapeMousePoint({10, 5});
    EXPECT_EQ(ranges.Text("のり高\n(m)", 1), "5.000");
    EXPECT_EQ(ranges.Text("のり高\n(m)", 2), "5.000");
    EXPECT_EQ(ranges.Text(2, 2), "5.000");
    for (int row : {1, 2}) {
        ranges.Type("ジオテキ\n段数\n(段)", row, "1");
        ranges.Type("1段目\n離れ\n(m)", row, "2");
        ranges.Type("標準\n縦間隔\n(m)", row, "2");
    }
    placement.Click("ジオテキスタイル配置↓");
    SheetDriver layers(placement, "敷設長\n(m)");
    ASSERT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.Text("Y (m)", 1), "7.000");
    EXPECT_EQ(layers.Text("Y (m)", 2), "2.000");

    // Delete leaves the use boxes and the reference settings; an emptied point moves no layer.
    layers.Select({1, 1, 7, 1});
    layers.Press(ui::Key::Delete);
    EXPECT_EQ(layers.Text("X (m)", 1), "14.000");
    EXPECT_EQ(layers.Text("Y (m)", 1), "7.000");
    const auto design = [&host]() -> const CAnchorData& {
        return host.Hub().StateOf<CGeotextKindData>(CountermeasureKind::Geotextile).data.driver.data;
    };
    EXPECT_EQ(design().areas.AllAnchors()[0]->use, 1);
    ranges.Select({6, 1, 7, 2});
    ranges.Press(ui::Key::Delete);
    EXPECT_EQ(ranges.Text("基準点\n設定", 1), "下端");

    // At the first layer of the lower range, the user puts the new one into the upper range.
    layers.Click("敷設長\n(m)", 2);
    test::ExpectDialog("のり面範囲の選択", [](Window& choice) {
        choice.SetChecked("範囲 1");
        choice.Click("決定");
    });
    placement.Click("追加");
    ASSERT_EQ(layers.RowCount(), 3);
    EXPECT_EQ(layers.Text("のり面\n範囲", 2), "範囲 1");
    EXPECT_EQ(ranges.Text("ジオテキ\n段数\n(段)", 1), "2");
    EXPECT_EQ(ranges.Text("ジオテキ\n段数\n(段)", 2), "1");
    // Deleting it gives the upper range its one layer back.
    layers.Click("敷設長\n(m)", 2);
    placement.Click({"削除", 1});
    EXPECT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(ranges.Text("ジオテキ\n段数\n(段)", 1), "1");
    placement.Click("OK");
    panel.Click("閉じる");
}

TEST(GeotextileJourney, WithValuesInPlaceAnAssignmentFillsTheSelectedRowsOnly) {
    test::Journey host("geotextile_fill");
    host.Open(CountermeasureKind::Geotextile, "盛土のり面");
    Window panel = test::FindWindow("ジオテキスタイル照査");
    LayLayers(host, panel);
    panel.Click("ジオテキスタイル配置");
    Window placement = test::FindWindow("ジオテキスタイル配置");
    SheetDriver(placement, "敷設長\n(m)").Click("敷設長\n(m)", 2);
    placement.Click("追加");
    placement.Click("OK");
    panel.Click("ジオテキスタイル材料");
    Window materials = test::FindWindow("ジオテキスタイル材料");
    SheetDriver table(materials, "規格名");
    ASSERT_EQ(table.RowCount(), 3);
    table.Type("常時\n(kN/m)", 1, "10");
    // Rows 2 and 3 selected: the catalog starts with "カーソル行のみ", and only they get PG-60.
    table.Select({2, 2, 4, 3});
    test::ExpectDialog("ジオテキスタイルの登録", [](Window& catalog) {
        EXPECT_TRUE(catalog.IsChecked("カーソル行のみ"));
        SheetDriver(catalog, "規格名").Click("規格名", 2);
        catalog.Click("代入");
    });
    materials.Click("規格代入");
    EXPECT_EQ(table.Text("規格名", 1), "");
    EXPECT_EQ(table.Text("常時\n(kN/m)", 1), "10.0");
    for (int row : {2, 3}) {
        EXPECT_EQ(table.Text("規格名", row), "PG-60") << row;
        EXPECT_EQ(table.Text("常時\n(kN/m)", row), "29.7") << row;
    }
    materials.Click("OK");
    panel.Click("閉じる");
}

}  // namespace
