/*
 * Drives the list dialog of registered standards the way a user would, then checks both the
 * standard handed back and the dictionary left on disk. Expected messages and dialog scripts are
 * queued first, because the scripts run inside the later call to ChooseAnchorStandard. The tests
 * work on the file at DefaultPath and count on nothing being there when they start. RegisterBoth
 * fills it through the real registration path, and Stored reads it back.
 */
#include "anchor/dictionary/anchor_dic_list_dlg.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kTitle = "過去に登録したアンカーの一覧";

// Values already have the precision of the file (dA whole, the others one decimal), so a standard
// read back compares equal to its constant.
const CAnchorElement kFirst{"SEEE", "F型", "F40TA", 40.2, 115, 458.0, 390.0};
const CAnchorElement kSecond{"VSL", "PC鋼より線", "E-5", kNotSet, 90, 200.5, kNotSet};

void RegisterBoth() {
    // The first registration finds no file, says so, and creates it.
    ExpectMessage("アンカー材登録データがありません。");
    ExpectMessage("アンカー規格を登録しました。");
    RegisterAnchorStandard(nullptr, kFirst);
    ExpectMessage("アンカー規格を登録しました。");
    RegisterAnchorStandard(nullptr, kSecond);
    // An invalid standard is passed over without a word.
    RegisterAnchorStandard(nullptr, CAnchorElement{});
}

// Reads through a fresh object, so the tests see what is on disk and not what the dialog holds.
// The state from Read is dropped; a failed read shows only in the list.
std::vector<CAnchorElement> Stored() {
    CAnchorDictionaryFile file(anchor_dictionary::DefaultPath());
    file.Read();
    return file.list;
}

TEST(AnchorDicList, ListsTheNewestFirstAndSavesEditsAndDeletions) {
    RegisterBoth();
    std::optional<CAnchorElement> chosen;
    ExpectDialog(kTitle, [](Window& window) {
        SheetDriver sheet(window, "鋼材名");
        // Two stored standards plus 20 empty rows for typing; with nothing read the sheet has just
        // the 20.
        EXPECT_EQ(sheet.RowCount(), 22);
        EXPECT_EQ(sheet.RowTexts(1), (std::vector<std::string>{"VSL", "PC鋼より線", "E-5", "", "90", "200.5", ""}));
        EXPECT_EQ(sheet.Text("テンドンの\n見かけの\n周長\nU(mm)", 2), "40.2");
        EXPECT_FALSE(window.IsEnabled("データ保存"));
        // A standard typed below an empty row moves up to follow the others when saved.
        sheet.Type("鋼材名", 5, "  New  ");
        sheet.Type("削孔径\n(アンカー\n体径)\ndA(mm)", 5, "12.6");
        EXPECT_TRUE(window.IsEnabled("データ保存"));
        sheet.Click("鋼材名", 1);
        window.Click("データ削除");
        // Deleting row 1 moves the rows below up, so kFirst takes its place.
        EXPECT_EQ(sheet.Text("鋼材名", 1), "SEEE");
        window.Click("データ保存");
        EXPECT_FALSE(window.IsEnabled("データ保存"));
        sheet.Click("規格名", 1);
        window.Click("OK");
    });
    chosen = ChooseAnchorStandard(nullptr);
    EXPECT_EQ(chosen, kFirst);
    // Saving trims the name and rounds dA to a whole number, 12.6 to 13; cells left empty become
    // empty texts or kNotSet.
    const CAnchorElement typed{"New", "", "", kNotSet, 13, kNotSet, kNotSet};
    EXPECT_EQ(Stored(), (std::vector{kFirst, typed}));

    // OK writes unsaved edits first; OK on an empty row gives an empty standard; Cancel writes nothing.
    ExpectDialog(kTitle, [](Window& window) {
        SheetDriver sheet(window, "鋼材名");
        // Row 2 now holds the standard typed above, moved up behind kFirst.
        sheet.Type("鋼材種別", 2, "B");
        sheet.Click("鋼材名", 7);
        window.Click("OK");
    });
    EXPECT_EQ(ChooseAnchorStandard(nullptr), CAnchorElement{});
    ExpectDialog(kTitle, [](Window& window) {
        SheetDriver(window, "鋼材名").Type("鋼材名", 1, "lost");
        window.Click("ｷｬﾝｾﾙ");
    });
    // Cancel gives nullopt, which callers can tell from the empty standard that OK gives on an
    // empty row.
    EXPECT_EQ(ChooseAnchorStandard(nullptr), std::nullopt);
    ASSERT_EQ(Stored().size(), 2U);
    EXPECT_EQ(Stored()[0], kFirst);
    EXPECT_EQ(Stored()[1].kind, "B");
}

TEST(AnchorDicList, AFailedSaveSaysWhyAndKeepsTheEdits) {
    RegisterBoth();
    const CString folder = GetFileDirectory(anchor_dictionary::DefaultPath());
    ExpectDialog(kTitle, [&](Window& window) {
        SheetDriver sheet(window, "鋼材名");
        sheet.Type("鋼材名", 3, "kept");
        // The dictionary's folder turns into a file: no temporary file can be written beside the dictionary.
        std::filesystem::remove_all(folder);
        ReplaceFile(folder, "x");
        // Both buttons try the write again, so each click needs its own queued message.
        for (const char* button : {"データ保存", "OK"}) {
            ExpectMessage("アンカー規格を保存できませんでした。");
            window.Click(button);
            EXPECT_TRUE(window.IsOpen());
            EXPECT_TRUE(window.IsEnabled("データ保存"));
            EXPECT_EQ(sheet.Text("鋼材名", 3), "kept");
        }
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(ChooseAnchorStandard(nullptr), std::nullopt);
    VerifyExpectations();
    EXPECT_EQ(ReadFileBytes(folder), "x");
}

TEST(AnchorDicList, ADictionaryThatCannotBeReadIsNeverOverwritten) {
    const CString path = anchor_dictionary::DefaultPath();
    MakeFolder(JoinPath(path, "kept"));
    ExpectMessage("アンカー材登録データを読み込めません。");
    ExpectDialog(kTitle, [](Window& window) {
        SheetDriver sheet(window, "鋼材名");
        EXPECT_EQ(sheet.RowCount(), 20);
        sheet.Type("鋼材名", 1, "x");
        ExpectMessage("上書きしません");
        window.Click("OK");
        // This click needs the window still open, so it also shows that the refused OK did not
        // close it.
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(ChooseAnchorStandard(nullptr), std::nullopt);
    ExpectMessage("アンカー材登録データを読み込めません。");
    ExpectMessage("アンカー規格登録に失敗しました。");
    RegisterAnchorStandard(nullptr, kFirst);
    EXPECT_TRUE(std::filesystem::is_directory(JoinPath(path, "kept")));
}

}  // namespace
}  // namespace test
