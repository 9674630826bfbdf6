/*
 * Works the real main window from outside, by menu entries, key presses, wheel and mouse events,
 * and reads the effect back from the case list, the title, the status bar and the document. The
 * fixture has opened the landslide example before a test body runs; some tests then open another
 * file in its place. An expected message or file dialog is announced before the step that raises
 * it, in the order in which they come up, because the step returns only once they have been
 * answered.
 */
#include <QApplication>
#include <QComboBox>
#include <QStatusBar>
#include <QTest>
#include <chrono>

#include <gmock/gmock.h>
#include <unistd.h>

#include "host_window.h"
#include "platform/base/files.h"
#include "platform/ui/control.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace {

TEST_F(HostWindow, ShowsTheCasesCalculatedInEitherUnit) {
    test::SavePicture(window, "main");
    EXPECT_EQ(CaseText(0, "ケース名"), "現況");
    EXPECT_EQ(CaseText(0, "常時 Fs"), "1.020");
    EXPECT_EQ(CaseText(1, "地震時 Fs"), "");
    EXPECT_NEAR(*ParseDouble(CaseText(0, "常時 Pr (kN/m)")), 997.5, 5);

    // The heading changes with the unit, and CaseText throws when no column is headed (tf/m).
    // 997.5 kN/m is 997.5 / 9.80665 = 101.7 tf/m, and the tolerance of 5 kN/m shrinks to about 0.5
    // in the same way.
    Command("重力単位系");
    EXPECT_NEAR(*ParseDouble(CaseText(0, "常時 Pr (tf/m)")), 997.5 / 9.80665, 0.5);
}

TEST_F(HostWindow, AnotherSlipSurfaceIsTakenOnConfirmationAndLeavesTheCaseWithoutResultUntilItIsCalculated) {
    // The third case is the revised Fellenius method on the circle; on the straight surface it must differ.
    Cases().setCurrentItem(Cases().topLevelItem(2));
    auto& surfaces = *window.findChild<QComboBox*>();
    EXPECT_EQ(surfaces.currentText(), "深い円弧");

    // Opening the list and closing it on the same entry changes nothing.
    surfaces.showPopup();
    test::Settle();
    surfaces.hidePopup();
    EXPECT_THAT(test::Messages(), testing::IsEmpty());

    test::ExpectMessage("ケース「深い円弧」のすべり面を「主すべり面」に変更します。", IDCANCEL);
    // Up leads from 深い円弧 to 主すべり面. After Cancel the box has to show the old entry again, or the
    // second Up below would start from another place.
    QTest::keyClick(&surfaces, Qt::Key_Up);
    EXPECT_EQ(surfaces.currentText(), "深い円弧");
    EXPECT_EQ(CaseText(2, "常時 Fs"), "0.986");
    EXPECT_FALSE(window.isWindowModified());

    test::ExpectMessage("計算結果は消去されます。よろしいですか？");
    QTest::keyClick(&surfaces, Qt::Key_Up);
    EXPECT_EQ(surfaces.currentText(), "主すべり面");
    EXPECT_EQ(CaseText(2, "常時 Fs"), "");
    Command("ケースを計算");
    // The optionals are compared as they are: an empty one orders below every number, so the third
    // case fails here if it still has no result.
    EXPECT_GT(ParseDouble(CaseText(2, "常時 Fs")), ParseDouble(CaseText(0, "常時 Fs")));

    // The case has its result again, so the way back asks too. Case and slip surface share a name
    // here, which is why the question has 深い円弧 twice.
    test::ExpectMessage("ケース「深い円弧」のすべり面を「深い円弧」に変更します。");
    QTest::keyClick(&surfaces, Qt::Key_Down);
    Command("ケースを計算");
    EXPECT_EQ(CaseText(2, "常時 Fs"), "0.986");
}

TEST_F(HostWindow, TheMenuLeadsToTheChecksDuringConstruction) {
    window.Open(test::ExamplePath("staged_works.json"));
    // The check's name serves twice, as the menu entry to choose and as the title of the dialog
    // that it opens.
    for (const auto& [row, check] : {std::pair{1, "切土施工中の安定度照査"}, std::pair{2, "盛土施工中の安定度照査"}}) {
        Cases().setCurrentItem(Cases().topLevelItem(row));
        test::ExpectPicker();
        test::ExpectDialog(check, [&](test::Window& dialog) {
            // Announced inside the outer dialog's steps, because the click on the next line is
            // what opens this choice.
            test::ExpectDialog("前地形ケースの選択", [](test::Window& choice) { choice.Click("OK"); });
            dialog.Click("前のケース選択");
            dialog.Click("次へ >>");
            dialog.Click("土地形の座標を代入");
            dialog.Click("次へ >>");
            dialog.Type("施工時の計画安全率", 1.05);
            dialog.Click("計算開始");
            EXPECT_EQ(test::SheetDriver(dialog, "施工時安全率Fs").ColumnTexts(4).back(),
                      row == 1 ? "80.000" : "72.000");
            test::SavePicture(window, "stage");
            dialog.Click("ｷｬﾝｾﾙ");
        });
        Command(check);
    }
}

TEST_F(HostWindow, AsksBeforeWorkIsLostAndGoesOnOnlyAfterASuccessfulSave) {
    Command("ケースを計算");

    test::ExpectMessage("変更を保存しますか", IDCANCEL);
    EXPECT_FALSE(window.close());

    // The folder does not exist, so the save that was asked for fails. The window must then stay
    // open, or the calculated results would be lost.
    test::ExpectMessage("変更を保存しますか", IDYES);
    test::ExpectFileDialog(folder.Path("missing/a.qln"));
    test::ExpectMessage("ファイルに書き込めません");
    EXPECT_FALSE(window.close());

    test::ExpectMessage("変更を保存しますか", IDYES);
    // Two file dialogs follow each other: the first takes the name to save under, the second the
    // file to open. Both name a.qln, so the result read below has been through the file.
    test::ExpectFileDialog(folder.Path("a.qln"));
    test::ExpectFileDialog(folder.Path("a.qln"));
    Command("開く");
    EXPECT_EQ(window.windowTitle(), "a.qln[*] - Quillon");
    EXPECT_EQ(CaseText(0, "常時 Fs"), "1.020");
    // The document has just been read from its file and is unchanged, so no question is announced
    // here.
    EXPECT_TRUE(window.close());
}

// The document comes from a section file in JSON, and a save writes another format. A chosen name
// without the ending .qln gets it appended: a.json becomes a.json.qln, and a.json keeps its bytes.
TEST_F(HostWindow, NeverSavesOverASectionFile) {
    ReplaceFile(folder.Path("a.json"), "{}");
    test::ExpectFileDialog(folder.Path("a.json"));
    Command("名前を付けて保存");
    EXPECT_EQ(ReadFileBytes(folder.Path("a.json")), "{}");
    EXPECT_EQ(window.windowTitle(), "a.json.qln[*] - Quillon");

    // The .1 does not count as an ending to be replaced. The question about replacing must concern
    // b.1.qln, the name with the ending added, and not the name as chosen.
    ReplaceFile(folder.Path("b.1.qln"), "earlier work");
    test::ExpectFileDialog(folder.Path("b.1"));
    test::ExpectMessage("置き換えますか", IDNO);
    Command("名前を付けて保存");
    EXPECT_EQ(ReadFileBytes(folder.Path("b.1.qln")), "earlier work");
}

TEST_F(HostWindow, ADamagedFileIsNamedAndLeavesTheOpenDocument) {
    test::ExpectFileDialog(folder.Path("a.qln"));
    Command("上書き保存");
    // The first 500 bytes keep the start of a real document, so the reader gets going and meets
    // the end too early.
    ReplaceFile(folder.Path("cut.qln"), ReadFileBytes(folder.Path("a.qln")).substr(0, 500));

    // The same address afterwards shows that the failed opening has not put another document in
    // place of this one.
    const Document* open = window.GetDocument();
    test::ExpectFileDialog(folder.Path("cut.qln"));
    test::ExpectMessage("cut.qln: 文書が途中で終わっている");
    Command("開く");
    EXPECT_EQ(window.GetDocument(), open);
    EXPECT_EQ(window.windowTitle(), "a.qln[*] - Quillon");
}

TEST_F(HostWindow, AFileLargerThanAnySectionAndAWantOfMemoryLeaveTheOpenDocument) {
    ReplaceFile(folder.Path("huge.json"), "{}");
    // truncate lengthens the file to twice the limit without any data being written for the added
    // part, which reads as zeros.
    ASSERT_EQ(truncate(folder.Path("huge.json").c_str(), static_cast<off_t>(2 * kLargestFileBytes)), 0);
    const Document* open = window.GetDocument();
    test::ExpectFileDialog(folder.Path("huge.json"));
    test::ExpectMessage("huge.json: ファイルが大きすぎます");
    Command("開く");
    EXPECT_EQ(window.GetDocument(), open);

    // The toolkit must never see the exception.
    test::ExpectMessage("メモリが足りないため、この操作を中止しました。データは元のままです。");
    QObject target;
    // The queued call runs from the event loop during Settle, so the exception arises inside event
    // handling and not in a call made by the test. The second case below throws directly under
    // ReportingErrors.
    QMetaObject::invokeMethod(
        &target, [] { throw std::bad_alloc(); }, Qt::QueuedConnection);
    test::Settle();
    test::ExpectMessage("メモリが足りないため");
    ui::ReportingErrors([] { throw std::bad_alloc(); });
    EXPECT_EQ(window.GetDocument(), open);
}

TEST_F(HostWindow, AnOpeningThatLastsShowsItsProgressAndCancelKeepsTheOpenDocument) {
    // A search of some million circles lasts well over a second, even on many cores.
    ReplaceFile(folder.Path("long.json"), ReplaceAll(ReadFileBytes(test::ExamplePath("acads_1a.json")),
                                                     R"("centre_pitch": 0.5)", R"("centre_pitch": 0.07)"));
    const Document* open = window.GetDocument();
    CString shownStatus;
    test::WhileOpen("進捗状況", [&](test::Window& progress) {
        shownStatus = progress.Texts().front();
        progress.Click("ｷｬﾝｾﾙ");
    });
    // The limit of 30 seconds is for the whole opening, so Cancel has to stop the search itself
    // and not just close the progress window.
    const auto start = std::chrono::steady_clock::now();
    window.Open(folder.Path("long.json"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "Cancel came late";
    EXPECT_EQ(shownStatus, "long.json を開いて計算しています (1 / 1)");
    EXPECT_EQ(window.GetDocument(), open);
    EXPECT_EQ(window.statusBar()->currentMessage(), "開くのを取り消しました");
    EXPECT_FALSE(test::IsWindowOpen("進捗状況"));

    // A quick one shows nothing.
    shownStatus.clear();
    window.Open(test::ExamplePath("landslide.json"));
    EXPECT_NE(window.GetDocument(), open);
    EXPECT_EQ(shownStatus, "");
}

TEST_F(HostWindow, ZoomsAboutThePointerPansAndFitsAgain) {
    // A copy, since the view's own values change with the steps below, which are measured against
    // this first fit.
    const ViewInf fitted = View().ViewInfo();
    const CDPoint underPointer = fitted.ToWorld({300, 200});

    // An angle delta of 240 is two notches of a common wheel, at 120 each.
    QWheelEvent wheel({300, 200}, {}, {}, {0, 240}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &wheel);
    EXPECT_GT(View().ViewInfo().GetScale(), fitted.GetScale());
    EXPECT_EQ(View().ViewInfo().ToWorld({300, 200}), underPointer);

    QTest::mousePress(&View(), Qt::LeftButton, {}, {300, 200});
    // The drag goes 40 right and 30 down, so the point of the section that was at (300, 200) must
    // now lie at (340, 230).
    QTest::mouseMove(&View(), {340, 230});
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, {340, 230});
    EXPECT_EQ(View().ViewInfo().ToWorld({340, 230}), underPointer);

    const QSize size = window.size();
    window.resize(size + QSize(100, 0));
    test::Settle();
    EXPECT_GT(View().ViewInfo().GetScale(), 1.4 * fitted.GetScale()) << "the zoom outlasts a new size";
    // The fitted range depends on the window's size, so the old size has to be back before it is
    // compared with the first fit.
    window.resize(size);

    Command("全体表示");
    EXPECT_EQ(View().ViewInfo().GetVisibleRange(), fitted.GetVisibleRange());
}

TEST_F(HostWindow, ASearchIsSavedAndShowsTheCircleOfTheCentreThatIsClicked) {
    window.Open(test::ExamplePath("acads_1a.json"));
    test::ExpectFileDialog(folder.Path("a.qln"));
    Command("上書き保存");
    window.Open(folder.Path("a.qln"));
    test::SavePicture(window, "search");
    // Taken after the last Open, because the reference belongs to the document that is open now.
    const CCase& searched = window.GetDocument()->Cases().GetAt(0);
    // Looks the selection up anew on each call and returns a copy, so it follows the clicks.
    const auto selected = [&] {
        return *window.GetDocument()->Searches().FindShown(searched)->GetCurrentSelectPoint();
    };
    const auto click = [this](CDPoint place) {
        const CPoint at = View().ViewInfo().ToDevice(place);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, QPointF(at.x, at.y).toPoint());
    };
    EXPECT_NEAR(selected().GetRankingFs(), 0.985, 0.001);

    click({40, 45});
    EXPECT_EQ(CDPoint(selected().circle.centreX, selected().circle.centreY), CDPoint(40, 45));
    EXPECT_GT(selected().GetRankingFs(), 1.0);
    // No centre is taken at (60, 30), and the selection stays on the one clicked before.
    click({60, 30});
    EXPECT_EQ(selected().circle.centreX, 40);

    // With the search shown, the view reaches up above 60 to take in the centres; after the
    // command it ends below 50.
    EXPECT_GT(View().ViewInfo().GetVisibleRange().top, 60);
    Command("円弧の探索結果");
    EXPECT_LT(View().ViewInfo().GetVisibleRange().top, 50);
}

}  // namespace
