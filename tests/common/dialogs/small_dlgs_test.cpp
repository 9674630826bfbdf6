#include <gmock/gmock.h>

#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/calc_formula_select_dlg.h"
#include "common/dialogs/norimen_range_select_dlg.h"
#include "common/dialogs/slip_face_choice_dlg.h"
#include "common/dialogs/wait_message_dlg.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

TEST(SlipFaceChoice, ChangesOnlyOnOk) {
    SlipFaceChoice choice = SlipFaceChoice::Lowest;
    for (const char* button : {"ｷｬﾝｾﾙ", "OK"}) {
        ExpectDialog("すべり面条件の設定", [&](Window& dialog) {
            EXPECT_TRUE(dialog.IsChecked("最下のすべり面を使用"));
            dialog.Click("最上のすべり面を使用");
            dialog.Click(button);
        });
        EditSlipFaceChoice(nullptr, choice);
    }
    EXPECT_EQ(choice, SlipFaceChoice::Uppermost);
}

TEST(NorimenRange, ProposesTheSecondRangeAndYieldsAChoiceAlsoOnEscape) {
    CNorimenRangeSelectDlg dialog(nullptr, 0, 3);
    ExpectDialog("のり面範囲の選択", [](Window& window) {
        EXPECT_TRUE(window.IsChecked("範囲 4"));
        window.Click("決定");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChosenRange(), 3);

    ExpectDialog("のり面範囲の選択", [](Window& window) {
        window.Click("範囲 1");
        window.Press(Key::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetChosenRange(), 0);
}

TEST(WaitMessage, StaysUpUntilItsCallerClosesIt) {
    CWaitMessageDlg wait(nullptr, "準備中", "計算の準備をしています。", "しばらくお待ちください。");
    wait.Show();
    Window window = FindWindow("準備中");
    window.Close();
    EXPECT_TRUE(window.IsShown() && window.Shows("計算の準備") && window.Shows("お待ちください"));
    wait.DestroyWindow();
    EXPECT_FALSE(IsWindowOpen("準備中"));
}

/// Runs the formula dialog as its callers do.
DialogResult SelectFormula(CRepeateKey& conditions, const Script& script) {
    CCalcFormulaSelectDlg dialog;
    dialog.SetData(conditions);
    ExpectDialog("計算式の選択", script);
    const DialogResult result = dialog.DoModal();
    if (result == IDOK) {
        dialog.GetData(conditions);
    }
    return result;
}

TEST(FormulaSelect, EachChoiceIsAChangeOnlyTheFirstTime) {
    CRepeateKey conditions;
    CRepeateKey expected;
    const auto choose = [&](const char* radio) {
        for (const DialogResult result : {IDOK, IDCANCEL}) {
            const auto script = [&](Window& dialog) {
                EXPECT_EQ(dialog.IsChecked(radio), result == IDCANCEL);
                dialog.Click(radio);
                dialog.Click("OK");
            };
            EXPECT_EQ(SelectFormula(conditions, script), result) << radio;
            EXPECT_EQ(conditions, expected) << radio;
        }
    };
    const std::pair<const char*, int> codes[] = {{"Fellenius法（土地改良基準）", 9},
                                                 {"修正Fellenius法", 2},
                                                 {"修正Fellenius法（道路土工）", 8},
                                                 {"Fellenius法", 0}};
    for (const auto& [radio, code] : codes) {
        expected.formula = static_cast<Formula>(code);
        choose(radio);
    }
    expected.prForm = PrForm::TakeFromDriving;
    choose("p .Fs = ΣS / (ΣT - Pr)");
    expected.poreWater = false;
    choose("間隙水圧無視");
}

TEST(FormulaSelect, AFormulaThatIsNotOfferedMustBeReplacedAndTheExplanationsOpen) {
    CRepeateKey conditions;
    conditions.formula = Formula::Bishop;
    SelectFormula(conditions, [](Window& dialog) {
        ExpectMessage("計算式が選択されていません。");
        dialog.Click("OK");
        ExpectDialog("必要抑止力の解説", [](Window& explanation) { explanation.Click("閉じる"); });
        dialog.Click("解説");
        ExpectDialog("宅地基準について", [](Window& explanation) { explanation.Click("閉じる"); });
        dialog.Click("宅地基準に\nついて");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

/// Lets `edit` work on the arc-limit dialog and presses OK.
DialogResult EditLimits(CRepeateKey& conditions, const std::function<void(Window&, SheetDriver&)>& edit) {
    CArcLimitRangeDlg dialog;
    dialog.SetData(conditions, false);
    ExpectDialog("円弧の制限範囲", [&](Window& window) {
        SheetDriver sheet(window, "考慮");
        edit(window, sheet);
        window.Click("OK");
    });
    return dialog.DoModal();
}

TEST(ArcLimits, BoundsUnlockWithTheirSwitchAndMustBeInOrder) {
    CRepeateKey conditions;
    const auto enter = [](Window& window, SheetDriver& sheet) {
        EXPECT_TRUE(sheet.IsLocked("開始", 1) && sheet.IsLocked("終了", 1));
        sheet.Click("考慮", 1);
        sheet.Type("開始", 1, "5");
        sheet.Type("終了", 1, "2");
        sheet.Click("考慮", 2);
        sheet.Type("開始", 2, "90");
        ExpectMessage("末端のX座標 (m) の開始が終了を超えています。\n開始には終了以下の値を入力してください。");
        window.Click("OK");
        EXPECT_EQ(sheet.ActiveCell(), (ui::CellPos{2, 1}));
        sheet.Type("開始", 1, "2");
        sheet.Type("終了", 1, "5");
    };
    EXPECT_EQ(EditLimits(conditions, enter), IDOK);
    EXPECT_EQ(conditions.limits[0], (ArcLimit{true, 2.0, 5.0}));
    EXPECT_EQ(conditions.limits[1], (ArcLimit{true, 90.0, kNotSet}));

    const auto clear = [](Window&, SheetDriver& sheet) {
        EXPECT_EQ(sheet.Text("開始", 1), "2.0000");
        sheet.Select({1, 1, 3, 1});
        sheet.Press(ui::Key::Delete);
        EXPECT_TRUE(sheet.IsLocked("開始", 1));
        EXPECT_FALSE(sheet.IsLocked("開始", 2));
    };
    EXPECT_EQ(EditLimits(conditions, clear), IDOK);
    EXPECT_EQ(conditions.limits[0], ArcLimit{});
}

TEST(ArcLimits, OkCountsAsCancelUnlessSomethingThatAppliesHasChanged) {
    CRepeateKey conditions;
    conditions.limits[1] = {true, 1.0 / 3.0, 2.0};
    const CRepeateKey before = conditions;
    const auto editWhatIsSwitchedOff = [](Window& window, SheetDriver& sheet) {
        sheet.Click("考慮", 1);
        sheet.Type("開始", 1, "5");
        sheet.Click("考慮", 1);
        window.Press(Key::Escape);
    };
    EXPECT_EQ(EditLimits(conditions, editWhatIsSwitchedOff), IDCANCEL);
    EXPECT_EQ(conditions, before);
    EXPECT_EQ(EditLimits(conditions, [](Window& window, SheetDriver&) { window.Click("計算対象から除外"); }), IDOK);
    // The bounds go in as the sheet shows them.
    EXPECT_EQ(conditions.limits[1], (ArcLimit{true, 0.3333, 2.0}));
}

}  // namespace
}  // namespace test
