/*
 * Drives two geotextile dialogs, a catalog and a list of earlier entries, through their modal
 * loops. A window or message is announced with ExpectDialog or ExpectMessage before the step that
 * opens it, since DoModal holds the test until the dialog closes. The callbacks type into the
 * sheet and press the buttons; the return code, the chosen product and the file are checked
 * afterwards. The catalog asks before 代入 writes an edited file, whereas picking from the list
 * writes it directly.
 */
#include "geotextile/catalog/geotext_catalog_dlg.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "support/driver.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kCatalog = "ジオテキスタイルの登録";
constexpr const char* kList = "過去に登録したジオテキスタイルの一覧";
constexpr const char* kTmax = "最大\n引張強さ\nTmax\n(kN/m)";
constexpr const char* kTa = "常時\n(kN/m)";

TEST(GeotextCatalogDlg, TypingTmaxComputesTheRowAndAnEmptyRowAssignsNothing) {
    CGeotextCatalogDlg dialog;
    ExpectDialog(kCatalog, [](Window& window) {
        SheetDriver sheet(window, "規格名");
        // The built-in catalog: 60 / (1.67·1.1·1.1·1.0) = 29.7 and λ = 1.2 times that, 35.6.
        EXPECT_EQ(sheet.Text(kTa, 2), "29.7");
        EXPECT_EQ(sheet.Text("地震時\n(kN/m)", 2), "35.6");
        // Twice the strength gives twice the result by the same factors: 120 / 2.0207 = 59.4.
        sheet.Type(kTmax, 2, "120");
        EXPECT_EQ(sheet.Text(kTa, 2), "59.4");
        // Row 10 holds no product, so 代入 still ends with IDOK but leaves chosen empty.
        sheet.Click("規格名", 10);
        // The edit makes the catalog differ from the file, which the user declines to write.
        ExpectMessage("製品リストが更新されています。保存しますか？", IDNO);
        window.Click("代入");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.chosen.has_value());
    EXPECT_FALSE(std::filesystem::exists(dialog.path));
}

TEST(GeotextCatalogDlg, AFailedWriteIsReportedAndLeavesTheCatalogUnsaved) {
    TempFolder folder;
    const CString blocker = folder.Path("file");
    ReplaceFile(blocker, "x");
    CGeotextCatalogDlg dialog;
    // The parent of this path is a regular file, so nothing can be created below it and the write
    // fails whatever rights the user has.
    dialog.path = JoinPath(blocker, "_GeoCatalog.txt");
    ExpectDialog(kCatalog, [](Window& window) {
        SheetDriver sheet(window, "規格名");
        sheet.Type(kTmax, 1, "31");
        ExpectMessage("ジオテキスタイル規格を保存できませんでした。");
        window.Click("データ保存");
        // Still unsaved, so 代入 asks again; a second failure keeps the dialog open.
        sheet.Click("規格名", 1);
        ExpectMessage("製品リストが更新されています。保存しますか？", IDYES);
        ExpectMessage("ジオテキスタイル規格を保存できませんでした。");
        window.Click("代入");
        EXPECT_TRUE(window.IsOpen());
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(GeotextCatalogDlg, AnEmptiedProductKeepsItsPlaceAndDeletingTheLastShowsItsPredecessor) {
    CGeotextCatalogDlg dialog;
    ExpectDialog(kCatalog, [](Window& window) {
        ExpectDialog("ジオテキスタイル規格", [](Window& ask) {
            ask.Type("", "自作品");
            ask.Click("OK");
        });
        window.Click("追加");
        EXPECT_EQ(window.Text("製品名"), "自作品");
        SheetDriver sheet(window, "規格名");
        EXPECT_EQ(sheet.Text("規格名", 1), "");
        EXPECT_EQ(window.Number("耐震用の割増し係数 λ＝"), 1.0);
        // Another product and back: the new one is still there, empty.
        window.Choose("製品名", "サンプルグリッド PG");
        window.Choose("製品名", "自作品");
        EXPECT_EQ(sheet.Text("規格名", 1), "");
        ExpectMessage("製品 自作品 規格一式をリストから外します。よろしいですか？");
        window.Click("データ削除");
        // The new product stood last, so the one before it is shown.
        EXPECT_EQ(window.Text("製品名"), "サンプルシート WS");
        // This writes at once, and the cancel that follows does not take it back: the file read
        // below has the three remaining products.
        window.Click("データ保存");
        window.Click("ｷｬﾝｾﾙ");
    });
    dialog.DoModal();
    CGeotextElemArray saved;
    saved.LoadData(dialog.path);
    EXPECT_EQ(saved.GetKozaiKind().size(), 3U);
}

TEST(GeotextDicDlg, PickingWritesTheSheetButNeverOverAFileThatCouldNotBeRead) {
    CGeotextDicDlg dialog;
    ExpectDialog(kList, [](Window& window) {
        SheetDriver sheet(window, "製品名");
        // The blanks around the name are dropped on the way to the file, which gets 試験品.
        sheet.Type("製品名", 1, "  試験品 ");
        sheet.Type("TA\n(kN/m)", 1, "25.5");
        sheet.Click("規格名", 1);
        window.Click("材料選択");
    });
    ExpectMessage("ジオテキスタイル登録データがありません。");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(dialog.chosen.has_value());
    EXPECT_EQ(dialog.chosen->ta, 25.5);
    // Loaded from the disk again, to show that 材料選択 alone wrote the sheet.
    const CGeotextElemArray list = CGeotextElemArray::LoadList(dialog.path);
    ASSERT_EQ(list.GetRecords().size(), 1U);
    EXPECT_EQ(list.GetRecords()[0].productName, "試験品");

    // A folder where the file should be cannot be read, and is left as it is.
    TempFolder folder;
    CGeotextDicDlg blocked;
    blocked.path = folder.Path();
    ExpectDialog(kList, [](Window& window) { window.Click("材料選択"); });
    ExpectMessage("ジオテキスタイル登録データを読み込めません。");
    // The pick goes through although the list could not be read, and the folder stays in place.
    EXPECT_EQ(blocked.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
}

}  // namespace
TEST(GeotextDicDlg, DeletingTakesTheSelectedRowsAndWritesNothingYet) {
    TempFolder folder;
    CGeotextDicDlg dialog;
    dialog.path = folder.Path("_GeoDic.txt");
    ReplaceFile(dialog.path, "A\ta1\t1\t\t\t\t\t\t\t\r\nB\tb1\t2\t\t\t\t\t\t\t\r\nC\tc1\t3\t\t\t\t\t\t\t\r\n");
    const std::string before = ReadFileBytes(dialog.path);
    ExpectDialog(kList, [&](Window& window) {
        SheetDriver sheet(window, "製品名");
        // The range is given column first: columns 2 to 3 of rows 1 and 2. A and B go as whole
        // rows though the selection spans only part of them, and C moves up to row 1.
        sheet.Select({2, 1, 3, 2});
        window.Click("データ削除");
        EXPECT_EQ(sheet.Text("製品名", 1), "C");
        EXPECT_EQ(sheet.Text("製品名", 2), "");
        EXPECT_EQ(sheet.ActiveCell().row, 1);
        // Deleting changes just the sheet. The bytes are compared while the dialog is open and
        // again after the cancel, so a write at either moment would show.
        EXPECT_EQ(ReadFileBytes(dialog.path), before);
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(ReadFileBytes(dialog.path), before);
}

}  // namespace test
