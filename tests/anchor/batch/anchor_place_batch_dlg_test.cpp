#include "anchor/batch/anchor_place_batch_dlg.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr COLORREF kNotInUse = RGB(160, 160, 160);
constexpr COLORREF kLocked = RGB(208, 208, 208);

// Columns of the one row, by their number.
constexpr int kLf = 2;
constexpr int kLa = 3;
constexpr int kL = 4;
constexpr int kAlphaHOn = 7;
constexpr int kAlphaH = 8;
constexpr int kPhi = 9;
constexpr int kTanPhi = 10;

TEST(PlaceBatch, TheAnchorLengthAndTheFrictionFollowWhatIsTypedAndOnlyTheRowIsWrittenBack) {
    CAnchor batchTemplate;
    batchTemplate.lengthFree = 4;
    batchTemplate.lengthBody = 3;
    batchTemplate.alphaH = 12.5;
    CAnchorPlaceBatchDlg dialog(nullptr);
    dialog.SetTemplate(&batchTemplate);
    ExpectDialog("一括入力", [](Window& window) {
        SheetDriver row(window, "自由長Lf(m)");
        EXPECT_EQ(row.Text(kL, 1), "7.00");
        EXPECT_TRUE(row.IsLocked(kL, 1));
        EXPECT_EQ(row.BackColor(kAlphaH, 1), kNotInUse);
        row.Type(kLf, 1, "5");
        row.Type(kLa, 1, "6");
        EXPECT_EQ(row.Text(kL, 1), "11.00");
        row.Type(kLa, 1, "");
        EXPECT_EQ(row.Text(kL, 1), "");
        row.Type(kLa, 1, "6");

        // tan 30° = 0.577350; atan 0.5 = 26.565051°.
        row.Type(kPhi, 1, "30");
        EXPECT_EQ(row.Text(kTanPhi, 1), "0.577350");
        row.Type(kTanPhi, 1, "0.5");
        EXPECT_EQ(row.Text(kPhi, 1), "26.5651");
        row.Type(kTanPhi, 1, "");
        EXPECT_EQ(row.Text(kPhi, 1), "");
        row.Type(kPhi, 1, "35");

        // The horizontal angle turns white while it is specified, and keeps what was typed.
        row.Click(kAlphaHOn, 1);
        EXPECT_EQ(row.BackColor(kAlphaH, 1), RGB(255, 255, 255));
        row.Click(kAlphaHOn, 1);
        EXPECT_EQ(row.BackColor(kAlphaH, 1), kNotInUse);
        EXPECT_EQ(row.Text(kAlphaH, 1), "12.50");
        window.Click("一括入力");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(batchTemplate.lengthFree, 5.0);
    EXPECT_EQ(batchTemplate.lengthBody, 6.0);
    EXPECT_EQ(batchTemplate.phi, 35.0);
    EXPECT_NEAR(batchTemplate.tanPhi, std::tan(35.0 / 180 * 3.1415926536), 5e-7);
    EXPECT_EQ(batchTemplate.alphaHOn, 0);
    EXPECT_FALSE(isvalids(batchTemplate.a));
    EXPECT_EQ(batchTemplate.use, 1);

    // Cancel leaves the template as it was.
    ExpectDialog("一括入力", [](Window& window) {
        SheetDriver(window, "自由長Lf(m)").Type(kLf, 1, "9");
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(batchTemplate.lengthFree, 5.0);
}

TEST(PlaceBatch, WithoutFrictionItsColumnsAreGreyLockedAndNotWrittenBack) {
    CAnchor batchTemplate;
    batchTemplate.phi = 30;
    CAnchorPlaceBatchDlg dialog(nullptr);
    dialog.SetTemplate(&batchTemplate);
    dialog.SetFrictionNotEntered(true);
    ExpectDialog("一括入力", [](Window& window) {
        const SheetDriver row(window, "自由長Lf(m)");
        for (const int column : {kPhi, kTanPhi}) {
            EXPECT_TRUE(row.IsLocked(column, 1));
            EXPECT_EQ(row.BackColor(column, 1), kLocked);
            EXPECT_EQ(row.Text(column, 1), "");
        }
        window.Click("一括入力");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(batchTemplate.phi, 30.0);
}

}  // namespace
}  // namespace test
