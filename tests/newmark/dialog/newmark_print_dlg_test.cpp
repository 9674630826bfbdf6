#include "newmark/dialog/newmark_print_dlg.h"

#include <gtest/gtest.h>

#include "newmark/stand_in_study.h"
#include "support/driver.h"

namespace {

// Without a search the dialog speaks of displacement and figures, and without a result the displacement list is off
// and counts for nothing, whatever its setting.
TEST(NewmarkPrintDialog, WithoutResultsTheDisplacementListIsOffAndNothingIsPrinted) {
    test::StandInStudy study(18);
    study.printSet.items[PrintNewmarkSet::DisplacementList] = true;
    study.printSet.items[PrintNewmarkSet::CircleList] = true;
    CNewmarkPrintDlg dialog(nullptr, study, {});
    test::ExpectDialog("印刷 (ニューマーク法の計算)", [](test::Window& print) {
        EXPECT_TRUE(print.IsChecked("変位量結果一覧表"));
        EXPECT_FALSE(print.IsEnabled("変位量結果一覧表"));
        EXPECT_FALSE(print.IsChecked("繰り返し円弧計算結果一覧"));
        EXPECT_FALSE(print.IsEnabled("繰り返し円弧計算結果一覧"));
        EXPECT_TRUE(print.Shows("出力図"));
        EXPECT_TRUE(print.Shows("詳細情報"));
        test::ExpectMessage("印刷項目がありません。");
        print.Click("印刷");
        print.Choose("出力図", "すべり変形前の図");
        EXPECT_TRUE(print.IsEnabled("スライス座標一覧"));
        print.Click("ｷｬﾝｾﾙ");
    });
    dialog.DoModal();
    // Cancel stores nothing.
    EXPECT_TRUE(study.printSet.items[PrintNewmarkSet::CircleList]);
}

}  // namespace
