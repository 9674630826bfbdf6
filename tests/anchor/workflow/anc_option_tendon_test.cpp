#include <gmock/gmock.h>

#include "anchor/tendon/stand_in.h"
#include "anchor/workflow/anc_option_tendon_dlg.h"
#include "platform/base/scoped.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "workflow_fixture.h"

namespace test {
namespace {

constexpr int kTaCol = 12;

/// Anchor 1 gets the tendon of the worked example: Tus 458 kN, Tys 390 kN, U 40.2 mm, dA 115 mm, τb 0.80 and
/// τ 0.60 N/mm2; its body is La = 5 m and the pull-out Fs 2.5.
void TypeWorkedTendon(Window& dialog, SheetDriver& sheet) {
    sheet.Type(2, 1, "F40TA");
    sheet.Type(6, 1, "458");
    sheet.Type(7, 1, "390");
    sheet.Type(8, 1, "40.2");
    sheet.Type(9, 1, "115");
    sheet.Type(10, 1, "0.8");
    sheet.Type(11, 1, "0.6");
    dialog.Type("Fs =", 2.5);
    dialog.Focus("引張荷重から算出した許容アンカー力");
}

TEST(AncOptionTendon, TaFollowsEveryEditAfterTheStandardsFormulas) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("テンドン・アンカー体");
    Window dialog = FindWindow("テンドン・アンカー体");
    EXPECT_TRUE(dialog.IsChecked("許容アンカー力を設定する"));
    SheetDriver sheet(dialog, "規格名");
    TypeWorkedTendon(dialog, sheet);
    // Ta1 = 1.0·min(0.60·458, 0.75·390) = 274.8; Tab = 5·40.2·0.80 = 160.8; Tag = 5·π·115·0.60/2.5 = 433.54.
    EXPECT_EQ(sheet.Text(kTaCol, 1), "160.80");
    EXPECT_EQ(sheet.Text(kTaCol, 2), "");

    dialog.Click("ランクB");
    EXPECT_EQ(dialog.Number("引張荷重から算出した許容アンカー力"), 0.65);
    EXPECT_EQ(dialog.Number("降伏荷重から算出した許容アンカー力"), 0.8);
    EXPECT_EQ(dialog.Number("Fs ="), 2.5);
    sheet.Click(4, 1);
    // Without τb: Ta2 = Tag = 433.54, and Ta1 = min(0.65·458, 0.80·390) = 297.7.
    EXPECT_TRUE(sheet.IsLocked(8, 1) && sheet.IsLocked(10, 1));
    EXPECT_EQ(sheet.Text(kTaCol, 1), "297.70");

    ExpectDialog("許容アンカー力詳細", [](Window& details) {
        SheetDriver table(details, "規格名");
        EXPECT_THAT(table.Headings(), testing::Contains(testing::HasSubstr("0.65・Tus")));
        EXPECT_EQ(table.Text(6, 1), "297.70");
        EXPECT_EQ(table.Text(8, 1), "-");
        EXPECT_EQ(table.Text(9, 1), "433.54");
        EXPECT_EQ(table.Text(11, 1), "297.70");
        details.Click("データをクリップボードにコピー");
        EXPECT_THAT(GetClipboardText(), testing::HasSubstr("\t-\t433.540\t433.540\t297.700\n"));
        details.Click("閉じる");
    });
    dialog.Click("結果詳細");
    dialog.Click("OK");
    for (int mode : {19, 20, 21}) {
        const CAnchorData& data = Driver(host, mode).data;
        EXPECT_EQ(data.model.tendonSettings.rank, 2) << mode;
        EXPECT_NEAR(data.areas.AllAnchors()[0]->GetTa(), 297.7, 1e-9) << mode;
    }
}

CString FirstLine(const CString& text) {
    return text.substr(0, text.find('\n') + 1);
}

TEST(AncOptionTendon, TheCopiedHeadingsFollowTheUnitsAndTheFactors) {
    for (const bool si : {true, false}) {
        CUnitFilter::EnableSIUnit(si);
        const ScopeExit restore([] { CUnitFilter::EnableSIUnit(true); });
        const CString unit = si ? "(kN)" : "(tf)";
        Journey host;
        Window panel = OpenPanel(host);
        panel.Click("テンドン・アンカー体");
        Window dialog = FindWindow("テンドン・アンカー体");
        dialog.Click("データをクリップボードにコピー");
        EXPECT_EQ(FirstLine(GetClipboardText()),
                  "No. \t 使用 \t 規格名 \t Tys考慮 \t τb考慮 \t 許容係数λ \t テンドン極限引張Tus" + unit +
                      " \t テンドン降伏引張Tys" + unit +
                      " \t 見かけの周長U(mm) \t 削孔径dA(mm) \t 許容付着(テンドン)τb(N/mm2) \t "
                      "周面摩擦(アンカー体)τ(N/mm2) \t 許容アンカー力Ta" +
                      unit + " \n");
        dialog.Type("降伏荷重から算出した許容アンカー力", "");
        ExpectDialog("許容アンカー力詳細", [&](Window& details) {
            details.Click("データをクリップボードにコピー");
            EXPECT_EQ(FirstLine(GetClipboardText()), "No. \t 使用 \t 規格名 \t 0.60・Tus" + unit + " \tx・Tys" + unit +
                                                         " \t 許容係数λ \t Ta1" + unit + " \t La(m) \t Tab" + unit +
                                                         " \t Tag" + unit + " \t Ta2" + unit + " \t 許容アンカー力Ta" +
                                                         unit + " \n");
            details.Click("閉じる");
        });
        dialog.Click("結果詳細");
        dialog.Click("ｷｬﾝｾﾙ");
    }
}

// The mend: each check is judged by its own force modes, and a changed allowable-force flag counts too.
TEST(AncOptionTendon, OnlyChecksThatUseTheAllowableForceLoseTheirResults) {
    Journey host;
    Window panel = OpenPanel(host);
    for (int mode : {19, 20, 21}) {
        ASSERT_TRUE(Driver(host, mode).construction.stages.empty() || mode == 21);
    }
    ASSERT_TRUE(Driver(host, 19).CalcFsFix() && Driver(host, 20).CalcFsFix());
    for (CAnchor& anchor : Driver(host, 20).data.areas.GetAt(0)->anchors) {
        anchor.forceMode = 1;
    }
    panel.Click("テンドン・アンカー体");
    Window dialog = FindWindow("テンドン・アンカー体");
    SheetDriver sheet(dialog, "規格名");
    sheet.Type(11, 1, "0.7");
    dialog.Click("OK");
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_FALSE(Driver(host, 20).IsResultExistSomewhere());

    ASSERT_TRUE(Driver(host, 19).CalcFsFix());
    panel.Click("テンドン・アンカー体");
    dialog = FindWindow("テンドン・アンカー体");
    dialog.Click("許容アンカー力を設定する");
    EXPECT_FALSE(dialog.IsEnabled("規格代入"));
    dialog.Click("OK");
    EXPECT_FALSE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_EQ(Driver(host, 21).data.designLoad, 0);
}

TEST(AncOptionTendon, BatchInputAndCancel) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("テンドン・アンカー体");
    Window dialog = FindWindow("テンドン・アンカー体");
    ExpectDialog("一括入力", [](Window& batch) {
        SheetDriver row(batch, "規格名");
        row.Type(1, 1, " F40TA ");
        row.Click(3, 1);
        EXPECT_TRUE(row.IsLocked(7, 1) && row.IsLocked(9, 1));
        row.Type(5, 1, "458");
        row.Type(10, 1, "0.6");
        batch.Click("一括入力");
    });
    dialog.Click("一括入力");
    SheetDriver sheet(dialog, "規格名");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(sheet.Text(2, row), "F40TA");
        EXPECT_EQ(sheet.Text(6, row), "458.0");
        EXPECT_TRUE(sheet.IsLocked(8, row));
    }
    dialog.Click("ｷｬﾝｾﾙ");
    EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors()[0]->tendonSettings.tendon.standardName, "");
}

/// The tendon step, opened from the panel.
Window OpenTendonStep(Journey& host) {
    OpenPanel(host).Click("テンドン・アンカー体");
    return FindWindow("テンドン・アンカー体");
}

// The program's answer goes to the selected rows; its progress label is gone once the answer is in.
TEST(AncOptionTendon, TakesAStandardFromTheAnchorDesignProgram) {
    Journey host;
    Window dialog = OpenTendonStep(host);
    SheetDriver sheet(dialog, "規格名");
    sheet.Click(2, 2);
    const StandIn standIn(
        {"SAY READY", "EXPECT TENDON_KIKAKU", "SAY VSL, PC鋼より線, E-5, 40.23456, 115, 458.0", "SAY SERVERCLOSE"});
    dialog.Click("Talvexから代入");
    EXPECT_EQ(sheet.Text(2, 2), "E-5");
    EXPECT_EQ(sheet.Text(2, 1), "");
    // The answer has no Tys: its tick goes off and the cell is locked, empty.
    EXPECT_EQ(sheet.Text(7, 2), "");
    EXPECT_TRUE(sheet.IsLocked(7, 2));
    EXPECT_FALSE(sheet.IsLocked(8, 2));
    EXPECT_FALSE(dialog.Shows("準備中"));
    // The program's numbers pass through cells of four decimals, though U shows one.
    const CAnchor& taken = *Driver(host, 19).data.areas.AllAnchors()[1];
    EXPECT_EQ(sheet.Text(8, 2), "40.2");
    EXPECT_EQ(taken.tendonSettings.tendon.u, 40.2346);
    EXPECT_EQ(taken.tendonSettings.tendon.dA, 115.0);
    EXPECT_EQ(taken.tendonSettings.tendon.tus, 458.0);
    EXPECT_TRUE(taken.tendonSettings.tysOff);
    // A batch of τ alone reads back only what it typed: U keeps its four decimals.
    ExpectDialog("一括入力", [](Window& batch) {
        SheetDriver(batch, "規格名").Type(10, 1, "0.6");
        batch.Click("一括入力");
    });
    dialog.Click("一括入力");
    EXPECT_EQ(sheet.Text(11, 2), "0.60");
    EXPECT_EQ(taken.tendonSettings.tau, 0.6);
    EXPECT_EQ(taken.tendonSettings.tendon.u, 40.2346);
    EXPECT_EQ(taken.tendonSettings.tendon.standardName, "E-5");
    dialog.Click("ｷｬﾝｾﾙ");
}

// A program that never answers is waited for until a click on the progress stops the wait; an answer that is no
// standard changes no row.
TEST(AncOptionTendon, TheWaitForTheProgramCanBeStoppedAndABadAnswerChangesNothing) {
    Journey host;
    Window dialog = OpenTendonStep(host);
    SheetDriver sheet(dialog, "規格名");
    sheet.Click(2, 2);
    {
        const StandIn silent({"SAY READY", "EXPECT TENDON_KIKAKU", "HANG"});
        WhileOpen("テンドン・アンカー体", [](Window& w) {
            if (std::ranges::count(w.Texts(), "Talvex") > 0) {
                w.Click("Talvex");
            }
        });
        dialog.Click("Talvexから代入");
        EXPECT_EQ(silent.Heard(), (std::vector<std::string>{"ARG /DDE", "TENDON_KIKAKU", "APPLI_END"}));
    }
    const StandIn wrong({"SAY READY", "EXPECT TENDON_KIKAKU", "SAY -40,-115,-458,-390", "SAY SERVERCLOSE"});
    ExpectMessage("何も変更していません");
    dialog.Click("Talvexから代入");
    EXPECT_EQ(sheet.Text(2, 2), "");
    EXPECT_EQ(sheet.Text(6, 2), "");
    EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors()[1]->tendonSettings.tendon.tus, kNotSet);
    dialog.Click("ｷｬﾝｾﾙ");
}

}  // namespace
}  // namespace test
