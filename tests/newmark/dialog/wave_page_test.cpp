/*
 * Drives the waveform page of the Newmark dialog with scripted user actions and checks what they
 * leave in the study: samples, times, maximum, factor, name and results. A test fills a study,
 * hands a script to the modal dialog, and reads the study inside the script or once the dialog has
 * closed. Message boxes and further dialogs are announced before the action that opens them, in
 * the order in which they appear. Two rules run through the tests: a change to a waveform empties
 * its own results and no others, and the sample times follow from the pitch.
 */
#include "newmark/dialog/wave_page.h"

#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "newmark/dialog/newmark_dialog.h"
#include "newmark/stand_in_study.h"
#include "platform/base/files.h"
#include "support/driver.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace {

using test::Key;

using Study = test::StandInStudy;

/// The Newmark dialog with the waveform page alone, run modally under a script.
void RunPage(Study& study, const test::Script& script) {
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage3Dlg>(study));
    CNewmarkDialog dialog(nullptr, study, std::move(pages));
    // The script has to be registered before DoModal, which holds the caller until the window
    // closes. So each script ends by clicking 閉じる, and a test may read the study as soon as
    // RunPage returns.
    test::ExpectDialog("ニューマーク法による地震時変形量解析", script);
    dialog.DoModal();
}

// The header text, line break included, finds both the grid of samples and the column in it; the
// correction grid on the same page is found by its own header.
const char* const kAcceleration = "加速度\n(gal)";

TEST(NewmarkWavePage, TheSineModelGivesAWaveformOf501Samples) {
    Study study;
    RunPage(study, [](test::Window& w) {
        w.SetChecked("オリジナル波形モデルを作成する");
        w.Type("周波数 Hz =", 1.0);
        w.Type("継続サイクル =", 10.0);
        w.Type("水平震度係数 Kh =", 0.2);
        w.Type("代入時時間ピッチ =", 0.02);
        // Cancelling the name does not cancel the waveform: it is still added, under the default
        // name NewData-1.
        test::ExpectDialog("波形データ名の入力", [](test::Window& name) { name.Click("ｷｬﾝｾﾙ"); });
        w.Click("代入する");
        EXPECT_EQ(w.Text("現在採用されているデータ"), "NewData-1");
        w.Click("閉じる");
    });
    ASSERT_EQ(study.GetWaves().GetSize(), 1);
    EXPECT_EQ(study.GetCurrentSurveyData()->samples.size(), 501U);  // 10 s at 0.02 s, both ends
    // The tick on the model box is kept in the study and outlives the page.
    EXPECT_TRUE(study.Model().enabled);
}

TEST(NewmarkWavePage, ACorrectedMaximumSetsTheFactorAndTurnsBlue) {
    Study study;
    // The peak is 400, so a corrected maximum of 200 gives a factor of 200 / 400 = 0.5.
    study.AddWave("w", {0.0, 400.0, -300.0});
    RunPage(study, [&](test::Window& w) {
        w.SetChecked("データの補正を行う");
        test::SheetDriver correction(w, "最大加速度\n補正後");
        correction.Type("最大加速度\n補正後", 1, "200");
        EXPECT_DOUBLE_EQ(study.GetCurrentSurveyData()->factor, 0.5);
        // The typed maximum is marked in blue, while the factor worked out from it stays black.
        EXPECT_EQ(correction.ForeColor("最大加速度\n補正後", 1), RGB(0, 0, 255));
        EXPECT_EQ(correction.ForeColor("補正係数", 1), kBlack);
        test::SheetDriver samples(w, kAcceleration);
        // Rows count from 1, so row 2 is the sample of 400, shown as 400 × 0.5. The recorded
        // sample itself is not what this column holds.
        EXPECT_DOUBLE_EQ(samples.Number("補正後\n(gal)", 2), 200.0);
        w.Click("閉じる");
    });
    // A new factor scales the input of the calculation, so the earlier results no longer belong to
    // it.
    EXPECT_TRUE(study.GetCurrentSurveyData()->results.empty());
}

TEST(NewmarkWavePage, EditingASampleClearsItsResultsAndTakesTheMaximumFromMagnitudes) {
    Study study;
    study.AddWave("keeps", {0.0, 50.0});
    // The waveform added last becomes the current one, so the page edits this one and "keeps" is
    // the control.
    CQuakeSurvey& edited = study.AddWave("edited", {0.0, -400.0, 300.0});
    (void)edited;
    RunPage(study, [&](test::Window& w) {
        test::SheetDriver samples(w, kAcceleration);
        samples.Type(kAcceleration, 2, "-100");
        // The samples are now 0, -100 and 300. The old peak of 400 is gone, so the maximum has to
        // be searched for again, not only raised.
        EXPECT_DOUBLE_EQ(study.GetCurrentSurveyData()->maximum, 300.0);
        EXPECT_TRUE(study.GetCurrentSurveyData()->results.empty());
        // A row typed below the samples extends them; its time follows from the pitch.
        samples.Type(kAcceleration, 5, "-500");
        // Row 5 is typed under three samples, so row 4 comes into being as well. The fifth time is
        // 4 × 0.01 s = 0.04 s.
        EXPECT_EQ(study.GetCurrentSurveyData()->samples.size(), 5U);
        EXPECT_DOUBLE_EQ(study.GetCurrentSurveyData()->samples[4].x, 0.04);
        EXPECT_DOUBLE_EQ(study.GetCurrentSurveyData()->maximum, 500.0);
        w.Click("閉じる");
    });
    // AddWave gives a result step for each sample, so two steps here mean that the other waveform
    // was left alone.
    EXPECT_EQ(study.GetWaves().GetAt(0)->results.size(), 2U);
}

TEST(NewmarkWavePage, PastingThousandsOfSamplesRetimesThemAndClearsTheResults) {
    Study study;
    study.AddWave("w", {0.0, 10.0});
    std::string rows;
    for (int i = 0; i < 3000; ++i) {
        // The values run through -3 to 3 again and again, so the largest magnitude is 3 and any
        // row can be worked out from its index.
        rows += Format("%d\n", i % 7 - 3);
    }
    RunPage(study, [&](test::Window& w) {
        // Pasting starts at row 1 and writes over the two samples already there, which is why 3000
        // remain and not 3002.
        test::SheetDriver(w, kAcceleration).Paste(kAcceleration, 1, rows);
        w.Click("閉じる");
    });
    const CQuakeSurvey& wave = *study.GetCurrentSurveyData();
    ASSERT_EQ(wave.samples.size(), 3000U);
    EXPECT_DOUBLE_EQ(wave.samples[2999].x, 29.99);  // 2999 × 0.01 s
    // 2999 % 7 is 3, so the last sample is 0.
    EXPECT_DOUBLE_EQ(wave.samples[2999].y, 2999 % 7 - 3);
    EXPECT_DOUBLE_EQ(wave.maximum, 3.0);  // the magnitude of -3
    EXPECT_TRUE(wave.results.empty());
}

TEST(NewmarkWavePage, DeletingARowClearsTheResults) {
    Study study;
    study.AddWave("w", {0.0, 10.0, 20.0, 30.0});
    RunPage(study, [&](test::Window& w) {
        test::SheetDriver samples(w, kAcceleration);
        samples.SelectRow(2);
        samples.Press(Key::Delete);
        w.Click("閉じる");
    });
    const CQuakeSurvey& wave = *study.GetCurrentSurveyData();
    ASSERT_EQ(wave.samples.size(), 3U);
    // Row 2 held 10. The sample of 20 moves up into its place and takes the time of that place,
    // 0.01 s, in place of its former 0.02 s.
    EXPECT_DOUBLE_EQ(wave.samples[1].y, 20.0);
    EXPECT_DOUBLE_EQ(wave.samples[1].x, 0.01);
    EXPECT_TRUE(wave.results.empty());
}

// Whatever changes a waveform makes its results stale; those of the others stay.
TEST(NewmarkWavePage, EveryChangeOfAWaveformClearsItsResultsAlone) {
    struct Change {
        const char* name;
        // Carries out one change through the page's own controls; the loop below closes the dialog
        // after it.
        std::function<void(test::Window&)> make;
    };
    const std::vector<Change> changes{
        {"insert a row",
         [](test::Window& w) {
             test::SheetDriver samples(w, kAcceleration);
             samples.SelectRow(2);
             samples.Press(Key::Insert);
         }},
        {"cut a sample",
         [](test::Window& w) {
             test::SheetDriver samples(w, kAcceleration);
             samples.Click(kAcceleration, 3);
             samples.Cut();
         }},
        {"change the pitch",
         [](test::Window& w) {
             w.Type("時間ピッチ =", 0.02);
             // Moving the focus elsewhere ends the edit of the pitch, as a user does by going on
             // to the next control.
             w.Focus("現在採用されているデータ");
         }},
        {"switch the correction on", [](test::Window& w) { w.SetChecked("データの補正を行う"); }},
        {"regenerate",
         [](test::Window& w) {
             w.SetChecked("オリジナル波形モデルを作成する");
             w.Type("水平震度係数 Kh =", 0.1);
             // With a waveform already there, generating asks before it replaces the samples; only
             // the answer OK makes this case a change.
             test::ExpectMessage("現在、入力されているデータを置き換えますか？", IDOK);
             w.Click("代入する");
         }},
    };
    for (const Change& change : changes) {
        // Each change gets a fresh study, since results emptied by one change would hide the
        // failure of the next.
        Study study;
        study.AddWave("keeps", {0.0, 50.0});
        study.AddWave("changed", {0.0, 10.0, 20.0, 30.0});
        RunPage(study, [&](test::Window& w) {
            change.make(w);
            w.Click("閉じる");
        });
        EXPECT_TRUE(study.GetWaves().GetAt(1)->results.empty()) << change.name;
        EXPECT_EQ(study.GetWaves().GetAt(0)->results.size(), 2U) << change.name;
    }
}

// No factor turns a maximum of 0 into another, so the factor stays as it was.
TEST(NewmarkWavePage, ACorrectedMaximumOfAWaveformOfZerosKeepsTheFactor) {
    Study study;
    // The factor starts at 0.8, so a reset to 1 or a division of 200 by 0 would both show.
    study.AddWave("zeros", {0.0, 0.0, 0.0}).factor = 0.8;
    RunPage(study, [&](test::Window& w) {
        w.SetChecked("データの補正を行う");
        test::SheetDriver(w, "最大加速度\n補正後").Type("最大加速度\n補正後", 1, "200");
        w.Click("閉じる");
    });
    EXPECT_DOUBLE_EQ(study.GetCurrentSurveyData()->factor, 0.8);
}

TEST(NewmarkWavePage, AFailedSaveIsReported) {
    const test::TempFolder folder;
    Study study;
    study.AddWave("w", {0.0, 10.0});
    RunPage(study, [&](test::Window& w) {
        test::ExpectMessage("波形データを登録してもよろしいですか？", IDOK);
        // The folder in this path does not exist, so the file cannot be created. The confirming
        // question and the choice of file still come first.
        test::ExpectFileDialog(folder.Path("no folder/w.csv"));
        test::ExpectMessage("w.csv");
        w.Click("データ登録");
        w.Click("閉じる");
    });
}

TEST(NewmarkWavePage, AGeneratedWaveformNamedWithNothingTakesTheDefaultName) {
    Study study;
    RunPage(study, [](test::Window& w) {
        w.SetChecked("オリジナル波形モデルを作成する");
        w.Type("水平震度係数 Kh =", 0.2);
        test::ExpectDialog("波形データ名の入力", [](test::Window& name) {
            // OK on an empty name falls back to the default, just as cancelling does.
            name.Type("波形データ名", "");
            name.Click("OK");
        });
        w.Click("代入する");
        w.Click("閉じる");
    });
    ASSERT_EQ(study.GetWaves().GetSize(), 1);
    EXPECT_EQ(study.GetCurrentSurveyData()->name, "NewData-1");
}

TEST(NewmarkWavePage, WaveformsAreAddedRenamedChosenAndDeletedAfterAQuestion) {
    Study study;
    RunPage(study, [&](test::Window& w) {
        // With no waveform to rename, the button gives a message and opens no name dialog.
        test::ExpectMessage("データがありません。");
        w.Click("名称変更");
        test::ExpectDialog("波形データ名の入力", [](test::Window& name) {
            name.Type("波形データ名", "一");
            name.Click("OK");
        });
        w.Click("新規追加");
        test::ExpectDialog("波形データ名の入力", [](test::Window& name) {
            name.Type("波形データ名", "二");
            name.Click("OK");
        });
        w.Click("新規追加");
        EXPECT_EQ(w.Text("現在採用されているデータ"), "二");
        test::ExpectDialog("波形データ名の入力", [](test::Window& name) {
            // Renaming starts from the current name, so confirming at once would change nothing.
            EXPECT_EQ(name.Text("波形データ名"), "二");
            name.Type("波形データ名", "三");
            name.Click("OK");
        });
        w.Click("名称変更");
        // A click in the list of waveforms makes that one current, and the deletion below acts on
        // it.
        test::SheetDriver(w, "波形データ").Click(1, 1);
        EXPECT_EQ(w.Text("現在採用されているデータ"), "一");
        // The same question is answered twice: Cancel must leave the waveform in place, or the
        // second deletion would hit the other one.
        test::ExpectMessage("このデータを削除していいですか？", IDCANCEL);
        w.Click("削除");
        test::ExpectMessage("このデータを削除していいですか？", IDOK);
        w.Click("削除");
        EXPECT_EQ(w.Text("現在採用されているデータ"), "三");
        w.Click("閉じる");
    });
    ASSERT_EQ(study.GetWaves().GetSize(), 1);
    EXPECT_EQ(study.GetWaves().GetAt(0)->name, "三");
}

TEST(NewmarkWavePage, ABlankSampleKeepsTheUserOnThePage) {
    Study study;
    study.AddWave("w", {0.0, 10.0, 20.0});
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage3Dlg>(study));
    // The pointer is taken before the pages move into the dialog. The page object itself stays
    // where it is, but belongs to the dialog from then on.
    auto* waves = pages.back().get();
    CNewmarkDialog dialog(nullptr, study, std::move(pages));
    test::ExpectDialog("ニューマーク法による地震時変形量解析", [&](test::Window& w) {
        test::SheetDriver(w, kAcceleration).Type(kAcceleration, 2, "");
        // CanLeave itself raises the message, so it is expected first. The text names the first
        // blank row, 2, and the number of blanks, 1.
        test::ExpectMessage("(番号 : 2, エラー個数 : 1)");
        EXPECT_FALSE(waves->CanLeave());
        w.Click("閉じる");
    });
    dialog.DoModal();
}

TEST(NewmarkWavePage, ASavedWaveformLoadsBackAndADamagedFileAddsNone) {
    const test::TempFolder folder;
    Study study;
    CQuakeSurvey& wave = study.AddWave("El Centro", {0.0, 12.5, -8.25}, 0.02);
    wave.correction = true;
    wave.factor = 1.5;
    const CString path = folder.Path("wave.csv");
    {
        // The inner block closes the stream, so the file is complete on disk before the page reads
        // it.
        std::ofstream damaged(folder.Path("damaged.csv"));
        // The head of the file is well formed; only the acceleration "abc" is not a number.
        // Reading therefore fails after a name and a pitch have been found, and still no waveform
        // may be added.
        damaged << "波形名,x\n時間ピッチ,0.01\n時間(sec),加速度(gal)\n0,abc\n";
    }
    RunPage(study, [&](test::Window& w) {
        test::ExpectMessage("波形データを登録してもよろしいですか？", IDOK);
        test::ExpectFileDialog(path);
        w.Click("データ登録");
        test::ExpectFileDialog(path);
        // The name dialog is confirmed unchanged, so the name checked below is the one read from
        // the file.
        test::ExpectDialog("波形データ名の入力", [](test::Window& name) { name.Click("OK"); });
        w.Click("データ読込");
        test::ExpectFileDialog(folder.Path("damaged.csv"));
        test::ExpectMessage("damaged.csv");
        w.Click("データ読込");
        w.Click("閉じる");
    });
    // The saved waveform and its reloaded copy; the damaged file would have made three.
    ASSERT_EQ(study.GetWaves().GetSize(), 2);
    const CQuakeSurvey& loaded = *study.GetWaves().GetAt(1);
    EXPECT_EQ(loaded.name, "El Centro");
    EXPECT_DOUBLE_EQ(loaded.pitch, 0.02);
    EXPECT_TRUE(loaded.correction);
    EXPECT_DOUBLE_EQ(loaded.factor, 1.5);
    ASSERT_EQ(loaded.samples.size(), 3U);
    EXPECT_DOUBLE_EQ(loaded.samples[2].y, -8.25);
}

// Root writes into a read-only folder, so the write fails where a folder stands in place of the file.
TEST(NewmarkWavePage, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    const test::TempFolder folder;
    Study study;
    study.AddWave("El Centro", {0.0, 12.5, -8.25}, 0.02);
    const CString path = folder.Path("wave.csv");
    std::ofstream(path, std::ios::binary) << "old";
    MakeFolder(folder.Path("folder.csv"));
    RunPage(study, [&](test::Window& w) {
        // The first target is itself a folder; the second treats the file wave.csv as a folder.
        // Neither can be opened for writing, whatever rights the user has.
        for (const CString& target : {folder.Path("folder.csv"), path + "/under.csv"}) {
            test::ExpectMessage("波形データを登録してもよろしいですか？", IDOK);
            test::ExpectFileDialog(target);
            test::ExpectMessage(target + ": ファイルに書き込めません");
            w.Click("データ登録");
        }
        w.Click("閉じる");
    });
    // The second target runs through this very file, which must not be removed or emptied to make
    // room for a folder.
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(study.GetWaves().GetSize(), 1);
}

TEST(NewmarkWavePage, AnUnappliedModelChangeKeepsTheUserOnThePage) {
    Study study;
    study.AddWave("w", {0.0, 10.0});
    std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
    pages.push_back(std::make_unique<CNewmarkPage3Dlg>(study));
    auto* waves = pages.back().get();
    CNewmarkDialog dialog(nullptr, study, std::move(pages));
    test::ExpectDialog("ニューマーク法による地震時変形量解析", [&](test::Window& w) {
        w.SetChecked("オリジナル波形モデルを作成する");
        w.Type("周波数 Hz =", 2.0);
        // The frequency was typed but 代入する was not clicked, so the samples do not yet match the
        // model and the page refuses to be left.
        test::ExpectMessage("「代入する」ボタンをクリックして反映させる必要があります。");
        EXPECT_FALSE(waves->CanLeave());
        w.Click("閉じる");
    });
    dialog.DoModal();
}

}  // namespace
