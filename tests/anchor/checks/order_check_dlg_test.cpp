#include "anchor/checks/order_check_dlg.h"

#include <atomic>
#include <cmath>
#include <cstdint>

#include <gmock/gmock.h>

#include "anchor_check_fixture.h"
#include "platform/base/angle.h"
#include "platform/calc/search/arc_case.h"
#include "platform/drawing/anchor_drawing.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/image.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

// The block over the plane from (0, 0) to (20, 10) weighs 1000 kN/m; c = 10 kN/m2, φ = 30°. Every anchor meets the
// plane in its free length with β = α + θ = atan(1/2) + 20°, and Po = 300 / 2.5 = 120 kN/m.
const double kCos = 2 / std::sqrt(5.0);
const double kSin = 1 / std::sqrt(5.0);
const double kS = 10 * 20 / kCos + 1000 * kCos * std::tan(ToRadians(30));
const double kT = 1000 * kSin;
const double kBeta = ToRadians(ToDegrees(std::atan(0.5)) + 20);
const double kPh = 120 * std::cos(kBeta);
const double kPs = 120 * std::sin(kBeta) * 0.5;

/// Fs = (S + ΣPs) / (T − ΣPh) with k anchors in place.
double FsWith(int k) {
    return (kS + k * kPs) / (kT - k * kPh);
}

struct OrderCheck : AnchoredWedge {
    explicit OrderCheck(Side side = Side::AsWritten) : AnchoredWedge(AnchorCalcMode::ByOrder, side) {
        // From the top down: the range lays its anchors from its lower end.
        std::vector<CAnchor*> anchors = Anchors();
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            anchors[i]->order = static_cast<int>(anchors.size() - i);
        }
    }

    AnchorCheckContext Context() { return {.view = &view, .list = &slope.list}; }

    void Calculate(CAncOptionOrderCheckDlg& dialog) {
        dialog.Create();
        Window w(dialog);
        w.Type("計画安全率 p.Fs =", 1.2);
        w.Click("計算開始");
    }

    CAnchorDriver reference;
    NotingView view;
};

TEST(OrderCheck, ARowForTheSlopeBeforeAndOneAfterEachAnchorInItsOrder) {
    for (const Side side : kBothSides) {
        OrderCheck check(side);
        CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
        check.Calculate(dialog);
        Window w(dialog);
        // On its own slip surface the check shows the case and its formula in the tables of the conditions.
        EXPECT_EQ(SheetDriver(w, "ケース").Text("ケース", 1), check.slope.analysisCase.GetCaseName());
        EXPECT_EQ(SheetDriver(w, "計算式").Text("計算式", 1), "Fellenius法(湛水なし)");
        SheetDriver sheet(w, "安全率Fs");
        ASSERT_EQ(sheet.RowCount(), 4);
        EXPECT_EQ(sheet.Text("打設順番", 1), "-");
        EXPECT_EQ(sheet.Text("打設位置X (m)", 1), "---");
        EXPECT_EQ(sheet.Text("引止効果Ph(kN/m)", 1), "---");
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(sheet.Text("安全率Fs", k + 1), FormatFixed(FsWith(k), 4)) << k;
            EXPECT_EQ(sheet.ForeColor("安全率Fs", k + 1), FsWith(k) < 1.2 ? kRed : kBlue) << k;
            if (k > 0) {
                EXPECT_EQ(sheet.Text("打設順番", k + 1), Format("%d", k));
                EXPECT_EQ(sheet.Text("引止効果Ph(kN/m)", k + 1), FormatFixed(k * kPh, 3)) << k;
                EXPECT_EQ(sheet.Text("締付効果Ps(kN/m)", k + 1), FormatFixed(k * kPs, 3)) << k;
            }
        }
        // Order 1 is the highest anchor, whose head is at 8 m.
        EXPECT_EQ(sheet.Text("打設位置Y (m)", 2), "8.000");
        EXPECT_EQ(sheet.Text("打設位置Y (m)", 4), "2.000");
        // After the calculation the last step is selected, with all anchors drawn.
        EXPECT_EQ(sheet.ActiveCell().row, 4);
        EXPECT_EQ(check.driver.data.GetActiveNum(), 3);
        sheet.Click("打設順番", 2);
        EXPECT_EQ(check.driver.data.GetActiveNum(), 1);
        dialog.DestroyWindow();
    }
}

TEST(OrderCheck, TheDetailOfAStepOnTheSlipSurfaceIsItsCheckThere) {
    OrderCheck check;
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver(w, "安全率Fs").Click("打設順番", 3);
    ExpectDialog("安定計算", [](Window& detail) {
        EXPECT_FALSE(detail.IsShown("計算開始"));
        detail.Click("閉じる");
    });
    w.Click("安定計算詳細");
    EXPECT_EQ(check.driver.currentResult, 1);  // the step with two anchors
    dialog.DestroyWindow();
}

TEST(OrderCheck, AHiddenStepIsGreyAndStaysSoAcrossAStore) {
    OrderCheck check;
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver sheet(w, "安全率Fs");
    sheet.Click("安全率非表示", 1);
    sheet.Click("安全率非表示", 3);
    EXPECT_EQ(sheet.BackColor("安全率Fs", 1), RGB(208, 208, 208));
    EXPECT_EQ(sheet.BackColor("安全率Fs", 2), RGB(255, 255, 192));
    EXPECT_EQ(check.driver.GetResults()[0].hiddenBefore, 1);
    EXPECT_EQ(check.driver.GetResults()[1].hidden, 1);
    sheet.Click("安全率非表示", 3);
    EXPECT_EQ(check.driver.GetResults()[1].hidden, 0);
    dialog.DestroyWindow();
}

TEST(OrderCheck, TheClipboardCarriesTheTablesTexts) {
    OrderCheck check;
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    w.Click("データをクリップボードにコピー");
    const CStringArray lines = Split(GetClipboardText(), '\n');
    ASSERT_EQ(lines.size(), 6u);  // heading, four steps and the empty rest after the last line end
    EXPECT_EQ(lines[0],
              "打設順番 \t 打設位置X(m) \t 打設位置Y(m) \t 安全率Fs \t 引止効果Ph(kN/m) \t 締付効果Ps(kN/m) \t 備考 ");
    EXPECT_EQ(lines[1], "-\t---\t---\t" + FormatFixed(FsWith(0), 4) + "\t---\t---\t");
    const CStringArray last = Split(lines[4], '\t');
    ASSERT_EQ(last.size(), 7u);
    EXPECT_EQ(last[0], "3");
    EXPECT_EQ(last[3], FormatFixed(FsWith(3), 4));
    dialog.DestroyWindow();
}

TEST(OrderCheck, AMissingOrDoubledOrderIsNamedAndNothingIsCalculated) {
    OrderCheck check;
    check.Anchors()[1]->order = 3;
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    ExpectMessage("打設順番が正しく設定されていません。\nNo.1 と No.2 のアンカーの打設順番が同じ 3 です。");
    check.Calculate(dialog);
    EXPECT_FALSE(check.driver.IsResultExistSomewhere());
    check.Anchors()[1]->order = 0;
    ExpectMessage(
        "打設順番が正しく設定されていません。\nNo.2 のアンカーの打設順番を 1 から 3 の間で入力してください。");
    Window(dialog).Click("計算開始");
    EXPECT_FALSE(Window(dialog).IsEnabled("印刷"));
    dialog.DestroyWindow();
}

// A row draws the slope at its step: the anchor installed at it is highlighted, those still to come are faint.
TEST(OrderCheck, TheDrawingHighlightsTheAnchorInstalledAtTheRow) {
    OrderCheck check;
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver(w, "安全率Fs").Click("打設順番", 2);  // order 1, the highest head, installed
    ASSERT_EQ(check.driver.data.GetActiveNum(), 1);
    const ViewInf view({-10, 30, -5, 15}, {0, 0, 400, 200});
    ui::Image image(400, 200);
    DrawAnchors(image.GetDC(), view, check.driver.data);
    const auto near = [&](const CAnchor& anchor, COLORREF color) {
        const CPoint head = view.ToDevice(anchor.head);
        return image.CountPixels(color, CRect(head.x - 4, head.y - 4, head.x + 4, head.y + 4));
    };
    const CAnchor& installed = *check.driver.data.GetArrayAnchor(0);
    const CAnchor& next = *check.driver.data.GetArrayAnchor(1);
    EXPECT_GT(installed.head.y, next.head.y);
    const COLORREF highlighted = RGB(0, 0, 255);
    const COLORREF toCome = RGB(160, 160, 160);
    EXPECT_GT(near(installed, highlighted), 0);
    EXPECT_EQ(near(next, highlighted), 0);
    EXPECT_GT(near(next, toCome), 0);
    EXPECT_EQ(near(installed, toCome), 0);
    dialog.DestroyWindow();
}

TEST(OrderCheck, WithoutAnAnchorActingTheLeastFsIsThatOfThePlainSearch) {
    for (const Side side : kBothSides) {
        OrderCheck check(side);
        check.slope.SetSearch(WedgeSearch());
        CArcCase plain;
        const double plainFs = plain.Search(check.slope.list, check.slope.analysisCase).result.fs;
        CArcCase arcCase;
        arcCase.TakeCaseConditions(check.slope.analysisCase);
        check.driver.SetVornelData(&check.slope.analysisCase, &check.slope.list, &arcCase);
        CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
        check.Calculate(dialog);
        const std::vector<const CRepMeshPoint*> first = check.driver.GetStepMeshes().at(0).FullSizeResult();
        ASSERT_FALSE(first.empty());
        EXPECT_NEAR(FindMinMaxResult(first).minFs.value, plainFs, 1e-8);
        Window w(dialog);
        SheetDriver sheet(w, "最小安全率Fs");
        ASSERT_EQ(sheet.RowCount(), 4);
        EXPECT_EQ(sheet.Text("最小安全率Fs", 1), CUnitFilter::ValidValStr(plainFs, UnitKind::SafetyFactor));
        // Each further anchor can only hold the slope back more.
        for (int row = 2; row <= 4; ++row) {
            EXPECT_GE(std::stod(sheet.Text("最小安全率Fs", row)), std::stod(sheet.Text("最小安全率Fs", row - 1)));
        }
        dialog.DestroyWindow();
    }
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(OrderCheck, TheDetailOfAStepListsItsCircles) {
    OrderCheck check;
    check.slope.SetSearch(WedgeSearch());
    CArcCase arcCase;
    arcCase.TakeCaseConditions(check.slope.analysisCase);
    check.driver.SetVornelData(&check.slope.analysisCase, &check.slope.list, &arcCase);
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    SheetDriver(w, "最小安全率Fs").Click("打設順番", 3);
    const std::string least = SheetDriver(w, "最小安全率Fs").Text("最小安全率Fs", 3);
    ExpectDialog("一覧", [&](Window& list) {
        EXPECT_FALSE(list.IsShown("計算開始"));
        EXPECT_EQ(list.Number("計画安全率 p.Fs ="), 1.2);
        EXPECT_TRUE(list.IsShown("すべり面登録"));
        EXPECT_FALSE(list.IsShown("ケース登録"));
        SheetDriver circles(list, "打設後安全率Fs");
        EXPECT_FALSE(SheetDriver::IsShown(list, "打設前安全率Fs"));
        // The list of the step with two anchors, by rising Fs after installation: its first is the step's least.
        EXPECT_EQ(circles.Text("打設後安全率Fs", 1), least);
        list.Click("閉じる");
    });
    w.Click("安定計算詳細");
    dialog.DestroyWindow();
}

// A stop during the steps' one search cuts them all short: the first step is kept as far as it went, and its rows say
// that their least Fs is only that of the circles reached. A whole run says nothing of the kind.
TEST(OrderCheck, RowsOfAStoppedSearchSayItWasStopped) {
    OrderCheck check;
    // So many circles that the first progress report, a tenth of a second in, comes long before the end.
    check.slope.SetSearch({{0, 10, 0.05}, {12, 22, 0.05}, {8, 28, 0.1}});
    check.driver.data.plannedFs = 1.2;
    std::atomic<bool> stop = false;
    ASSERT_TRUE(check.driver.CalcFsRepeat(
        nullptr, {.stop = &stop, .progress = [&](std::int64_t, std::int64_t) { stop = true; }}));
    ASSERT_EQ(check.driver.GetResults().size(), 1u);
    ASSERT_TRUE(check.driver.GetStepMeshes().front().cancelled);
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    dialog.Create();
    Window w(dialog);
    {
        SheetDriver sheet(w, "最小安全率Fs");
        ASSERT_EQ(sheet.RowCount(), 2);
        for (const int row : {1, 2}) {
            EXPECT_EQ(sheet.Text("備考", row), "計算中断") << row;
        }
    }

    check.slope.SetSearch(WedgeSearch());
    w.Type("計画安全率 p.Fs =", 1.2);
    w.Click("計算開始");
    SheetDriver sheet(w, "最小安全率Fs");
    ASSERT_EQ(sheet.RowCount(), 4);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(sheet.Text("備考", row), "") << row;
    }
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test

namespace test {
namespace {

/// The column of a printed table whose heading starts with `start`; -1 without one.
int PrintedColumn(const ReportTable& table, std::string_view start) {
    for (std::size_t i = 0; i < table.headings.size(); ++i) {
        if (table.headings[i].starts_with(start)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The printed anchors of a step are counted as the step's rows count them, by installation order: at the step of
// order 1 only the highest anchor gives Po = 300 / 2.5 = 120 kN/m, and the two still to come print no values of the
// slip surface, whether it is the case's own or the step's least circle.
TEST(OrderCheck, APrintedStepListsItsAnchorsInOrderAndTheOnesToComeBlank) {
    for (const bool circles : {false, true}) {
        OrderCheck check;
        CArcCase arcCase;
        if (circles) {
            check.slope.SetSearch(WedgeSearch());
            arcCase.TakeCaseConditions(check.slope.analysisCase);
            check.driver.SetVornelData(&check.slope.analysisCase, &check.slope.list, &arcCase);
        }
        CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
        check.Calculate(dialog);
        Window w(dialog);
        SheetDriver(w, circles ? "最小安全率Fs" : "安全率Fs").Click("打設順番", 2);
        w.Click("印刷");
        ASSERT_EQ(check.view.prints.size(), 1u) << circles;
        ASSERT_TRUE(check.view.prints[0].content);
        const std::vector<ReportTable>& tables = check.view.prints[0].content->tables;
        const auto found =
            std::ranges::find_if(tables, [](const ReportTable& table) { return table.caption == "アンカー詳細"; });
        ASSERT_NE(found, tables.end());
        const ReportTable& anchors = *found;
        ASSERT_EQ(anchors.rows.size(), 3u);
        const int alpha = PrintedColumn(anchors, "すべり\n面勾配");
        const int po = PrintedColumn(anchors, "1m当り");
        const int beta = PrintedColumn(anchors, "アンカーと");
        const int ph = PrintedColumn(anchors, "引止効果");
        ASSERT_TRUE(alpha >= 0 && po >= 0 && beta >= 0 && ph >= 0);
        for (const std::size_t row : {1u, 2u}) {
            for (const int column : {alpha, po, beta, ph}) {
                EXPECT_EQ(anchors.rows[row][static_cast<size_t>(column)].text, "") << circles << " row " << row;
            }
        }
        if (!circles) {
            EXPECT_EQ(anchors.rows[0][static_cast<size_t>(po)].text, "120.00");
            EXPECT_EQ(anchors.rows[0][static_cast<size_t>(alpha)].text, FormatFixed(ToDegrees(std::atan(0.5)), 2));
            EXPECT_EQ(anchors.rows[0][static_cast<size_t>(ph)].text, FormatFixed(kPh, 2));
        }
        dialog.DestroyWindow();
    }
}

// The tables of the case and of its formula hold a heading and one row, however tall the window is made: the room goes
// to the table of the steps.
TEST(OrderCheck, TheTablesOfTheConditionsHaveOneRowHoweverTallTheWindow) {
    OrderCheck check;
    CAncOptionOrderCheckDlg dialog(check.driver, check.reference, check.Context(), nullptr);
    check.Calculate(dialog);
    Window w(dialog);
    CSpreadSheet7& cases = w.Find<CSpreadSheet7>(0);
    CSpreadSheet7& formula = w.Find<CSpreadSheet7>(1);
    CSpreadSheet7& steps = w.Find<CSpreadSheet7>(2);
    const int caseHeight = cases.GetWindowRect().Height();
    const int formulaHeight = formula.GetWindowRect().Height();
    const int stepsHeight = steps.GetWindowRect().Height();
    CRect taller = dialog.GetWindowRect();
    taller.bottom += 200;
    dialog.MoveWindow(taller);
    DoEventsVC();
    EXPECT_EQ(cases.GetWindowRect().Height(), caseHeight);
    EXPECT_EQ(formula.GetWindowRect().Height(), formulaHeight);
    EXPECT_GE(steps.GetWindowRect().Height(), stepsHeight + 190);
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test
