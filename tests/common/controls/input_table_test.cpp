#include "common/controls/input_table.h"

#include <gmock/gmock.h>

#include "platform/ui/controls/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sheet/cell_entry.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace {

using testing::ElementsAre;
using ui::Key;

enum class Fixing { Bonded = 0, Mechanical = 1 };

/// A row such as an anchor list has.
struct Anchor {
    CString name;
    double length = kNotSet;  ///< m
    double force = kNotSet;   ///< kN/m
    int strands = 0;
    Fixing fixing = Fixing::Bonded;
    bool used = false;
};

std::vector<InputColumn<Anchor>> AnchorColumns() {
    return {TextColumn("名称", &Anchor::name, {.align = ui::HAlign::Left, .minChars = 8}),
            NumberColumn("長さ(m)", &Anchor::length, {.decimals = 2, .min = 0.5, .max = 50.0})
                .LockedWhen([](const Anchor& anchor) { return !anchor.used; }),
            QuantityColumn("設計力", &Anchor::force, UnitKind::RestrainingForce, {.decimals = 1, .min = 0, .max = 999}),
            NumberColumn("本数", &Anchor::strands, {.decimals = 0, .min = 0, .max = 12}),
            ChoiceColumn("定着", &Anchor::fixing, {"付着", "機械式"}),
            CheckColumn("採用", &Anchor::used)};
}

/// An open dialog with an anchor table bound to `rows`.
class AnchorDialog : public ui::CDialog {
public:
    explicit AnchorDialog(std::vector<Anchor>& rows, ui::RecordSheetSetup layout = {.spareRows = 2, .rowEditing = true})
        : CDialog(nullptr, "アンカー"), table(AnchorColumns(), std::move(layout)) {
        SetLayout(ui::Column{table, ui::Row{ui::Stretch{}, button}});
        table.OnRecordChanged([this](int row, int) { changed.push_back(row); });
        Create();
        table.Bind(rows);
        test::Settle();
    }

    InputTable<Anchor> table;
    ui::Button button{"計算"};
    test::SheetDriver user{table};
    std::vector<int> changed;
};

/// Keeps the unit switch as it was.
class GravitationalUnits {
public:
    GravitationalUnits() { CUnitFilter::EnableSIUnit(false); }
    ~GravitationalUnits() { CUnitFilter::EnableSIUnit(true); }
};

TEST(InputTable, ShowsTheRowsAndWritesEachEntryIntoItsMember) {
    std::vector<Anchor> rows = {{"A1", 12.345, 300.0, 4, Fixing::Mechanical, true}, {.name = "A2"}};
    AnchorDialog dialog(rows);
    test::SheetDriver& user = dialog.user;

    EXPECT_THAT(user.Headings(), ElementsAre("名称", "長さ(m)", "設計力\n(kN/m)", "本数", "定着", "採用"));
    EXPECT_THAT(user.RowTexts(1), ElementsAre("A1", "12.35", "300.0", "4", "機械式", "1"));
    EXPECT_THAT(user.RowTexts(2), ElementsAre("A2", "", "", "0", "付着", "0"));
    EXPECT_EQ(user.RowCount(), 4);  // two spare rows

    user.Type("名称", 2, "A2'");
    user.Click("採用", 2);
    user.Type("長さ(m)", 2, "７．５");
    user.Type("本数", 2, "3");
    user.Type("定着", 2, "機械式");
    user.Type("設計力(kN/m)", 1, "");
    EXPECT_EQ(rows[1].name, "A2'");
    EXPECT_TRUE(rows[1].used);
    EXPECT_EQ(rows[1].length, 7.5);
    EXPECT_EQ(rows[1].strands, 3);
    EXPECT_EQ(rows[1].fixing, Fixing::Mechanical);
    EXPECT_EQ(rows[0].force, kNotSet);
    // A value that the user left alone keeps the decimals that the sheet does not show.
    EXPECT_EQ(rows[0].length, 12.345);
    EXPECT_THAT(dialog.changed, ElementsAre(1, 1, 1, 1, 1, 0));
}

TEST(InputTable, ARefusedEntryLeavesTheRowAndSaysWhatTheCellTakes) {
    std::vector<Anchor> rows = {{"A1", 10.0, 300.0, 4, Fixing::Bonded, true}};
    AnchorDialog dialog(rows);
    const struct {
        int column;
        const char* entry;
    } refused[] = {{2, "0.4"}, {2, "x"}, {4, "13"}, {5, "溶接"}, {1, "A한"}};
    for (const auto& [column, entry] : refused) {
        SCOPED_TRACE(entry);
        // The sheet's own message, which a number field gives as well.
        const ui::CellType type = AnchorColumns()[static_cast<size_t>(column - 1)].field.look.type;
        test::ExpectMessage(ui::DescribeAcceptedEntries(type));
        dialog.user.Type(column, 1, entry);
    }
    EXPECT_THAT(dialog.user.RowTexts(1), ElementsAre("A1", "10.00", "300.0", "4", "付着", "1"));
    EXPECT_EQ(rows[0].length, 10.0);
    EXPECT_EQ(rows[0].strands, 4);
    EXPECT_THAT(dialog.changed, testing::IsEmpty());

    // The cells of a row that is not used are locked, and unlock with its switch.
    dialog.user.Click("採用", 1);
    EXPECT_TRUE(dialog.user.IsLocked("長さ(m)", 1));
    EXPECT_FALSE(dialog.user.IsLocked("本数", 1));
    dialog.user.Click("採用", 1);
    EXPECT_FALSE(dialog.user.IsLocked("長さ(m)", 1));
}

TEST(InputTable, InsertedDeletedAndNewRowsFollowTheSheet) {
    std::vector<Anchor> rows = {{.name = "A1"}, {.name = "A2"}, {.name = "A3"}};
    AnchorDialog dialog(rows);
    test::SheetDriver& user = dialog.user;

    user.SelectRow(2);
    user.Press(Key::Insert);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].name, "");
    EXPECT_EQ(rows[2].name, "A2");
    EXPECT_EQ(user.Text("本数", 2), "0");

    user.Select({1, 1, 1, 2});
    user.Press(Key::Delete);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A2");
    EXPECT_EQ(user.Text("名称", 1), "A2");
    EXPECT_EQ(user.RowCount(), 6);  // a deletion keeps the room to type
    EXPECT_EQ(dialog.table.GetActiveRow(), &rows[0]);

    // Typing below the rows, into a spare row, adds rows down to it.
    user.Type("名称", 5, "A9");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].name, "A9");
    EXPECT_EQ(user.Text("定着", 4), "付着");
    EXPECT_EQ(user.RowCount(), 7);
    EXPECT_EQ(dialog.table.GetActiveRow(), nullptr);  // Enter went on to a spare row
}

TEST(InputTable, AForceIsShownAndTypedInTheProgramsUnit) {
    const GravitationalUnits tf;
    std::vector<Anchor> rows = {{.force = 98.0665}};
    AnchorDialog dialog(rows);
    // 98.0665 kN/m / 9.80665 kN/tf = 10 tf/m; the range 0 to 999 is one of tf/m.
    EXPECT_EQ(dialog.user.Headings()[2], "設計力\n(tf/m)");
    EXPECT_EQ(dialog.user.Text("設計力(tf/m)", 1), "10.0");
    dialog.user.Type("設計力(tf/m)", 1, "2.5");
    EXPECT_DOUBLE_EQ(rows[0].force, 2.5 * 9.80665);
    dialog.user.Type("設計力(tf/m)", 1, "998");
    EXPECT_DOUBLE_EQ(rows[0].force, 998 * 9.80665);
}

TEST(InputTable, ThePrintedConditionsAreTheRowsAsShown) {
    std::vector<Anchor> rows = {{"A1", 12.345, 300.0, 4, Fixing::Mechanical, true}, {.name = "A2"}};
    const ReportTable printed = PrintedTable("アンカー", AnchorColumns(), {.spareRows = 3, .rowEditing = true}, rows);
    EXPECT_EQ(printed.caption, "アンカー");
    EXPECT_THAT(printed.headings, ElementsAre("", "名称", "長さ(m)", "設計力\n(kN/m)", "本数", "定着", "採用"));
    ASSERT_EQ(printed.rows.size(), 2u);
    std::vector<CString> first;
    for (const ReportCell& cell : printed.rows[0]) {
        first.push_back(cell.text);
    }
    EXPECT_THAT(first, ElementsAre("1", "A1", "12.35", "300.0", "4", "機械式", "○"));
}

/// A column per record and a row per field, as the road's sheets have.
TEST(InputTable, AcrossTheRecordsEnterMovesDownTheFieldsPastTheLockedOnes) {
    std::vector<Anchor> rows = {{.name = "上"}, {.name = "下"}};
    AnchorDialog dialog(rows, {.recordsAcross = true, .recordHeadings = {"左", "右"}, .corner = "項目"});
    test::SheetDriver& user = dialog.user;
    EXPECT_EQ(user.Text(0, 1), "名称");
    EXPECT_EQ(user.Text(0, 0), "項目");
    EXPECT_THAT(user.Headings(), ElementsAre("左", "右"));
    user.Type("右", 3, "5");
    EXPECT_EQ(rows[1].force, 5.0);

    // The length of an anchor that is not used is locked, so Enter passes it.
    dialog.table.SetActiveRecord(0);
    std::vector<ui::CellPos> visited;
    while (dialog.table.MoveToNextEntry()) {
        visited.push_back(user.ActiveCell());
    }
    EXPECT_EQ(visited.size(), 9u);
    EXPECT_EQ(visited[0], (ui::CellPos{1, 3}));
    EXPECT_EQ(visited[4], (ui::CellPos{2, 1}));
    EXPECT_EQ(visited.back(), (ui::CellPos{2, 6}));
}

}  // namespace
