/*
 * Walks through the groundwater dialog as a user would, from choosing a folder to calculating,
 * exporting, registering a case and closing. Each test hands Run a script, which plays while the
 * dialog is open; checks after Run look at the files and the document left behind. Message boxes,
 * file dialogs and nested dialogs open inside a click, so their answers have to be queued with the
 * Expect functions before it, in the order they will appear. The small functions at the top bundle
 * such steps, and the fixture's m_host keeps its document from one Run to the next.
 */
#include "support/journey.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "groundwater_dates/model/per_date_data.h"
#include "platform/base/files.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/sheet/cell_entry.h"
#include "support/journey_steps.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kSaveQuestion = "この状態を作業ファイルに保存しますか？";
constexpr const char* kFileFailure = "ファイルオープンに失敗しました";

SheetDriver Observations(const Window& dialog) {
    // The sheet is found by a heading it contains. Rows 1 to 4 hold positions, heads and captions,
    // and the dates start at row 5.
    return {dialog, "左端"};
}

void TickAllAndAccept(Window& info) {
    SheetDriver gauges(info, "観測期間");
    for (int row = 1; row <= gauges.RowCount(); ++row) {
        // A click toggles the tick. On a second reading some gauges are ticked already, and
        // clicking those would drop them.
        if (gauges.Text("読込", row) != "1") {
            gauges.Click("読込", row);
        }
    }
    info.Click("OK");
}

void ChooseFolder(Window& dialog, const CString& folder) {
    ExpectFileDialog(folder);
    dialog.Click("フォルダの選択");
}

void Read(Window& dialog, const Script& readInfo = TickAllAndAccept) {
    // Two dialogs follow one click: first the mode, then the list of gauges, where the caller's
    // script decides what is read.
    ExpectDialog("孔内水位データの取得方法", [](Window& mode) { mode.Click("読込開始"); });
    ExpectDialog("計器読込情報", readInfo);
    dialog.Click("観測値取得");
}

void TypePositions(Window& dialog, const CStringArray& positions) {
    // Each gauge has two columns, level and elevation, starting at column 4, so its X position
    // stands in row 1 of columns 4, 6, 8 and so on.
    for (int col = 4; const CString& x : positions) {
        Observations(dialog).Type(col, 1, x);
        col += 2;
    }
}

void Complete(Window& dialog, bool interpolate) {
    // The capture is by value because the script runs later, during the click below.
    ExpectDialog("孔内水位データの編集", [=](Window& settings) {
        settings.SetChecked("欠測データを補間する", interpolate);
        settings.Click("データ作成");
    });
    dialog.Click("水位データの補間方法");
}

void CloseUnsaved(Window& dialog, const char* button = "閉じる") {
    // IDNO discards the changes and lets the dialog close.
    ExpectMessage(kSaveQuestion, IDNO);
    dialog.Click(button);
}

/// Whether the view shows the colour within a few pixels of a point of the section.
bool ViewShows(Journey& host, const CDPoint& point, const std::function<bool(COLORREF)>& isColor) {
    // The view is painted anew for each call, so the answer reflects the row or cell selected just
    // before.
    const ui::Image image = host.PaintView();
    const CPoint at = host.ViewInfo().ToDevice(point);
    // A square of 5 by 5 pixels around the point makes up for line width and rounding to device
    // pixels.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (isColor(image.GetPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy))) {
                return true;
            }
        }
    }
    return false;
}

bool IsWater(COLORREF color) {
    // A margin over red keeps white and grey out, as their blue is no stronger than their red.
    return GetBValue(color) > GetRValue(color) + 80;
}

bool IsMark(COLORREF color) {
    // Pure red leads green by 255 and passes; white and grey have no lead at all. Magenta would
    // pass as well.
    return GetRValue(color) > GetGValue(color) + 150;
}

class GroundwaterByDate : public testing::Test {
protected:
    void Run(const Script& script, std::string_view caseName = "現況") {
        // The script is queued first, because Open does the whole session before it returns.
        ExpectDialog("自動計算 - 地下水位計算（PLOTIX連動）", script);
        m_host.Open(CountermeasureKind::GroundwaterByDate, caseName);
    }

    void WriteGauge(const CString& name, const CString& lines) {
        WriteCp932File(m_folder.Path(name + ".twa"), "WAT\n" + lines);
    }

    /// Gauges on the corners of the example's high water level. They read that level on 1 April and 4 m less on the
    /// 2nd; on the 3rd the middle one has no reading.
    void ReadHighWaterGauges(Window& dialog) {
        // The head of each gauge is not given here but comes from the ground at the X position
        // typed below. The third gauge gets an empty reading on 3 April, which makes that date
        // incomplete.
        const double depths[] = {0.5, 5.0, 6.0, 6.0, 7.778};
        for (int i = 0; i < 5; ++i) {
            WriteGauge(Format("孔%d", i + 1), Format("2005/4/1 %.3f\n2005/4/2 %.3f\n2005/4/3 %s\n", depths[i],
                                                     depths[i] + 4, i == 2 ? "" : "3.0"));
        }
        ChooseFolder(dialog, m_folder.Path());
        Read(dialog);
        TypePositions(dialog, {"20", "44", "62", "84", "110"});
    }

    Journey m_host;
    TempFolder m_folder;
};

TEST_F(GroundwaterByDate, FromTheExampleFolderToARegisteredCaseAndBothExports) {
    // Filled in by the script and used after the dialog has closed, to compare the registered case
    // and the files with what the sheet showed.
    double wettestFs = kNotSet;
    Run([&](Window& dialog) {
        ChooseFolder(dialog, ExamplePath("gauges"));
        Read(dialog);
        EXPECT_TRUE(dialog.Shows("▲ データの読み込みを完了しました。"));
        TypePositions(dialog, {"62", "30", "44", "84"});
        Complete(dialog, true);

        SheetDriver observations = Observations(dialog);
        // Four rows of positions and captions, then one for each date.
        EXPECT_EQ(observations.RowCount(), 4 + 62);
        EXPECT_EQ(observations.Text(4, 0), "末端B-1");
        EXPECT_EQ(observations.Number(4, 3), 104.0);
        EXPECT_EQ(observations.Number(3, 1), 140.0);
        // On the first day the last gauge was not yet there: 104 and 109 at X = 44 and 62 lead on to 115.111 at 84.
        EXPECT_THAT(observations.RowTexts(5),
                    ElementsAre("2018/03/01", "94.8860", "130.6660", "2.9000", "101.1000", "8.0000", "104.0000",
                                "10.0000", "109.0000", "10.8890", "115.1110"));
        // Column 10 holds the filled-in level of the last gauge and column 8 a measured one;
        // magenta tells them apart.
        EXPECT_EQ(observations.ForeColor(10, 5), kMagenta);
        EXPECT_NE(observations.ForeColor(8, 5), kMagenta);

        dialog.Click("計算");
        SheetDriver results = Results(dialog);
        const CStringArray fs = results.ColumnTexts("常時 Fs");
        ASSERT_EQ(fs.size(), 62u);
        // The smallest text is the smallest number here because the values share one format. Sheet
        // rows count from 1, hence the + 1.
        const int wettest = static_cast<int>(std::ranges::min_element(fs) - fs.begin()) + 1;
        EXPECT_EQ(results.Text("観測日時", wettest), "2018/07/07");
        wettestFs = results.Number("常時 Fs", wettest);
        // The selected row decides which date is registered as a case.
        results.SelectRow(wettest);
        m_host.PaintView("wettest-date");
        Register(dialog, "ｹｰｽ登録");

        // The name has no extension; the files found afterwards end in .tot.
        ExpectFileDialog(m_folder.Path("fs"));
        ExpectMessage("\"_Q\" がついたものになります");
        dialog.Click("PLOTIX Text 形式で安全率出力");
        EXPECT_TRUE(dialog.Shows("計算結果テキスト書き込み完了"));

        ExpectDialog("結果一覧 CSV 形式出力", [](Window& options) {
            options.Click("1ヶ月毎");
            options.Click("欠測値の補間および編集値に ※ をつける");
            options.Click("CSV出力");
        });
        ExpectFileDialog(m_folder.Path("list.csv"));
        dialog.Click("CSV 形式で結果一覧出力");
        dialog.SavePicture("calculated");
        CloseUnsaved(dialog);
    });

    // The document calculates the registered case by itself and must reach the Fs shown for the
    // date, within the rounding of three decimals.
    EXPECT_NEAR(m_host.Calculate("現況(2)").fs, wettestFs, 0.0005);
    EXPECT_THAT(FindFiles(m_folder.Path(), ".tot"), ElementsAre("fs.tot", "fs_Q.tot", "fs_Q_pFs.tot", "fs_pFs.tot"));
    EXPECT_THAT(ReadCp932File(m_folder.Path("fs.tot")),
                HasSubstr(Format("\r\n2018/07/07, %.3f, 最小安全率\r\n", wettestFs)));
    const CString list = ReadCp932File(m_folder.Path("list.csv"));
    // The least Fs of the whole period is also the least of its month, so it stands first under
    // the July heading.
    EXPECT_THAT(list, HasSubstr(Format("2018 年,07 月分\r\n33, 2018/07/07,%.3f,", wettestFs)));
    EXPECT_THAT(list, HasSubstr(",※10.889\r\n"));
}

TEST_F(GroundwaterByDate, EachDateIsCalculatedUnderItsOwnLine) {
    Run([&](Window& dialog) {
        ReadHighWaterGauges(dialog);
        // The planned value lies between the results of the first two dates, so one is coloured as
        // too low (1.020, red) and the other as sufficient (blue).
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.1");
        // Without interpolation the third date keeps its gap and gets an empty row of results
        // instead of a calculation.
        Complete(dialog, false);
        dialog.Click("計算");
        EXPECT_FALSE(dialog.Shows("届かない"));

        // An independent calculation gives Fs 1.020 and 0.774 for the high water level.
        SheetDriver results = Results(dialog);
        EXPECT_NEAR(results.Number("常時 Fs", 1), 1.020, 0.005);
        EXPECT_NEAR(results.Number("地震時 Fs", 1), 0.774, 0.004);
        EXPECT_EQ(results.ForeColor("常時 Fs", 1), kRed);
        EXPECT_GT(results.Number("常時 Fs", 2), 1.1);
        EXPECT_EQ(results.ForeColor("常時 Fs", 2), kBlue);
        EXPECT_THAT(results.RowTexts(3), ElementsAre("2005/04/03", "", "", "", ""));

        // At X = 73 the water line stands at 116.5 on the first date and 4 m lower, at 112.5, on
        // the second. The selected row of results decides which one is drawn.
        EXPECT_TRUE(ViewShows(m_host, {73, 116.5}, IsWater));
        results.SelectRow(2);
        EXPECT_TRUE(ViewShows(m_host, {73, 112.5}, IsWater));
        EXPECT_FALSE(ViewShows(m_host, {73, 116.5}, IsWater));
        // A click on a level switches the view back to that date and marks the gauge's point, at X
        // = 62 and elevation 113.
        Observations(dialog).Click(8, 5);
        EXPECT_TRUE(ViewShows(m_host, {73, 116.5}, IsWater));
        EXPECT_TRUE(ViewShows(m_host, {62, 113}, IsMark));
        m_host.PaintView("edited-date");

        // The third date has no result, so there is nothing to register. No message is expected,
        // and the check after Run confirms that no second case exists.
        results.SelectRow(3);
        dialog.Click("ｹｰｽ登録");

        dialog.Click("データをクリップボードにコピー");
        EXPECT_THAT(GetClipboardText(), HasSubstr("\n1\t2005/04/01\t" + results.Text("常時 Fs", 1) + "\t"));
        // The cell clicked afterwards puts a mark into the view. The report has to show the
        // section of row 0, counted from zero, without that mark.
        results.SelectRow(1);
        Observations(dialog).Click(8, 5);
        dialog.Click("印刷");
        ASSERT_EQ(m_host.printouts.size(), 1u);
        EXPECT_EQ(m_host.printouts[0].content.drawnRow, 0);
        EXPECT_FALSE(ViewShows(m_host, {62, 113}, IsMark)) << "the section is that of the named row";
        EXPECT_EQ(m_host.printouts[0].output, ui::ReportOutput::PlainPrint);
        // One row for each date, including the one without a result.
        EXPECT_EQ(m_host.printouts[0].content.tables.back().rows.size(), 3u);
        CloseUnsaved(dialog);
    });
    EXPECT_THROW(m_host.Case("現況(2)"), std::out_of_range);
}

TEST_F(GroundwaterByDate, ALineThatFallsShortIsPointedOutAndASinglePointGivesNoResult) {
    WriteGauge("A", "2005/4/1 5.0\n");
    Run([&](Window& dialog) {
        ChooseFolder(dialog, m_folder.Path());
        Read(dialog);
        TypePositions(dialog, {"62"});
        dialog.Click("計算");
        // A single gauge gives one point, which makes no line to calculate under.
        EXPECT_EQ(Results(dialog).Text("常時 Fs", 1), "");

        // The left end at X = 0 with level 95 adds a second point. The line from 0 to 62 gives a
        // result, but stops before the end of the slip surface, and the dialog has to say so.
        Observations(dialog).Type(2, 1, "0");
        Observations(dialog).Type(2, 5, "95");
        dialog.Click("計算");
        EXPECT_NE(Results(dialog).Text("常時 Fs", 1), "");
        EXPECT_TRUE(dialog.Shows("水位線がすべり面の端に届かない"));
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, ResultsOfEarlierObservationsOrPlannedFsAreMarked) {
    // The mark appears after an edit of the observations as well as of the planned Fs, and goes
    // with the next calculation. The old results stay in the sheet meanwhile.
    constexpr char kStaleMark[] = "表は前回の計算条件による結果です";
    WriteGauge("A", "2005/4/1 5.0\n");
    Run([&](Window& dialog) {
        ChooseFolder(dialog, m_folder.Path());
        Read(dialog);
        TypePositions(dialog, {"62"});
        dialog.Click("計算");
        EXPECT_FALSE(dialog.Shows(kStaleMark));
        Observations(dialog).Type(2, 1, "0");
        EXPECT_TRUE(dialog.Shows(kStaleMark));
        dialog.Click("計算");
        EXPECT_FALSE(dialog.Shows(kStaleMark));
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.5");
        EXPECT_TRUE(dialog.Shows(kStaleMark));
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, CancelKeepsTheDatesDoneAndARerunForgetsTheOthers) {
    Run(
        [&](Window& dialog) {
            ReadHighWaterGauges(dialog);
            Complete(dialog, true);
            // A complete first calculation gives all three dates a result, so that the cancelled
            // one below has something to forget.
            dialog.Click("計算");
            SheetDriver results = Results(dialog);
            EXPECT_EQ(results.ColumnTexts("常時 Fs").size(), 3u);
            // This case has no seismic condition: its column is grey and its planned value is
            // locked.
            EXPECT_EQ(results.BackColor("地震時 Fs", 1), kLightGrey);
            EXPECT_TRUE(SheetDriver(dialog, "常時 p.Fs").IsLocked("地震時 p.Fs", 1));

            // The second calculation is stopped on its way. The first date keeps its new result,
            // and the later ones must not show those of the run before.
            CancelRunsAt(2);
            dialog.Click("計算");
            EXPECT_THAT(results.ColumnTexts("常時 Fs"), ElementsAre(StartsWith("1.06")));

            ExpectFileDialog(m_folder.Path("fs.tot"));
            dialog.Click("PLOTIX Text 形式で安全率出力");
            CloseUnsaved(dialog);
        },
        "現況(Janbu)");

    // Without a seismic condition there are no files with _Q.
    EXPECT_THAT(FindFiles(m_folder.Path(), ".tot"), ElementsAre("fs.tot", "fs_pFs.tot"));
    const auto& kept = m_host.Hub().StateOf<CPerDateGroundWaterData>(CountermeasureKind::GroundwaterByDate).data;
    // The study stays with the document after the dialog has closed. The third date is checked
    // there, as a leftover result might merely be hidden by the sheet.
    EXPECT_EQ(kept.Dates().at(2).result.poreForce, kNotSet);
}

TEST_F(GroundwaterByDate, ARegisteredCaseReachesTheStoredResultsHoweverTheDialogEnds) {
    for (const char* button : {"ｷｬﾝｾﾙ", "閉じる"}) {
        // Counted anew for each button, since the case registered in the first round remains in
        // the document.
        const int stored = m_host.Doc().Results().GetSize();
        Run([&](Window& dialog) {
            ReadHighWaterGauges(dialog);
            dialog.Click("計算");
            Register(dialog, "ｹｰｽ登録");
            // Changing the lines after registering leaves unsaved work, so the dialog asks on
            // closing. Refusing to save must not take back the registered case.
            Complete(dialog, false);
            CloseUnsaved(dialog, button);
        });
        EXPECT_EQ(m_host.Doc().Results().GetSize(), stored + 1) << button;
    }
}

TEST_F(GroundwaterByDate, AnEmptyStudyRefusesEveryCommand) {
    Run([&](Window& dialog) {
        EXPECT_FALSE(SheetDriver::IsShown(dialog, "左端"));
        EXPECT_FALSE(dialog.IsEnabled("孔内水位計の標高を表示しない"));
        // Each command names what is missing and does nothing else; a file dialog opening here
        // would have no answer queued.
        for (const auto& [button, message] : {std::pair("観測値取得", "読み込みフォルダを指定してください"),
                                              {"水位データの補間方法", "孔内水位計がありません"},
                                              {"計算", "孔内水位計がありません"},
                                              {"作業ﾌｧｲﾙ保存", "作業データがありません"},
                                              {"PLOTIX Text 形式で安全率出力", "計算結果がありません"},
                                              {"CSV 形式で結果一覧出力", "出力可能なデータがありません"}}) {
            ExpectMessage(message);
            dialog.Click(button);
        }
        // Unlike the commands above, this one stays silent.
        dialog.Click("ｹｰｽ登録");

        ChooseFolder(dialog, m_folder.Path());
        ExpectDialog("孔内水位データの取得方法", [](Window& mode) { mode.Click("読込開始"); });
        // The folder is empty, so the message takes the place of the list of gauges.
        ExpectMessage("指定したフォルダには地下水位観測データがありません");
        dialog.Click("観測値取得");
        // An empty study has nothing to lose and closes without the question about saving.
        dialog.Click("閉じる");
    });
}

TEST_F(GroundwaterByDate, TheUserChoosesGaugesAndPeriodAndMayReadAgain) {
    // A and B have no date in common and C has no readings at all, which gives the list a long
    // period, a single day and none.
    WriteGauge("A", "2003/2/1 1.0\n2004/5/1 2.0\n");
    WriteGauge("B", "2003/8/1 3.0\n");
    WriteGauge("C", "");
    // The message is queued before the click on OK that provokes it.
    const auto refused = [](Window& info, const char* message) {
        ExpectMessage(message);
        info.Click("OK");
    };
    Run([&](Window& dialog) {
        ChooseFolder(dialog, m_folder.Path());
        Read(dialog, [&](Window& info) {
            SheetDriver gauges(info, "観測期間");
            EXPECT_TRUE(info.Shows("2003/02/01  -  2004/05/01"));
            EXPECT_THAT(gauges.ColumnTexts("観測期間"),
                        ElementsAre("2003/02/01 - 2004/05/01", "2003/08/01 - 2003/08/01", "観測期間なし"));
            // Four fixed columns, then one for each quarter of 2003 and 2004.
            EXPECT_EQ(gauges.Headings().size(), 4u + 8);
            // Column 7 is the third quarter of 2003. B was read in August and is coloured; A is
            // white there although its period spans it, since it has no reading in that quarter.
            EXPECT_EQ(gauges.BackColor(7, 2), RGB(0xFF, 0x80, 0x80));
            EXPECT_EQ(gauges.BackColor(7, 1), kWhite);
            refused(info, "計器は１つ以上選択してください");

            gauges.Click("読込", 1);
            info.SavePicture("quarters");
            info.Click("１目盛を１年単位で表示");
            EXPECT_THAT(gauges.Headings(), ElementsAre("計器名称", "読込", "前回\n読込", "観測期間", "03", "04"));
            // One day before the first reading of the folder, 1 February 2003.
            info.Type("安定計算対象期間", "2003/1/31");
            refused(info, "期間指定に誤りがあります");
            info.Type("安定計算対象期間", "2003/3/1");
            // From 1 March to 31 July none of the gauges has a reading.
            info.Type("～", "2003/7/31");
            refused(info, "観測期間が短すぎます");
            // One day more takes in B's reading, but A alone is ticked and has none in the period.
            // Nothing is left to read, and the dialog reports the reading as cancelled.
            info.Type("～", "2003/8/1");
            refused(info, "既存のデータは更新されません");
        });
        EXPECT_TRUE(dialog.Shows("▲ データ読込はキャンセルされました"));

        Read(dialog, [](Window& info) {
            SheetDriver(info, "観測期間").Click("読込", 1);
            info.Click("OK");
        });
        // This replaces the 1.0 read from A's file, to see whether a second reading respects it.
        Observations(dialog).Type(4, 5, "1.5");
        Read(dialog, [](Window& info) {
            const SheetDriver gauges(info, "観測期間");
            EXPECT_THAT(gauges.ColumnTexts("前回読込"), ElementsAre("●"));
            EXPECT_EQ(gauges.Text("読込", 1), "1");
            TickAllAndAccept(info);
        });
        // The typed 1.5 survives the second reading. B's date comes in between A's two, where A
        // has no level.
        EXPECT_THAT(Observations(dialog).ColumnTexts(4), ElementsAre("", "", "", "水位(m)", "1.5000", "", "2.0000"));

        // Another folder is another site: a gauge that happens to be called A as well must not
        // keep the levels of the first.
        const TempFolder otherSite;
        WriteCp932File(otherSite.Path("A.twa"), "WAT\n2003/2/1 9.0\n");
        ChooseFolder(dialog, otherSite.Path());
        Read(dialog);
        EXPECT_EQ(Observations(dialog).Number(4, 5), 9.0);
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, APasteCountsOnlyInCellsOfItsOwnKind) {
    Run([&](Window& dialog) {
        ReadHighWaterGauges(dialog);
        SheetDriver sheet = Observations(dialog);

        // The middle value falls on an elevation, which is derived from the level beside it. It is
        // passed over, or 999 would replace the level just pasted.
        SetClipboardText("1.5\t999\t2.5\n");
        ExpectMenu("貼り付け");
        sheet.RightClick(4, 5);
        // The elevations follow from the pasted levels: 100 - 1.5 = 98.5 and 112 - 2.5 = 109.5.
        EXPECT_EQ(sheet.Number(5, 5), 98.5);
        EXPECT_EQ(sheet.Number(7, 5), 109.5);
        EXPECT_EQ(sheet.ForeColor(6, 5), kMagenta);
        EXPECT_TRUE(dialog.Shows("孔内水位計 孔1 … X 位置 20.000m : 地下水位 1.500m , 標高 98.500m"));

        sheet.Paste(4, 1, "30");
        EXPECT_EQ(sheet.Number(4, 3), 100.0);
        sheet.Type(5, 6, "97");
        // An elevation works backwards too: a head of 100 less 97 gives a level of 3.
        EXPECT_EQ(sheet.Number(4, 6), 3.0);

        ExpectMenu("コピー");
        sheet.RightClick(1, 5);
        // The last entry of the menu is disabled on the column of dates, which cannot be edited,
        // while copying still works.
        EXPECT_FALSE(LastMenu().back().enabled);
        EXPECT_THAT(GetClipboardText(), StartsWith("2005/04/01"));

        dialog.Click("孔内水位計の標高を表示しない");
        Complete(dialog, false);
        // Column 13 is the elevation of the fifth gauge, whose level is in column 12.
        EXPECT_TRUE(sheet.IsHidden(13));

        ExpectMessage("クリアされます", IDOK);
        dialog.Click("クリア");
        EXPECT_FALSE(SheetDriver::IsShown(dialog, "左端"));
        // Clearing is a change like any other, so closing still asks about saving.
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, TheObservationSheetTakesTypingDeletionAndPastesAndRefusesTheRest) {
    Run([&](Window& dialog) {
        // The heads stand on the ground: 100 m at X = 20 and 112 m at X = 44. The depths of the first two gauges are
        // 0.5, 4.5 and 3.0, and 5.0, 9.0 and 3.0.
        ReadHighWaterGauges(dialog);
        SheetDriver sheet = Observations(dialog);

        const COLORREF kCaption = RGB(0xBF, 0xFF, 0xFF);
        const COLORREF kDerived = RGB(0xFF, 0xFF, 0xC0);
        // One sample of each kind of cell: captions and dates are locked, levels and positions are
        // open, elevations and ends are open but coloured as derived.
        const struct {
            int col;
            int row;
            bool locked;
            COLORREF back;
        } looks[] = {
            {1, 1, true, kCaption},  {1, 4, true, kCaption},   {4, 4, true, kCaption},   {1, 5, true, kWhite},
            {2, 1, false, kDerived}, {2, 2, true, kLightGrey}, {5, 1, true, kLightGrey}, {4, 2, false, kWhite},
            {4, 5, false, kWhite},   {5, 5, false, kDerived},  {3, 7, false, kDerived},
        };
        for (const auto& [col, row, locked, back] : looks) {
            SCOPED_TRACE(Format("column %d, row %d", col, row));
            EXPECT_EQ(sheet.IsLocked(col, row), locked);
            EXPECT_EQ(sheet.BackColor(col, row), back);
        }
        EXPECT_THAT(sheet.RowTexts(4),
                    ElementsAre("観測日時", "標高(m)", "標高(m)", "水位(m)", "標高(m)", "水位(m)", "標高(m)", "水位(m)",
                                "標高(m)", "水位(m)", "標高(m)", "水位(m)", "標高(m)"));
        EXPECT_EQ(sheet.Text(0, 4), " ");
        EXPECT_EQ(sheet.Text(0, 5), "1");

        ExpectMessage(ui::DescribeAcceptedEntries(ui::CellType::Number(4)));
        // A refused entry leaves both the level and the elevation derived from it as they were.
        sheet.Type(4, 5, "abc");
        EXPECT_EQ(sheet.Text(4, 5), "0.5000");
        EXPECT_EQ(sheet.Number(5, 5), 99.5);
        sheet.Click(6, 5);
        sheet.TypeText("7");
        // Escape drops the typing in the cell. It must not reach the dialog as well, which would
        // close it, hence the check that it is still open.
        sheet.Press(Key::Escape);
        EXPECT_EQ(sheet.Number(6, 5), 5.0);
        ASSERT_TRUE(dialog.IsOpen());

        sheet.Type(4, 6, "2");
        EXPECT_EQ(sheet.Number(5, 6), 98.0);
        EXPECT_EQ(sheet.ForeColor(4, 6), kMagenta);
        // The elevation 110 under a head of 112 gives a level of 2.
        sheet.Type(7, 7, "110");
        EXPECT_EQ(sheet.Number(6, 7), 2.0);

        // Deleting from an elevation on empties the elevations and their levels, and leaves the levels between them.
        sheet.Select({5, 5, 6, 6});
        sheet.Press(Key::Delete);
        for (const auto& [col, row] : {std::pair(4, 5), {5, 5}, {4, 6}, {5, 6}}) {
            EXPECT_EQ(sheet.Text(col, row), "") << col << ", " << row;
        }
        EXPECT_EQ(sheet.Number(6, 5), 5.0);
        EXPECT_EQ(sheet.Number(7, 5), 107.0);
        EXPECT_EQ(sheet.Number(6, 6), 9.0);

        // Pasted heads move the elevations of every date; the blank between them meets a locked cell.
        sheet.Paste(4, 3, "101\t\t110");
        EXPECT_EQ(sheet.Number(4, 3), 101.0);
        EXPECT_EQ(sheet.Number(4, 1), 20.0);
        // Levels are kept and elevations recalculated: 101 - 3 = 98 for the first gauge, 110 - 5 =
        // 105 and 110 - 2 = 108 for the second.
        EXPECT_EQ(sheet.Number(5, 7), 98.0);
        EXPECT_EQ(sheet.Number(7, 5), 105.0);
        EXPECT_EQ(sheet.Number(7, 7), 108.0);
        EXPECT_TRUE(dialog.Shows("孔内水位計 孔1 … X 位置 20.000m"));

        // The number is taken and the text refused, with one message that counts the refused
        // values. The level under the text keeps its 3.
        ExpectMessage("1 個の値は貼り付けられませんでした。");
        sheet.Paste(3, 7, "135\tx");
        EXPECT_EQ(sheet.Number(3, 7), 135.0);
        EXPECT_EQ(sheet.Number(4, 7), 3.0);
        dialog.SavePicture("observations");
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, GivenEndsAreAskedForAndMoveWithTheGauges) {
    Run([&](Window& dialog) {
        ReadHighWaterGauges(dialog);
        ExpectDialog("孔内水位データの編集", [](Window& settings) {
            // Both sheets have the same heading and are told apart by their index, left before
            // right.
            SheetDriver left(settings, "延長点", 0);
            SheetDriver right(settings, "延長点", 1);
            // The points can be typed once a method that needs them is chosen; the last one
            // clicked in the loop stays in force.
            EXPECT_TRUE(left.IsLocked(1, 1));
            for (const char* method : {"初期観測日で延長した", "観測日ごとに水位と連結する", "位置関係を維持して"}) {
                settings.Click(method);
                settings.SavePicture(method);
            }
            left.Paste(1, 1, "0\t99");
            // The right end has a position but no elevation yet, so the settings are refused and
            // stay open until it is filled in.
            right.Type(1, 1, "140");
            ExpectMessage("左右の端点を入力してください。");
            settings.Click("データ作成");
            right.Type(2, 1, "136");
            left.Paste(1, 2, "10\t99.2");
            settings.Click("データ作成");
        });
        dialog.Click("水位データの補間方法");
        // The gauges read 4 m lower on the second date, so the right end goes down by the same
        // amount, from 136 to 132.
        EXPECT_THAT(Observations(dialog).ColumnTexts(3),
                    ElementsAre("140.0000", "", "", "標高(m)", "136.0000", "132.0000"));

        dialog.Click("計算");
        EXPECT_FALSE(dialog.Shows("延長点なしで計算"));
        Read(dialog);
        dialog.Click("計算");
        EXPECT_TRUE(dialog.Shows("延長点なしで計算")) << "reading again drops the extension points";
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, GaugesAtOnePositionAreMergedOrMoved) {
    // A, B and C will share X = 44. A and B have no date in common and can be merged; B and C both
    // have a reading on 3 April and cannot.
    WriteGauge("A", "2005/4/1 1.0\n");
    WriteGauge("B", "2005/4/2 2.0\n2005/4/3 2.5\n");
    WriteGauge("C", "2005/4/1 3.0\n2005/4/3 3.5\n");
    WriteGauge("D", "2005/4/1 4.0\n");
    Run([&](Window& dialog) {
        ChooseFolder(dialog, m_folder.Path());
        Read(dialog);
        // Heads and positions are checked first; gauges at one position matter only when each has
        // one.
        ExpectMessage("X 位置・孔口標高が指定されていない孔内水位計があります");
        dialog.Click("計算");
        TypePositions(dialog, {"44", "44", "44", "84"});

        ExpectMessage("同じ位置に２つ以上の孔内水位計が配置されています");
        ExpectDialog("同じ位置に複数の孔内水位計", [](Window& same) {
            SheetDriver gauges(same, "統合後の名称");
            const auto merge = [&](const char* message) {
                ExpectMessage(message, IDOK);
                same.Click("カーソル行だけ合成・再表示");
            };
            EXPECT_THAT(gauges.ColumnTexts("統合後の名称"), ElementsAre("A(+)B", "[ 統合先 ]", "B(+)C"));
            // The arrows point to the middle row, the gauge the other two would be merged into.
            // That row has no partner of its own, so its button is disabled.
            EXPECT_THAT(gauges.ColumnTexts(5), ElementsAre("∨", "●", "∧"));
            gauges.SelectRow(2);
            EXPECT_FALSE(same.IsEnabled("カーソル行だけ合成・再表示"));
            gauges.SelectRow(3);
            merge("孔内水位計 C と B は観測日 2005/04/03 において観測値が重複しています");
            // D is the name of the gauge at X = 84, so the merge is refused. The next attempt is
            // back at the suggested name.
            gauges.Type("統合後の名称", 1, "D");
            gauges.SelectRow(1);
            merge("計器名称が重複しています");
            merge("孔内水位計 A と B を A(+)B という名前で統合します");

            // After the merge C is in the second row. Moving it to X = 30 ends the conflict, and
            // the settings dialog opens as asked for at first.
            gauges.Type("X 位置(m)", 2, "30");
            same.Click("X 位置の更新・再表示");
        });
        ExpectDialog("孔内水位データの編集", [](Window& settings) { settings.Click("ｷｬﾝｾﾙ"); });
        dialog.Click("水位データの補間方法");

        const SheetDriver sheet = Observations(dialog);
        // The gauges are in order of position: C at 30, then the merged one at 44.
        EXPECT_EQ(sheet.Text(4, 0), "C");
        EXPECT_EQ(sheet.Text(6, 0), "A(+)B");
        // The merged gauge has A's reading of the first date and B's of the other two: 112 less 1,
        // 2 and 2.5.
        EXPECT_THAT(sheet.ColumnTexts(7), ElementsAre("", "", "", "標高(m)", "111.0000", "110.0000", "109.5000"));
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, TheWorkFileBringsTheSheetsBack) {
    const CString path = m_folder.Path("work.vgw");
    std::vector<CStringArray> rows;
    const auto allRows = [](const Window& dialog) {
        // The planned values go first and the whole observation sheet after them, so that one
        // comparison covers everything shown.
        std::vector<CStringArray> all{SheetDriver(dialog, "常時 p.Fs").RowTexts(1)};
        for (int row = 1; row <= Observations(dialog).RowCount(); ++row) {
            all.push_back(Observations(dialog).RowTexts(row));
        }
        return all;
    };
    Run([&](Window& dialog) {
        ReadHighWaterGauges(dialog);
        Complete(dialog, true);
        SheetDriver(dialog, "常時 p.Fs").Type("地震時 p.Fs", 1, "1.05");
        rows = allRows(dialog);
        ExpectFileDialog(path);
        dialog.Click("作業ﾌｧｲﾙ保存");
        EXPECT_TRUE(dialog.Shows("work.vgw"));
        // No question is queued: after saving there is nothing left to lose, even on cancelling.
        dialog.Click("ｷｬﾝｾﾙ");
    });
    // The first 500 bytes of a sound file serve as one that was cut off.
    ReplaceFile(m_folder.Path("cut.vgw"), ReadFileBytes(path).substr(0, 500));

    Run([&](Window& dialog) {
        // Cancelling threw the study away, so whatever appears below comes from the file.
        EXPECT_FALSE(SheetDriver::IsShown(dialog, "左端"));
        ExpectFileDialog(path);
        dialog.Click("作業ﾌｧｲﾙ読込");
        EXPECT_EQ(allRows(dialog), rows);
        // The interpolated level of 3 April is still magenta, so the file keeps the marks and not
        // just the numbers.
        EXPECT_EQ(Observations(dialog).ForeColor(8, 7), kMagenta);

        // A file that cannot be read must leave the loaded study untouched, as the calculation
        // after it shows.
        ExpectFileDialog(m_folder.Path("cut.vgw"));
        ExpectMessage(kFileFailure);
        dialog.Click("作業ﾌｧｲﾙ読込");
        dialog.Click("計算");
        EXPECT_NEAR(Results(dialog).Number("常時 Fs", 1), 1.020, 0.005);
        dialog.Click("閉じる");
    });
}

TEST_F(GroundwaterByDate, FilesThatTheFileDialogDidNotAskAboutAreReplacedOnlyWithConsent) {
    // Two of the four files to be written exist already. The file dialog can ask about the one
    // name typed into it, so the others need a question of their own.
    const CStringArray earlier{"fs.2005.tot", "fs.2005_Q_pFs.tot"};
    for (const CString& name : earlier) {
        ReplaceFile(m_folder.Path(name), "earlier");
    }
    Run([&](Window& dialog) {
        ReadHighWaterGauges(dialog);
        dialog.Click("計算");

        ExpectFileDialog(m_folder.Path("fs.2005"));
        // The typed name lacks .tot, so the file dialog has not asked about fs.2005.tot and both
        // files are listed. Refusing writes nothing, not even the two files that do not exist yet.
        ExpectMessage("上書きしますか？\n\nfs.2005.tot\nfs.2005_Q_pFs.tot", IDNO);
        dialog.Click("PLOTIX Text 形式で安全率出力");
        EXPECT_EQ(FindFiles(m_folder.Path(), ".tot"), earlier);
        EXPECT_EQ(ReadFileBytes(m_folder.Path(earlier[1])), "earlier");
        EXPECT_FALSE(dialog.Shows("書き込み完了"));

        ExpectFileDialog(m_folder.Path("fs.2005.tot"));
        // With the full name typed, that file is left out of the question.
        ExpectMessage("上書きしますか？\n\nfs.2005_Q_pFs.tot", IDYES);
        ExpectMessage("地震時のファイルは");
        dialog.Click("PLOTIX Text 形式で安全率出力");
        EXPECT_THAT(ReadFileBytes(m_folder.Path(earlier[1])), StartsWith("OTH\r\n"));
        CloseUnsaved(dialog);
    });
}

TEST_F(GroundwaterByDate, NothingIsReportedOrDiscardedUnlessItWasWritten) {
    Run([&](Window& dialog) {
        ReadHighWaterGauges(dialog);

        ExpectMessage(kSaveQuestion, IDYES);
        // The answer is to save, but no file is chosen. The command stops there, before it asks
        // for a file to load.
        ExpectFileDialog(std::nullopt);
        dialog.Click("作業ﾌｧｲﾙ読込");
        ExpectMessage(kSaveQuestion, IDYES);
        // The folder does not exist, so saving fails and the dialog must stay open with the work
        // in it.
        ExpectFileDialog(m_folder.Path("missing/work.vgw"));
        ExpectMessage("work.vgw: ファイルに書き込めません (No such file or directory)。");
        dialog.Click("閉じる");
        ExpectMessage(kSaveQuestion, IDCANCEL);
        dialog.Click("ｷｬﾝｾﾙ");
        ASSERT_TRUE(dialog.IsOpen());

        dialog.Click("計算");
        // A folder under the name of the second file makes its writing fail, while the first file
        // can still be written.
        MakeFolder(m_folder.Path("fs_pFs.tot"));
        // One box tells the cause, and the files after the failed one are not attempted.
        ExpectFileDialog(m_folder.Path("fs.tot"));
        ExpectMessage("fs_pFs.tot: ファイルに書き込めません (Is a directory)。");
        dialog.Click("PLOTIX Text 形式で安全率出力");
        EXPECT_FALSE(dialog.Shows("書き込み完了"));
        EXPECT_FALSE(dialog.Shows("ファイルに書き込めません")) << "the cause is told once";
        EXPECT_THAT(FindFiles(m_folder.Path(), ".tot"), ElementsAre("fs.tot"));

        ExpectMessage(kSaveQuestion, IDYES);
        ExpectFileDialog(m_folder.Path("work.vgw"));
        // This time the saving succeeds and the dialog closes.
        dialog.Click("閉じる");
    });
    EXPECT_TRUE(IsFileRead(m_folder.Path("work.vgw")));
}

}  // namespace
}  // namespace test
