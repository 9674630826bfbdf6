#include "common/dialogs/input_geology_dlg.h"

#include <gmock/gmock.h>

#include "platform/input/units/unit_filter.h"
#include "support/sections.h"
#include "support/sheet_driver.h"

namespace {

TEST(InputGeologyDlg, ShowsSoilsInTheUsersUnitsAndGivesTheChosenOneInKilonewtons) {
    const CGeologyArray geology = test::LoadExample("landslide").geology;
    CUnitFilter::EnableSIUnit(false);

    test::ExpectDialog("登録データ参照", [](test::Window& window) {
        test::SheetDriver sheet(window, "土質名");
        EXPECT_EQ(sheet.Text("粘着力 C(tf/m2)", 3), "3.059");
        EXPECT_THAT(sheet.RowTexts(2), testing::ElementsAre("砂質土", "1.937", "2.039", "30.0000", "0.510", ""));
        sheet.SelectRow(2);
        window.Click("OK");
    });
    CInputGeologyDlg dialog(nullptr);
    dialog.SetData(geology);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelected(), (CGeology{"砂質土", 19, 20, 30, 5}));

    test::ExpectDialog("登録データ参照",
                       [](test::Window& window) { test::SheetDriver(window, "土質名").DoubleClick(1, 3); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelected().soilName, "粘性土");
}

TEST(InputGeologyDlg, WithoutSoilsCanOnlyBeCancelled) {
    test::ExpectDialog("登録データ参照", [](test::Window& window) {
        EXPECT_FALSE(window.IsEnabled("OK"));
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(CInputGeologyDlg(nullptr).DoModal(), IDCANCEL);
}

}  // namespace
