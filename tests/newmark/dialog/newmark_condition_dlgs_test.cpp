/*
 * Drives two settings dialogs through scripts and checks what each hands back once its modal run
 * ends. Each script is registered with ExpectDialog before DoModal, and a message box is likewise
 * announced before the click that raises it. The formula dialog is read through its getters after
 * OK. The result condition dialog instead works on the key given to SetData, so the test inspects
 * that key after OK and after a cancel.
 */
#include "newmark/dialog/newmark_condition_dlgs.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace {

constexpr const char* kClearQuestion = "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

TEST(NewmarkFormulaDialog, WithoutWaterThePoreWaterIsFixedAndAChangeOverResultsIsAskedAbout) {
    CNewmarkFormulaDlg dialog;
    dialog.SetData(true, Formula::FelleniusReviseUB, false, true);
    test::ExpectDialog("計算式の選択", [](test::Window& window) {
        EXPECT_FALSE(window.IsEnabled("間隙水圧無視"));
        EXPECT_FALSE(window.IsEnabled("間隙水圧考慮"));
        EXPECT_TRUE(window.IsChecked("修正Fellenius法(道路土工)"));
        window.Click("修正Fellenius法");
        // No keeps the dialog, and the choice, open.
        test::ExpectMessage(kClearQuestion, IDNO);
        window.Click("OK");
        EXPECT_TRUE(window.IsOpen());
        // The second OK follows with no new choice, so the question must come up again and the
        // formula picked before the No must still stand.
        test::ExpectMessage(kClearQuestion, IDYES);
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFormula(), Formula::FelleniusRevise);
    // The pore water setting comes back true although both of its buttons were disabled
    // throughout.
    EXPECT_TRUE(dialog.GetPoreWater());
}

TEST(NewmarkFormulaDialog, WithoutResultsNothingIsAsked) {
    CNewmarkFormulaDlg dialog;
    dialog.SetData(false, Formula::FelleniusRevise, true, false);
    test::ExpectDialog("計算式の選択", [](test::Window& window) {
        window.Click("間隙水圧考慮");
        window.Click("修正Fellenius法(道路土工)");
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFormula(), Formula::FelleniusReviseUB);
    EXPECT_TRUE(dialog.GetPoreWater());
}

/// The bounds of the Ky, Fs and depth filters in the order of the dialog's fields.
struct Bounds {
    const char* title;
    bool kyOn, fsOn;
    // kNotSet stands for a bound left blank.
    double kyLower, kyUpper, fsLower, fsUpper;
    const char* refusal;  ///< the message that keeps the dialog open, or null
};

class NewmarkResultConditions : public testing::TestWithParam<Bounds> {};

TEST_P(NewmarkResultConditions, StoreOnlyWhatPassesInOrder) {
    const Bounds& b = GetParam();
    CRepeateKey key;
    key.filters.depth = {.enabled = false, .lower = 2.0};
    CNewmarkResultCondDlg dialog;
    dialog.SetData(key);
    test::ExpectDialog("計算結果表示条件の設定", [&](test::Window& window) {
        // The key starts with PerCentreChoice::All, so this click is a change that OK must store
        // and a cancel must drop.
        window.Click("最小降伏震度のみ表示");
        window.SetChecked("降伏震度", b.kyOn);
        window.SetChecked("安全率", b.fsOn);
        const double values[] = {b.kyLower, b.kyUpper, b.fsLower, b.fsUpper};
        for (int i = 0; i < 4; ++i) {
            window.Find<ui::NumberField>(i).SetValue(values[i]);
        }
        // An unchecked filter's fields are off, and its value is never checked.
        window.Find<ui::NumberField>(5).SetValue(100000.0);
        // 100000.0 is over the 99999.999 limit, so the accepted cases could not close with OK if
        // this field were checked.
        EXPECT_FALSE(window.Find<ui::NumberField>(5).IsWindowEnabled());
        if (b.refusal) {
            test::ExpectMessage(b.refusal);
            window.Click("OK");
            EXPECT_TRUE(window.IsOpen());
            // A refused OK leaves the modal loop running, so the script has to cancel for DoModal
            // to return.
            window.Click("ｷｬﾝｾﾙ");
        } else {
            window.Click("OK");
        }
    });
    const DialogResult result = dialog.DoModal();
    if (b.refusal) {
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(key.extras.perCentre, PerCentreChoice::All);
        EXPECT_FALSE(key.filters.ky.enabled);
        return;
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(key.extras.perCentre, PerCentreChoice::LeastKy);
    EXPECT_EQ(key.filters.ky.enabled, b.kyOn);
    // Bounds 0.3 and 0.1 must be stored with 0.1 as the lower. With 0.2 and a blank upper, the
    // blank is kept out of the minimum and 0.2 remains.
    EXPECT_EQ(key.filters.ky.lower, std::min(b.kyLower, isvalids(b.kyUpper) ? b.kyUpper : b.kyLower));
    EXPECT_EQ(key.filters.fs.enabled, b.fsOn);
}

// Each out-of-range bound is paired with a valid one, 0.1 or 2.0, so the refusal can only come
// from the bad value.
INSTANTIATE_TEST_SUITE_P(Cases, NewmarkResultConditions,
                         testing::Values(Bounds{"bounds the wrong way round are put in order", true, false, 0.3, 0.1,
                                                kNotSet, kNotSet, nullptr},
                                         Bounds{"one bound is enough", true, false, 0.2, kNotSet, kNotSet, kNotSet,
                                                nullptr},
                                         Bounds{"a filter that is on needs a bound", false, true, kNotSet, kNotSet,
                                                kNotSet, kNotSet, "値を入力してください。"},
                                         Bounds{"a bound above 99999.999 is refused", true, false, 0.1, 100000.0,
                                                kNotSet, kNotSet, "入力範囲は 0.0～99999.999 までです。"},
                                         Bounds{"a negative bound is refused", false, true, kNotSet, kNotSet, -0.5, 2.0,
                                                "入力範囲は 0.0～99999.999 までです。"}));

}  // namespace
