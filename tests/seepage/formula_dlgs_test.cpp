/*
 * Drives the two modal formula dialogs, for a single slip calculation and for repeated arcs, with
 * scripted user actions, and checks what reaches the bound case or key. Each test gives a model
 * object to the dialog with SetData, queues a script with ExpectDialog and then calls DoModal,
 * which blocks until the script closes the window. Inside a script, ExpectMessage has to stand
 * before the click that raises the message.
 */
#include "seepage/calculation/formula_dlgs.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace test {
namespace {

constexpr const char* kSingle = "計算式の選択 (指定すべり計算)";
constexpr const char* kRepeated = "計算式の選択 (繰り返し円弧計算)";
constexpr const char* kClear = "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

CCase SeepageCase() {
    CCase analysisCase;
    analysisCase.SetSikiSelect(Formula::FelleniusRevise);
    analysisCase.plannedFs = {1.2, 1.2};
    analysisCase.kh = 0.15;
    return analysisCase;
}

TEST(ZepCalcFormulaDlg, APlannedFsOfZeroOrTenIsRefusedWithTheRangeOfASafetyFactor) {
    CCase analysisCase = SeepageCase();
    CZepCalcFormulaDlg dialog;
    dialog.SetData(analysisCase);
    ExpectDialog(kSingle, [](Window& window) {
        // 10 lies just above the range, 0 just below it, and an empty field is refused with the
        // same message. Each refusal leaves the dialog open, so the loop can type into the same
        // window again.
        for (const char* refused : {"10", "0", ""}) {
            window.Type("計画安全率 p,Fs =", refused);
            ExpectMessage("p.Fs の範囲は 0.001～9.999 までです。");
            window.Click("OK");
        }
        window.Type("計画安全率 p,Fs =", "9.999");
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The single field fills both members of the pair, and the upper limit 9.999 itself is
    // accepted.
    EXPECT_EQ(analysisCase.plannedFs, (ConditionPair{9.999, 9.999}));
    EXPECT_TRUE(dialog.IsChanged());
}

TEST(ZepCalcFormulaDlg, WithoutAChangeOkKeepsTheResultsAndAnUnofferedFormulaBecomesFellenius) {
    CCase analysisCase = SeepageCase();
    // With rain alone, a Kh that is not set is no obstacle to OK; the field is just empty and
    // disabled.
    analysisCase.kh = kNotSet;
    CZepCalcFormulaDlg dialog;
    dialog.SetData(analysisCase);
    dialog.SetConfirmation(true, kClear);
    ExpectDialog(kSingle, [](Window& window) {
        EXPECT_TRUE(window.IsChecked("修正Fellenius法"));
        EXPECT_TRUE(window.IsChecked("降雨時"));
        EXPECT_FALSE(window.IsEnabled("Kh ="));
        EXPECT_EQ(window.Text("Kh ="), "") << "a Kh that is not set";
        // Confirmation is switched on, yet no message is queued here: the question comes only when
        // something differs.
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.IsChanged());

    // The dialog works on the case itself, so this change shows at the next DoModal without a
    // second SetData. Bishop is not among the choices, and its replacement by Fellenius already
    // counts as a change, so the first OK asks before the user has touched anything.
    analysisCase.SetSikiSelect(Formula::Bishop);
    ExpectDialog(kSingle, [](Window& window) {
        EXPECT_TRUE(window.IsChecked("Fellenius法"));
        ExpectMessage(kClear, IDCANCEL);
        window.Click("OK");
        EXPECT_TRUE(window.IsOpen()) << "the user kept the results";
        window.Click("降雨地震時");
        EXPECT_TRUE(window.IsEnabled("Kh ="));
        window.Type("Kh =", "0.2");
        ExpectMessage(kClear, IDOK);
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(analysisCase.GetSikiSelect(), Formula::Fellenius);
    EXPECT_EQ(analysisCase.GetQuake(), QuakeMode::NormalAndSeismic);
    EXPECT_DOUBLE_EQ(analysisCase.kh, 0.2);
}

TEST(ZepCalcFormulaDlg, AKhOutsideItsRangeIsRefusedEvenForRainAlone) {
    CCase analysisCase = SeepageCase();
    CZepCalcFormulaDlg dialog;
    dialog.SetData(analysisCase);
    ExpectDialog(kSingle, [](Window& window) {
        window.Click("降雨地震時");
        // Kh can be typed only while the earthquake condition is chosen. The script therefore
        // switches there and back, and the hidden 10 is still checked at OK.
        window.Type("Kh =", "10");
        window.Click("降雨時");
        ExpectMessage("Kh の範囲は 0.000～9.9999 までです。");
        window.Click("OK");
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(analysisCase.kh, 0.15);
}

CRepeateKey SeepageKey() {
    CRepeateKey key;
    key.formula = Formula::FelleniusNorin;
    key.plannedFs = {1.2, 1.2};
    key.kh = 0.15;
    return key;
}

// Unlike the single dialog, which returns IDOK for an unchanged OK, this one returns IDCANCEL. A
// Kh of 0.3 typed and then made idle by choosing rain alone is not stored either.
TEST(ZepRepCalcFormulaDlg, OkWithoutAChangeOrWithOnlyAKhThatDoesNotActEndsAsCancel) {
    CRepeateKey key = SeepageKey();
    CZepRepCalcFormulaDlg dialog;
    dialog.SetData(key);
    dialog.SetConfirmation(true, kClear);
    ExpectDialog(kRepeated, [](Window& window) { window.Click("OK"); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectDialog(kRepeated, [](Window& window) {
        window.Click("降雨地震時");
        window.Type("Kh =", "0.3");
        window.Click("降雨時");
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(key.kh, 0.15);
}

TEST(ZepRepCalcFormulaDlg, AChangeIsConfirmedAndAPlannedFsIsHeldWithinItsRange) {
    CRepeateKey key = SeepageKey();
    CZepRepCalcFormulaDlg dialog;
    dialog.SetData(key);
    dialog.SetConfirmation(true, kClear);
    ExpectDialog(kRepeated, [](Window& window) {
        EXPECT_TRUE(window.IsChecked("Fellenius法 (土地改良基準)"));
        window.Click("修正Fellenius法 (道路土工)");
        window.Click("p .Fs = ΣS / (ΣT - Pr)");
        // No message is raised for 12 here; the value is cut to 9.9999, where the single dialog
        // refuses.
        window.Type("計画安全率 p,Fs =", "12");
        window.Click("降雨地震時");
        window.Type("Kh =", "");
        // The missing Kh is reported before any confirmation is asked, so this OK raises one
        // message only.
        ExpectMessage("水平震度係数 Kh が入力されていません。");
        window.Click("OK");
        window.Type("Kh =", "0.25");
        ExpectMessage(kClear, IDNO);
        window.Click("OK");
        ExpectMessage(kClear, IDYES);
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(key.formula, Formula::FelleniusReviseUB);
    EXPECT_EQ(key.prForm, PrForm::TakeFromDriving);
    EXPECT_EQ(key.GetQuake(), QuakeMode::NormalAndSeismic);
    EXPECT_DOUBLE_EQ(key.kh, 0.25);
    EXPECT_EQ(key.plannedFs, (ConditionPair{9.9999, 9.9999})) << "12 is held at the top of the range";
}

}  // namespace
}  // namespace test
