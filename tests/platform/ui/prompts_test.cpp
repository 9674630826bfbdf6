/*
 * Exercises message boxes, menus and choosers against a scripted user: the answer is queued first,
 * then the prompt is raised and consumes it. A prompt without a script, or a script without its
 * prompt, is a test failure.
 */
#include "platform/ui/prompts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "support/driver.h"

namespace {

TEST(MessageBox, GivesTheChosenAnswer) {
    for (const DialogResult answer : {IDYES, IDNO, IDCANCEL}) {
        test::ExpectMessage("保存しますか", answer);
        EXPECT_EQ(ui::MessageBox("地下水位値は編集されています。\n保存しますか？",
                                 {ui::Buttons::YesNoCancel, ui::MessageIcon::Question, "確認"}),
                  answer);
    }
    EXPECT_EQ(test::Messages().back().caption, "確認");
}

TEST(PopupMenu, RunsOnlyTheChosenAction) {
    std::string done;
    test::ExpectMenu("貼り付け");
    // The script names a part of the label, without the mnemonic. The entry between the two
    // commands has neither label nor action.
    ui::TrackPopupMenu({{"コピー(&C)", [&] { done += "copy"; }}, {}, {"貼り付け(&P)", [&] { done += "paste"; }}});
    EXPECT_EQ(done, "paste");
}

TEST(FolderChooser, DropsTheSeparatorAtTheEnd) {
    test::ExpectFileDialog("/data/site/");
    EXPECT_EQ(ui::ChooseFolder("フォルダ"), "/data/site");
}

// Every other test relies on these failures.
TEST(Driver, FailsOnWhatWasNotScripted) {
    ui::CDialog dialog(nullptr, "設定");
    EXPECT_NONFATAL_FAILURE(ui::MessageBox("突然"), "unexpected message came up: 突然");
    EXPECT_NONFATAL_FAILURE(dialog.DoModal(), "unexpected dialog");
    EXPECT_NONFATAL_FAILURE(ui::ChooseFileToSave({}), "unexpected file dialog");

    test::ExpectMessage("来ない");
    EXPECT_NONFATAL_FAILURE(test::VerifyExpectations(), "did not come up");
    // The box offers its default buttons, so the scripted Yes cannot be pressed.
    test::ExpectMessage("OKだけ", IDYES);
    EXPECT_NONFATAL_FAILURE(ui::MessageBox("OKだけ"), "はい");
    // This script returns without closing the dialog, which is reported instead of leaving DoModal
    // waiting.
    test::ExpectDialog("設定", [](test::Window&) {});
    EXPECT_NONFATAL_FAILURE(dialog.DoModal(), "still open");
}

}  // namespace
