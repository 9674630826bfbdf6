/*
 * Runs CSpreadSheet7 inside an open dialog and compares what the program stores, what the user
 * sees and which events are raised. A SheetSetup gives the columns, SheetDialog shows the sheet
 * and logs its events, and SheetDriver plays the user with keys, mouse, menus and clipboard.
 * Columns and rows count from 1, and index 0 means the headings. A message or menu must be
 * announced before the action that brings it up, since an unannounced one fails the test.
 */
#include "platform/ui/sheet/spread_sheet.h"

#include <QScrollBar>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/sheet/qt/sheet_view.h"
#include "support/sheet_driver.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using ui::CellPos;
using ui::CellRange;
using ui::CellType;
using ui::Key;

constexpr COLORREF kCream = RGB(255, 255, 192);

// Tests address these columns by number as well as by heading, so their order matters. Columns 1
// to 5 are a check box, free text, a number with two decimals from 0.01 to 9.99, a locked column
// and a list.
ui::SheetSetup Soils() {
    return {.columns = {{"採用", CellType::Check()},
                        {"土質名"},
                        {.heading = "粘着力\n(kN/㎡)", .type = CellType::Number(2, 0.01, 9.99), .group = "強度"},
                        {.heading = "Fs", .locked = true, .backColor = kCream, .group = "強度"},
                        {"区分", CellType::List({"盛土", "地山"})}},
            .rows = 4,
            .visibleRows = 6};
}

// With rowEditing on, the user can insert and delete rows, and a paste that is too long adds rows.
ui::SheetSetup Elevations() {
    return {.columns = {{"標高 (m)", CellType::Number(1)}}, .rows = 5, .visibleRows = 6, .rowEditing = true};
}

/// An open dialog with one sheet, and a record of the sheet's editing events.
class SheetDialog : public ui::CDialog {
public:
    explicit SheetDialog(const ui::SheetSetup& setup) : CDialog(nullptr, "表"), sheet(setup) {
        SetLayout(ui::Column{sheet, ui::Row{ui::Stretch{}, button, CancelButton()}});
        sheet.OnChange([this](int col, int row) { events.push_back(Format("change %d,%d", col, row)); });
        sheet.OnEditEnded([this](int, int, bool changed) { events.push_back(changed ? "ended" : "ended unchanged"); });
        sheet.OnButtonClicked([this](int, int) { events.push_back("ticked"); });
        sheet.OnEdited([this] { events.push_back("edited"); });
        Create();
        // Lets the pending window events run, so that a test starts from a finished layout.
        test::Settle();
    }

    // Empties the log as it hands it over, so the next check sees just the later events.
    CStringArray TakeEvents() { return std::exchange(events, {}); }
    ui::SheetView& View() const { return ui::As<ui::SheetView>(sheet); }

    CSpreadSheet7 sheet;
    ui::Button button{"計算"};
    test::SheetDriver user{sheet};
    CStringArray events;
};

TEST(Sheet, ReadsBackWhatTheProgramWroteAndRaisesNoEvent) {
    SheetDialog dialog(Soils());
    CSpreadSheet7& sheet = dialog.sheet;
    // Four decimals turn 1.23496 into 1.2350. The cell shows 1.23, but reading it gives 1.235.
    sheet.SetText(3, 1, 1.23496, 4);
    sheet.SetText(4, 1, 1.23496, 3);
    sheet.SetText(4, 2, kNotSet, 3);
    sheet.SetText(4, 3, "---");
    sheet.SetText(9, 9, "outside");

    // A number cell shows its own decimals but does not lose those it was given.
    EXPECT_THAT(dialog.user.RowTexts(1), ElementsAre("0", "", "1.23", "1.235", ""));
    EXPECT_EQ(sheet.GetText(3, 1), 1.235);
    EXPECT_EQ(sheet.GetText(4, 2), kNotSet);
    EXPECT_EQ(sheet.GetTextInt(4, 3, -7), -7);
    EXPECT_EQ(sheet.GetTextStr(9, 9), "");
    // The "---" in row 3 counts as data although it is no number, while the 0 of an untouched
    // check box in row 4 does not.
    EXPECT_EQ(sheet.GetLastDataRow(), 3);
    EXPECT_THAT(dialog.events, IsEmpty());
}

TEST(Sheet, ADataErrorInAHandlerIsReportedAndTheSheetGoesOn) {
    SheetDialog dialog(Elevations());
    dialog.sheet.OnChange([](int, int) { throw FileError("書き込めません"); });
    test::ExpectMessage("書き込めません");
    dialog.user.Type(1, 1, "12.5");
    EXPECT_EQ(dialog.user.Text(1, 1), "12.5");

    // A handler that throws never says whether it has dealt with the key. The Delete is dropped
    // then, and the selected row keeps its value.
    dialog.sheet.OnKeyDown([](Key) -> bool { throw FileError("読み込めません"); });
    dialog.user.SelectRow(1);
    test::ExpectMessage("読み込めません");
    dialog.user.Press(Key::Delete);
    EXPECT_EQ(dialog.user.Text(1, 1), "12.5");
}

TEST(Sheet, AColumnStyleReachesLaterRowsAndTheLastStyleWins) {
    SheetDialog dialog(Soils());
    CSpreadSheet7& sheet = dialog.sheet;
    sheet.SetBackColor(2, 1, kRed);
    sheet.SetBackColor(2, ui::kAll, kLightGrey);
    sheet.SetBackColor(2, 2, kBlue);
    // The last row lies before the first, so the range is empty and nothing turns yellow.
    sheet.SetBackColor(CellRange::Rows(2, 1), kYellow);
    sheet.SetRowCount(5);
    EXPECT_EQ(dialog.user.BackColor(2, 1), kLightGrey);
    EXPECT_EQ(dialog.user.BackColor(2, 2), kBlue);
    EXPECT_EQ(dialog.user.BackColor(2, 5), kLightGrey);

    // Two rows enter above row 1, so the blue cell moves from row 2 to row 4, and the new rows
    // take over the lock of their column.
    sheet.InsertRows(1, 2);
    EXPECT_EQ(dialog.user.BackColor(2, 4), kBlue);
    EXPECT_TRUE(dialog.user.IsLocked("Fs", 1));
    // Clearing drops the cell's own blue but keeps the style of the column.
    sheet.Clear();
    EXPECT_EQ(dialog.user.BackColor(2, 4), kLightGrey);
}

TEST(Sheet, ATypedValueAndAPastedOneAreCheckedAlike) {
    // Pairs of entry and resulting text, where 5.00 marks a refusal because each round starts from
    // 5. The range applies to the rounded value: 9.994 becomes 9.99 and passes, 9.996 becomes
    // 10.00 and fails. Full-width digits are read as numbers, and an empty entry clears the cell
    // without a range check.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "1.50"}, {"２．３４６", "2.35"}, {"9.994", "9.99"}, {"", ""},          {"9.996", "5.00"},
        {"0", "5.00"},   {"1.2x", "5.00"},       {"nan", "5.00"},   {"-9e32", "5.00"},
    };
    SheetDialog dialog(Soils());
    for (const auto& [entry, shown] : cases) {
        const bool refused = std::string_view(shown) == "5.00";
        dialog.sheet.SetText(3, ui::kAll, 5.0, 2);
        if (refused) {
            test::ExpectMessage("0.01 から 9.99 までの数値を入力してください。");
        }
        dialog.user.Type(3, 1, entry);
        if (refused) {
            test::ExpectMessage("1 個の値は貼り付けられませんでした。");
        }
        // The line break at the end must not count as a second row, or the paste would also blank
        // the cell below or report another value.
        dialog.user.Paste(3, 2, std::string(entry) + "\r\n");
        EXPECT_THAT(dialog.user.RowTexts(1), ElementsAre("0", "", shown, "", "")) << entry;
        EXPECT_EQ(dialog.user.Text(3, 2), shown) << entry;
    }
}

TEST(Sheet, ATextThatCouldNotBeSavedIsRefused) {
    SheetDialog dialog(Soils());
    test::ExpectMessage("1 個の値は貼り付けられませんでした。");
    dialog.user.Paste("土質名", 1, "崩積土\nrené");
    EXPECT_THAT(dialog.user.ColumnTexts("土質名"), ElementsAre("崩積土"));
}

TEST(Sheet, EnterAcceptsAndMovesDownAndEscapeAbandons) {
    SheetDialog dialog(Soils());
    dialog.user.Type("土質名", 1, "崩積土");
    EXPECT_THAT(dialog.TakeEvents(), ElementsAre("change 2,1", "ended", "edited"));
    EXPECT_EQ(dialog.user.ActiveCell(), (CellPos{2, 2}));

    // The same text again ends the edit without a change event. The abandoned edit below ends
    // unchanged as well, and typing into the locked Fs opens no edit, which leaves two entries in
    // the log.
    dialog.user.Type("土質名", 1, "崩積土");
    dialog.user.TypeText("砂");
    EXPECT_TRUE(dialog.sheet.IsEditing());
    dialog.user.Press(Key::Escape);
    dialog.user.Type("Fs", 1, "9");
    EXPECT_THAT(dialog.TakeEvents(), ElementsAre("ended unchanged", "ended unchanged"));
    EXPECT_THAT(dialog.user.ColumnTexts("土質名"), ElementsAre("崩積土"));
    EXPECT_TRUE(dialog.sheet.HasFocus());
}

TEST(Sheet, OpeningACellAndLeavingItKeepsItsHiddenDecimals) {
    SheetDialog dialog(Soils());
    dialog.sheet.SetText(3, 1, 1.126, 4);
    // The cell shows 1.13 for 1.126. Accepting it untouched must not store the rounded text,
    // whereas typing 1.13 by hand must.
    dialog.user.DoubleClick(3, 1);
    dialog.user.Press(Key::Enter);
    EXPECT_EQ(dialog.sheet.GetText(3, 1), 1.126);
    dialog.user.Type(3, 1, "1.13");
    EXPECT_EQ(dialog.sheet.GetText(3, 1), 1.13);
}

TEST(Sheet, AnOpenEditIsAcceptedBeforeAButtonActs) {
    SheetDialog dialog(Soils());
    double seen = 0;
    // Reads the sheet at the moment of the click, so it sees 1.2 only if the open edit was stored
    // before the handler ran.
    dialog.button.OnClick([&] { seen = dialog.sheet.GetText(3, 1); });
    dialog.user.Click(3, 1);
    dialog.user.TypeText("1.2");
    test::Window(dialog).Click("計算");
    EXPECT_EQ(seen, 1.2);

    dialog.user.TypeText("77");
    test::ExpectMessage("0.01 から 9.99 まで");
    EXPECT_FALSE(dialog.CheckControls());
    EXPECT_EQ(dialog.sheet.GetText(3, 1), 1.2);
}

TEST(Sheet, ARefusedEntrySaysWhyKeepsItsCellAndVoidsAClickButNeverTrapsTheUser) {
    SheetDialog dialog(Soils());
    int clicks = 0;
    dialog.button.OnClick([&] { ++clicks; });
    test::Window window(dialog);
    // One refusal by range in the number column and one by character in the text column. Each is
    // tried with Enter, a click on another cell and a click on the button, and the active cell
    // stays put each time.
    for (const auto& [cell, entry, reason] : {std::tuple{3, "abc", "0.01 から 9.99 までの数値を入力してください。"},
                                              std::tuple{2, "rené", "使用できない文字が含まれています。"}}) {
        dialog.user.Click(cell, 2);
        dialog.user.TypeText(entry);
        test::ExpectMessage(reason);
        dialog.user.Press(Key::Enter);
        EXPECT_EQ(dialog.user.Text(cell, 2), "") << entry;
        EXPECT_EQ(dialog.user.ActiveCell(), (CellPos{cell, 2})) << entry;

        dialog.user.TypeText(entry);
        test::ExpectMessage(reason);
        dialog.user.Click(cell, 4);
        EXPECT_EQ(dialog.user.ActiveCell(), (CellPos{cell, 2})) << entry;

        dialog.user.TypeText(entry);
        test::ExpectMessage(reason);
        window.Click("計算");
        EXPECT_EQ(clicks, 0) << entry;
        EXPECT_TRUE(dialog.sheet.HasFocus()) << entry;
    }
    // A refused entry raises no event, not even the one for an ended edit.
    EXPECT_THAT(dialog.events, IsEmpty());

    dialog.user.TypeText("abc");
    // Cancel closes the dialog with a bad entry still open, and no message is announced because
    // none may come.
    window.Click("ｷｬﾝｾﾙ");
    EXPECT_FALSE(window.IsOpen());
}

TEST(Sheet, CheckAndListCellsTakeOnlyTheirChoices) {
    SheetDialog dialog(Soils());
    dialog.user.Click("採用", 2);
    EXPECT_THAT(dialog.TakeEvents(), ElementsAre("change 1,2", "ticked", "edited"));
    EXPECT_EQ(dialog.sheet.GetTextInt(1, 2), 1);
    // Space takes the tick from 1 back to 0, and the refused 2 leaves it there.
    dialog.user.Press(Key::Space);
    test::ExpectMessage("1 個の値は貼り付けられませんでした。");
    dialog.user.Paste("採用", 2, "2");
    EXPECT_EQ(dialog.sheet.GetTextInt(1, 2), 0);

    test::ExpectMenu("地山");
    dialog.user.DoubleClick("区分", 1);
    test::ExpectMessage("1 個の値は貼り付けられませんでした。");
    // The first line is not in the list, so row 1 keeps the menu's choice, while the second line
    // still goes into row 2.
    dialog.user.Paste("区分", 1, "岩盤\n盛土");
    EXPECT_THAT(dialog.user.ColumnTexts("区分"), ElementsAre("地山", "盛土"));
}

TEST(Sheet, BlockCommandsSpareLockedAndHiddenCells) {
    SheetDialog dialog(Soils());
    dialog.sheet.SetText(4, ui::kAll, "1.1");
    test::ExpectMessage("個の値は貼り付けられませんでした。");
    // The block starts at row 3 of 4, so its third line falls off the sheet, and its last column
    // meets the locked Fs. What remains is stored row by row, with a change event for each cell
    // and one "edited" for the whole command.
    dialog.user.Paste(2, 3, "砂\t1\t7\n礫\t2\t7\n岩\t3\t7\n");
    EXPECT_THAT(dialog.TakeEvents(), ElementsAre("change 2,3", "change 3,3", "change 2,4", "change 3,4", "edited"));

    dialog.sheet.SetColumnHidden(3, true);
    // Corners given in reverse come back in order, as columns 2 to 4 and rows 3 to 4.
    dialog.user.Select({4, 4, 2, 3});
    EXPECT_EQ(dialog.sheet.GetRange(), (CellRange{2, 3, 4, 4}));
    // The copy leaves out the hidden column but includes the locked one. The clearing spares both,
    // which is why 2.00 and 1.1 are still in row 4.
    dialog.user.Cut();
    EXPECT_EQ(GetClipboardText(), "砂\t1.1\n礫\t1.1\n");
    dialog.sheet.SetColumnHidden(3, false);
    EXPECT_THAT(dialog.user.RowTexts(4), ElementsAre("0", "", "2.00", "1.1", ""));

    dialog.user.Click(0, 0);
    EXPECT_TRUE(dialog.sheet.IsAllSelected());
    dialog.user.Press(Key::Delete);
    EXPECT_EQ(dialog.user.Copy(), "\t\t\t1.1\t\n\t\t\t1.1\t\n\t\t\t1.1\t\n\t\t\t1.1\t\n");
}

TEST(Sheet, RowsAreInsertedAndDeletedByKeyAndMenu) {
    SheetDialog dialog(Elevations());
    // Six values for five rows: the sheet grows by one.
    dialog.user.Paste(1, 1, "1\n2\n3\n4\n5\n6");
    dialog.user.Select(CellRange::Rows(2, 3));
    // As many empty rows go in above the selection as it has rows, here two.
    dialog.user.Press(Key::Insert);
    EXPECT_THAT(dialog.user.ColumnTexts(1), ElementsAre("1.0", "", "", "2.0", "3.0", "4.0", "5.0", "6.0"));

    dialog.user.Select(CellRange::Rows(3, 6));
    dialog.TakeEvents();
    test::ExpectMenu("削除");
    // The click lands inside the selected rows 3 to 6 and keeps them selected, so all four are
    // deleted. Deleting rows raises "edited" without any change event.
    dialog.user.RightClick(1, 4);
    EXPECT_THAT(dialog.user.ColumnTexts(1), ElementsAre("1.0", "", "5.0", "6.0"));
    EXPECT_THAT(dialog.events, ElementsAre("edited"));

    // A click on the heading selects the whole column.
    dialog.user.Click(1, 0);
    dialog.user.Press(Key::Delete);
    dialog.user.Type(1, 1, "8");
    EXPECT_THAT(dialog.user.ColumnTexts(1), ElementsAre("8.0"));
}

TEST(Sheet, OnlyTheUsersMovesRaiseLeaveEventsAndKeysSkipHiddenColumns) {
    SheetDialog dialog(Soils());
    dialog.sheet.OnLeaveCell([&](CellPos, CellPos to) { dialog.events.push_back(Format("%d,%d", to.col, to.row)); });
    dialog.sheet.OnLeaveRow([&](int from, int to) { dialog.events.push_back(Format("row %d>%d", from, to)); });
    dialog.sheet.OnKeyDown([](Key key) { return key == Key::Up; });
    dialog.sheet.SetColumnHidden(2, true);
    // A move by the program is not logged; the first entry comes from the Right key, which skips
    // hidden column 2.
    dialog.sheet.SetActiveLocation(1, 3);
    for (const Key key : {Key::Right, Key::Down, Key::Down, Key::Up, Key::Tab}) {
        dialog.user.Press(key);
    }
    // Leaving a cell is reported before leaving its row. The second Down is already on the last
    // row and the handler swallows Up, so neither adds an entry. Tab then passes the locked column
    // 4.
    EXPECT_THAT(dialog.events, ElementsAre("3,3", "3,4", "row 3>4", "5,4"));
    dialog.user.Press(Key::Tab);
    EXPECT_TRUE(dialog.button.HasFocus());
}

TEST(Sheet, AReadOnlySheetTakesNothingAndLeavesEnterToTheDialog) {
    ui::SheetSetup setup = Soils();
    setup.readOnly = true;
    SheetDialog dialog(setup);
    // No message is announced for these three attempts: a read-only sheet ignores them silently.
    dialog.user.Click("採用", 1);
    dialog.user.Type(2, 1, "砂");
    dialog.user.Paste(2, 1, "砂");
    EXPECT_EQ(dialog.sheet.GetLastDataRow(), 0);
    dialog.user.Press(Key::Enter);
    EXPECT_TRUE(dialog.button.HasFocus());
}

TEST(Sheet, AHandlerMayEmptyTheSheetInTheMiddleOfACommand) {
    SheetDialog dialog(Soils());
    // Runs on the first pasted cell, so the rest of the paste finds its rows gone and has to give
    // up without touching them.
    dialog.sheet.OnChange([&](int, int) { dialog.sheet.SetRowCount(0); });
    test::ExpectMessage("個の値は貼り付けられませんでした。");
    dialog.user.Paste(2, 1, "砂\t1\n礫\t2");
    EXPECT_EQ(dialog.sheet.GetActiveLocation(), CellPos{});
    dialog.sheet.SetRowCount(2);
    // The same handler now removes the rows while a typed entry is being accepted.
    dialog.user.Type(2, 2, "砂");
    dialog.sheet.SetRowCount(2);
    EXPECT_EQ(dialog.sheet.GetActiveLocation(), (CellPos{1, 1}));
}

TEST(Sheet, ColumnsAndTheDialogGrowSoThatNothingIsClipped) {
    SheetDialog dialog(Soils());
    const std::string name = "風化した凝灰角礫岩 (Weathered tuff breccia)";
    dialog.sheet.SetText(2, 4, name);
    // Column and dialog sizes are read after the pending layout work has run.
    test::Settle();
    ui::SheetView& view = dialog.View();
    EXPECT_GT(view.CellRect({2, 4}).width(), view.fontMetrics().horizontalAdvance(ui::ToQString(name)));
    EXPECT_TRUE(view.viewport()->rect().contains(view.CellRect({5, 4})));
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
}

TEST(Sheet, ScrollsToTheActiveCellAndPaintsItsColour) {
    SheetDialog dialog(Soils());
    dialog.sheet.SetRowCount(5000);
    dialog.sheet.SetColumnCount(60);
    for (int col = 6; col <= 60; ++col) {
        dialog.sheet.SetText(col, 0, col);
    }
    dialog.sheet.SetBackColor(50, 4321, kRed);
    dialog.sheet.SetActiveLocation(50, 4321);
    test::Settle();
    const QRect cell = dialog.View().CellRect({50, 4321});
    // An assertion that stops the test, because the pixel read next has to lie inside the grabbed
    // picture.
    ASSERT_TRUE(dialog.View().viewport()->rect().contains(cell));
    EXPECT_EQ(dialog.View().viewport()->grab().toImage().pixelColor(cell.center()), QColor(Qt::red));
    dialog.user.Click(7, 12);
    EXPECT_EQ(dialog.user.ActiveCell(), (CellPos{7, 12}));
}

TEST(Sheet, TheTableForAReportIsWhatIsShown) {
    SheetDialog dialog(Soils());
    CSpreadSheet7& sheet = dialog.sheet;
    sheet.SetText(1, 1, 1);
    sheet.SetText(2, 1, "崩積土");
    sheet.SetText(3, 1, 8.5, 4);
    sheet.SetText(4, 1, "0.98");
    sheet.SetForeColor(4, 1, kRed);
    sheet.SetColumnHidden(5, true);

    // Column 0 of the table holds the row numbers, and hidden column 5 is missing. Texts come as
    // displayed: 8.5 as 8.50 and a tick as a circle.
    const ui::SheetTable table = test::Window(dialog).Find<CSpreadSheet7>().GetTable();
    EXPECT_THAT(table.columns, ElementsAre(FieldsAre("", ""), FieldsAre("採用", ""), FieldsAre("土質名", ""),
                                           FieldsAre("粘着力\n(kN/㎡)", "強度"), FieldsAre("Fs", "強度")));
    ASSERT_EQ(table.rows.size(), 4u);
    using enum ui::HAlign;
    EXPECT_THAT(table.rows[0],
                ElementsAre(FieldsAre("1", Center, kBlack, kWhite), FieldsAre("○", Center, kBlack, kWhite),
                            FieldsAre("崩積土", Left, kBlack, kWhite), FieldsAre("8.50", Right, kBlack, kWhite),
                            FieldsAre("0.98", Right, kRed, kCream)));
    // The driver finds the sheet by a heading whose line break is written as a space, and the
    // column by its group and heading together.
    EXPECT_EQ(test::SheetDriver(test::Window(dialog), "粘着力 (kN/㎡)").Number("強度 Fs", 1), 0.98);
}

}  // namespace
