// The residential-land method through the hub, as a user works it, on examples/residential_fill.json.

#include <gmock/gmock.h>

#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "residential_land/dialogs/takuchi_small_dlgs.h"
#include "residential_land/model/takuchi_data.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr auto kKind = CountermeasureKind::ResidentialLand;
constexpr const char* kTitle = "盛土等防災マニュアル (二次元分割法) による安定解析";

class TakuchiJourney : public ::testing::Test {
protected:
    CTakuchiData& Data() { return host.Hub().StateOf<CTakuchiData>(kKind).data; }

    /// Fs of the case by Fellenius under Kh, about the circle's own centre.
    FsPr FelleniusOf(std::string_view caseName, double kh) {
        CCase shaken = host.Case(caseName);
        shaken.kh = kh;
        shaken.SetQuake(QuakeMode::NormalAndSeismic);
        shaken.SetSikiSelect(Formula::Fellenius);
        return CalculateStability(host.Conditions(), shaken).result;
    }

    Journey host{"residential_fill"};
};

// Centres clicked in the view and typed, Kh from the reference values, both conditions: about the circle's own centre
// the method gives Fellenius's Fs, the least seismic Fs is red and chosen, and the case keeps its own conditions.
TEST_F(TakuchiJourney, CentresFromTheViewGiveMomentsAboutEachAndTheCaseStaysAsItWas) {
    const CCase before = host.Case("円弧すべり");
    host.Ask(kKind, "円弧すべり");
    Window dialog = FindWindow(kTitle);
    SheetDriver centres(dialog, "X (m)");
    centres.Click("X (m)", 1);
    host.Hub().SetShapeMousePoint({8, 24});
    host.Hub().SetShapeMousePoint({12.3456, 20});
    EXPECT_EQ(centres.Text("X (m)", 1), "8.000");
    EXPECT_EQ(centres.Text("X (m)", 2), "12.346");
    centres.Type("X (m)", 3, "4");
    centres.Type("Y (m)", 3, "26");
    EXPECT_GE(centres.RowCount(), 999);
    // The row of the centre that the view highlights is pink; rows go in and out before the active one.
    centres.Click("X (m)", 2);
    EXPECT_EQ(centres.BackColor("X (m)", 2), RGB(0xFF, 0xD2, 0xF0));
    EXPECT_EQ(centres.BackColor("X (m)", 1), RGB(255, 255, 255));
    dialog.Click("<< 挿入");
    EXPECT_EQ(centres.Text("X (m)", 2), "");
    EXPECT_EQ(centres.Text("X (m)", 3), "12.346");
    dialog.Click(">> 削除");
    EXPECT_EQ(centres.Text("X (m)", 2), "12.346");
    EXPECT_EQ(centres.Text("X (m)", 3), "4.000");

    EXPECT_FALSE(dialog.IsEnabled("参考値"));
    dialog.Click("常時 + 地震時");
    EXPECT_TRUE(dialog.IsEnabled("参考値"));
    ExpectDialog("参考値： 設計水平震度", [](Window& reference) {
        reference.Click("B ( Cz = 0.9 )");
        EXPECT_TRUE(reference.Shows("0.90×0.25"));
        reference.Click("代入");
    });
    dialog.Click("参考値");
    EXPECT_EQ(dialog.Number("設計水平震度 Kh"), 0.225);
    ExpectDialog("解説：盛土等防災マニュアル（二次元分割法)", [](Window& note) { note.Click("閉じる"); });
    dialog.Click("解説");
    dialog.Click("フェレニウス式");

    dialog.SelectTab("計算・印刷");
    // Cancel in the progress window before the first centre leaves no results, and the dialog back and usable.
    WhileOpen("進捗状況", [cancelled = false](Window& progress) mutable {
        if (!std::exchange(cancelled, true)) {
            ClickCancel(progress);
        }
    });
    dialog.Click("計算開始");
    SheetDriver results(dialog, "任意点\nX0\n(m)");
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(Data().GetShownCount(), 0);
    EXPECT_EQ(Data().selectedResult, -1);
    EXPECT_TRUE(dialog.IsEnabled("印刷") && dialog.IsEnabled("詳細情報"));
    host.Doc().SetModified(false);
    dialog.Click("計算開始");
    ASSERT_EQ(results.RowCount(), 3);
    EXPECT_TRUE(host.Doc().IsModified());  // the results are saved with the document
    const FsPr fellenius = FelleniusOf("円弧すべり", 0.225);
    int atCentre = 0;
    for (int row = 1; row <= 3; ++row) {
        if (results.Text("任意点\nX0\n(m)", row) == "8.000") {
            atCentre = row;
        }
    }
    ASSERT_GT(atCentre, 0);
    EXPECT_NEAR(results.Number(5, atCentre), fellenius.fs, 0.0005);
    EXPECT_NEAR(results.Number(8, atCentre), fellenius.fsSeismic, 0.0005);
    // Ascending seismic Fs, the least in red and chosen.
    EXPECT_LE(results.Number(8, 1), results.Number(8, 2));
    EXPECT_LE(results.Number(8, 2), results.Number(8, 3));
    EXPECT_EQ(results.ForeColor(8, 1), RGB(255, 0, 0));
    EXPECT_NE(results.ForeColor(8, 2), RGB(255, 0, 0));
    EXPECT_EQ(Data().selectedResult, 0);
    host.PaintView("residential-land-result");

    const CCase& after = host.Case("円弧すべり");
    EXPECT_EQ(after.kh, before.kh);
    EXPECT_EQ(after.GetSikiSelect(), before.GetSikiSelect());
    EXPECT_EQ(after.GetQuake(), before.GetQuake());

    // A first click on a heading sorts descending, a second ascending; the chosen row keeps its number.
    results.Click(8, 0);
    EXPECT_GE(results.Number(8, 1), results.Number(8, 3));
    EXPECT_EQ(Data().selectedResult, 0);
    results.Click(8, 0);
    EXPECT_LE(results.Number(8, 1), results.Number(8, 3));
    // The heading of the row numbers gives the order of calculation, the order of the centres, and then its reverse.
    const auto xColumn = [&results] {
        return std::vector<CString>{results.Text("任意点\nX0\n(m)", 1), results.Text("任意点\nX0\n(m)", 2),
                                    results.Text("任意点\nX0\n(m)", 3)};
    };
    results.Click(0, 0);
    EXPECT_THAT(xColumn(), ::testing::ElementsAre("8.000", "12.346", "4.000"));
    results.Click(0, 0);
    EXPECT_THAT(xColumn(), ::testing::ElementsAre("4.000", "12.346", "8.000"));
    EXPECT_EQ(Data().selectedResult, 0);

    dialog.Click("クリップボードにコピー");
    EXPECT_THAT(GetClipboardText(),
                ::testing::StartsWith("No. \t 任意点X0(m) \t 任意点Y0(m) \t (常時)抵抗モーメントMR(kN"));

    dialog.Click("全OFF");
    dialog.SetChecked("ケース名も印刷");
    ExpectMessage("印刷項目を1つ以上選択してください。");
    dialog.Click("印刷");
    dialog.Click("全ON");
    dialog.Click("印刷");
    ASSERT_EQ(host.printouts.size(), 1u);
    EXPECT_EQ(host.printouts[0].content.title, kTitle);
    // The report names the conditions of the method; the main window stays usable beside the open dialog.
    // The slice tables are those of the chosen centre: their moments sum to its MR and MD.
    const std::vector<ReportTable>& printed = host.printouts[0].content.tables;
    const auto summary = std::ranges::find_if(
        printed, [](const ReportTable& table) { return table.caption.find("スライス集計表") == 0; });
    ASSERT_NE(summary, printed.end());
    const CTakuchiResult& chosen = *Data().GetActiveRes(Data().selectedResult);
    ASSERT_GT(summary->rows.size(), 3u);
    ASSERT_EQ(summary->headings.size(), 11u);
    double mr = 0.0;
    double mdSeismic = 0.0;
    for (const std::vector<ReportCell>& row : summary->rows) {
        mr += std::stod(row[6].text);
        mdSeismic += std::stod(row[10].text);
    }
    const double rounding = 0.01 * static_cast<double>(summary->rows.size());
    EXPECT_NEAR(mr, chosen.normalMR, rounding);
    EXPECT_NEAR(mdSeismic, chosen.seismicMD, rounding);
    ASSERT_NE(host.printouts[0].content.reportedCase, nullptr);
    EXPECT_EQ(host.printouts[0].content.reportedCase->kh, 0.225);
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(AfxGetMainWnd()->IsWindowEnabled());

    dialog.Click("閉じる");
    EXPECT_FALSE(dialog.IsOpen());
    host.SaveAndReopen();
    EXPECT_EQ(Data().GetShownCount(), 3);
    EXPECT_EQ(Data().kh, 0.225);
    EXPECT_EQ(Data().formula, Formula::Takuchi);
    EXPECT_EQ(Data().seismicMode, QuakeMode::NormalAndSeismic);
}

// The mesh sets centres from two corners clicked in the view; changed conditions offer to clear the results.
TEST_F(TakuchiJourney, MeshCornersFillTheCentresAndChangesAskBeforeResultsGo) {
    host.Ask(kKind, "盛土のり面");
    Window dialog = FindWindow(kTitle);
    ExpectMessage("登録すべりが単一円弧の場合のみ有効です。");
    dialog.Click("円弧座標を代入");
    ExpectDialog("解説：盛土等防災マニュアル（二次元分割法)", [](Window& note) {
        EXPECT_TRUE(note.Shows("任意点回りの滑動および抵抗モーメント"));
        note.Click("閉じる");
    });
    dialog.Click("解説");
    ExpectDialog("繰り返し円弧の計算について", [](Window& note) { note.Click("閉じる"); });
    dialog.Click("繰返円弧に\nついて");

    dialog.Click("メッシュ入力で代入");
    EXPECT_FALSE(dialog.IsShown());
    Window mesh = FindWindow("メッシュによる座標代入");
    SheetDriver table(mesh, "開始");
    table.Type("ピッチ", 1, "5");
    table.Type("ピッチ", 2, "5");
    host.Hub().SetShapeMousePoint({20.2, 30.4});  // the end corner left of and below the start: they change places
    host.Hub().SetShapeMousePoint({10, 20});
    EXPECT_EQ(table.Text("開始", 1), "10.0000");
    EXPECT_EQ(table.Text("終了", 2), "30.0000");
    EXPECT_TRUE(mesh.Shows("座標代入数：9"));
    host.PaintView("residential-land-mesh");
    // More than 999 centres need the user's word; Cancel keeps the dialog.
    table.Type("ピッチ", 1, "0.1");
    EXPECT_TRUE(mesh.Shows("座標代入数：303"));
    table.Type("ピッチ", 2, "0.1");
    ExpectMessage("作成される座標数が最大値の999個を超えています。\n999個までの座標代入でもよろしいですか？", IDCANCEL);
    mesh.Click("代入");
    EXPECT_TRUE(mesh.IsOpen());
    table.Type("ピッチ", 1, "5");
    table.Type("ピッチ", 2, "5");
    mesh.Click("代入");
    EXPECT_TRUE(dialog.IsShown());
    ASSERT_EQ(Data().centres.size(), 9u);
    EXPECT_EQ(Data().centres[1].x, 15);  // x grows fastest
    EXPECT_EQ(Data().centres[1].y, 20);

    dialog.SelectTab("計算・印刷");
    dialog.Click("計算開始");
    EXPECT_EQ(Data().GetShownCount(), 9);
    EXPECT_EQ(Data().selectedResult, -1);  // normal condition only: no seismic Fs to choose by
    dialog.Click("クリップボードにコピー");
    const std::string copied = GetClipboardText();
    EXPECT_THAT(copied, ::testing::HasSubstr("\n1\t10.000\t20.000\t"));
    EXPECT_THAT(copied, ::testing::EndsWith("\t\t\n"));
    dialog.SelectTab("計算条件");
    SheetDriver centres(dialog, "X (m)");
    // A row with X alone is no centre, so it changes nothing; leaving the page drops it.
    centres.Type("X (m)", 12, "3");
    dialog.SelectTab("計算・印刷");
    EXPECT_EQ(Data().GetShownCount(), 9);
    EXPECT_EQ(Data().centres.size(), 9u);
    dialog.SelectTab("計算条件");
    // An edit made before the mesh input, which hides the dialog, still asks when the page is left.
    centres.Type("X (m)", 1, "11");
    dialog.Click("メッシュ入力で代入");
    FindWindow("メッシュによる座標代入").Click("ｷｬﾝｾﾙ");
    ExpectMessage("計算条件が変更されています。計算結果をクリアしますか？", IDCANCEL);
    dialog.Click("閉じる");
    EXPECT_TRUE(dialog.IsOpen());
    ExpectMessage("計算条件が変更されています。計算結果をクリアしますか？", IDOK);
    dialog.Click("閉じる");
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Data().GetShownCount(), 0);
    EXPECT_EQ(Data().centres[0].x, 11);
}

// Kh = Cz × k0 for the regions A, B, C and Okinawa (Cz = 1.0, 0.9, 0.8, 0.7) and the two motions (k0 = 0.20, 0.25).
TEST(TakuchiReference, KhIsTheRegionalFactorTimesTheStandardCoefficient) {
    const double large[] = {0.25, 0.225, 0.20, 0.175};
    const double medium[] = {0.20, 0.18, 0.16, 0.14};
    for (int region = 0; region < 4; ++region) {
        EXPECT_DOUBLE_EQ(CTakuchiReferenceDlg::KhOf(region, 1), large[region]) << region;
        EXPECT_DOUBLE_EQ(CTakuchiReferenceDlg::KhOf(region, 0), medium[region]) << region;
    }
}

}  // namespace
}  // namespace test
