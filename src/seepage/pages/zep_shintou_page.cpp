/*
 * Keeps two tables of ground ranges, the mode that brings them into use and the two end conditions
 * in step with the driver's settings. TableOf and RowsOf give marking, inserting, deleting and
 * clicking one path for both tables, with m_sheet naming the current one. ShowPageData fills the
 * rows and controls, SavePageData writes them all back, and MarkRow publishes the active row and
 * redraws the view. The mode gates the input: at 0 EnableRanges locks the tables and their
 * controls, and OnViewClick ignores clicks.
 */
#include "seepage/pages/zep_shintou_page.h"

#include "platform/input/shapes/topograph.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/pages/corner_rows.h"

namespace {

using Row = CZepShintouPage::Row;

constexpr const char* kMouse = "マウス入力";
constexpr const char* kMouseMarked = "マウス入力 (色付きセル)";

// A row with a remark but no coordinates is not blank, so the remark outlives a save.
bool IsEmptyRow(const Row& row) {
    return !isvalids(row.a.x) && !isvalids(row.a.y) && !isvalids(row.b.x) && !isvalids(row.b.y) && row.text.empty();
}

// rows and marked are held by reference and read at each painting, so MarkRow only has to change
// the number and show the table again. Both must outlive the columns, as the members passed by the
// constructor do.
std::vector<InputColumn<Row>> Columns(const std::vector<Row>& rows, const int& marked) {
    const auto dress = [&rows, &marked](const Row& row) {
        // The row is recognised by its address, since two rows may hold equal values; this needs
        // the table to pass the element of the vector and not a copy. marked counts from 1: 3
        // means rows[2], and with only 2 rows the size check leaves all of them white.
        const bool isMarked =
            marked > 0 && static_cast<size_t>(marked) <= rows.size() && &rows[static_cast<size_t>(marked) - 1] == &row;
        return ui::CellDress{.backColor = isMarked ? kMarkedRowColor : kWhite};
    };
    return {NumberColumn<Row>(
                "X1", [](auto& r) -> auto& { return r.a.x; }, AnyNumber(3))
                .DressedBy(dress),
            NumberColumn<Row>(
                "Y1", [](auto& r) -> auto& { return r.a.y; }, AnyNumber(3))
                .DressedBy(dress),
            NumberColumn<Row>(
                "X2", [](auto& r) -> auto& { return r.b.x; }, AnyNumber(3))
                .DressedBy(dress),
            NumberColumn<Row>(
                "Y2", [](auto& r) -> auto& { return r.b.y; }, AnyNumber(3))
                .DressedBy(dress),
            TextColumn("備考", &Row::text)};
}

std::vector<Row> RowsFrom(const std::vector<CZepseRange>& ranges) {
    std::vector<Row> rows;
    for (const CZepseRange& r : ranges) {
        rows.push_back({{r.x1, r.y1}, {r.x2, r.y2}, r.text});
    }
    return rows;
}

std::vector<CZepseRange> RangesFrom(const std::vector<Row>& rows) {
    std::vector<CZepseRange> ranges;
    for (const Row& r : FilledRows(rows, &IsEmptyRow)) {
        ranges.push_back({r.a.x, r.a.y, r.b.x, r.b.y, r.text});
    }
    return ranges;
}

bool SameRanges(const std::vector<CZepseRange>& a, const std::vector<CZepseRange>& b) {
    // Ranges are matched by position, so the same two in swapped order count as different.
    return std::ranges::equal(a, b, [](const CZepseRange& p, const CZepseRange& q) {
        return p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2;
    });
}

}  // namespace

CZepShintouPage::CZepShintouPage()
    : m_inTable(Columns(m_in, m_markedIn),
                {.visibleRows = 6, .leastRows = 20, .rowEditing = true, .lockBackColor = RGB(200, 200, 200)}),
      m_outTable(Columns(m_out, m_markedOut),
                 {.visibleRows = 6, .leastRows = 20, .rowEditing = true, .lockBackColor = RGB(200, 200, 200)}) {
    SetLayout(ui::Column{
        ui::Group{"浸透面・浸出面の設定",
                  ui::Column{
                      m_mode,
                      ui::Row{ui::Group{"浸透しない領域", ui::Column{m_inTable, ui::Row{m_inMouse, ui::Stretch{},
                                                                                        m_insertIn, m_deleteIn}}},
                              ui::Group{"浸出しない領域", ui::Column{m_outTable, ui::Row{m_outMouse, ui::Stretch{},
                                                                                         m_insertOut, m_deleteOut}}}}}},
        ui::Group{"水位境界条件", ui::Row{m_left, m_right, ui::Stretch{}}},
    });
    m_mode.OnChange([this] {
        // Saved before MarkRow, whose redraw should find the new mode in the settings.
        SavePageData();
        EnableRanges();
        MarkRow(m_sheet);
    });
    m_left.OnChange([this] { SavePageData(); });
    m_right.OnChange([this] { SavePageData(); });
    m_inMouse.OnChange([this] { OnMouseCheck(Sheet::NoInfiltration); });
    m_outMouse.OnChange([this] { OnMouseCheck(Sheet::NoExudation); });
    // The handlers capture sheet by value, as they run long after the loop variable is gone.
    for (const Sheet sheet : {Sheet::NoInfiltration, Sheet::NoExudation}) {
        TableOf(sheet).OnRecordsEdited([this] {
            SavePageData();
            RedrawView();
        });
        TableOf(sheet).OnRecordClick([this, sheet](int, int) { MarkRow(sheet); });
        TableOf(sheet).OnLeaveRow([this, sheet](int, int) { MarkRow(sheet); });
    }
}

void CZepShintouPage::ShowPageData() {
    const CZepseSettings& set = GetZepseDriver().set;
    m_in = RowsFrom(set.noInfiltration);
    m_out = RowsFrom(set.noExudation);
    m_inTable.Bind(m_in);
    m_outTable.Bind(m_out);
    // A stored mode other than 1 shows as the whole surface, and the next save turns it into 0.
    m_mode.SetValue(set.faceMode == 1 ? 1 : 0);
    m_left.SetValue(set.leftFixed != 0);
    m_right.SetValue(set.rightFixed != 0);
    EnableRanges();
}

void CZepShintouPage::SavePageData() {
    CZepseSettings& set = GetZepseDriver().set;
    set.faceMode = m_mode.GetValue();
    set.leftFixed = m_left.GetValue() ? 1 : 0;
    set.rightFixed = m_right.GetValue() ? 1 : 0;
    // The ranges are stored in both modes, so changing to the whole surface and back loses none of
    // them.
    set.noInfiltration = RangesFrom(m_in);
    set.noExudation = RangesFrom(m_out);
}

bool CZepShintouPage::IsChangedSinceBackup() {
    // The comparison is between settings and backup, so what the page holds must reach the
    // settings first. Asking therefore changes them.
    SavePageData();
    const CZepseSettings& set = GetZepseDriver().set;
    return set.faceMode != m_backup.faceMode || set.leftFixed != m_backup.leftFixed ||
           set.rightFixed != m_backup.rightFixed || !SameRanges(set.noInfiltration, m_backup.noInfiltration) ||
           !SameRanges(set.noExudation, m_backup.noExudation);
}

void CZepShintouPage::BackupData() {
    const CZepseSettings& set = GetZepseDriver().set;
    // Filled by position in the order of Backup. The first three members are all int, so swapping
    // two of them would still compile and later restore the wrong values.
    m_backup = {set.faceMode, set.leftFixed, set.rightFixed, set.noInfiltration, set.noExudation};
}

void CZepShintouPage::RestoreBackup() {
    CZepseSettings& set = GetZepseDriver().set;
    set.faceMode = m_backup.faceMode;
    set.leftFixed = m_backup.leftFixed;
    set.rightFixed = m_backup.rightFixed;
    set.noInfiltration = m_backup.noInfiltration;
    set.noExudation = m_backup.noExudation;
    // Brings the rows and controls back as well; otherwise the next save would put the abandoned
    // input into the settings again.
    ShowPageData();
}

void CZepShintouPage::EnableRanges() {
    const bool on = m_mode.GetValue() != 0;
    for (InputTable<Row>* table : {&m_inTable, &m_outTable}) {
        table->SetLock(ui::CellRange::All(), !on);
    }
    // The list type is spelt out because the elements point to different control classes, from
    // which no common type could be deduced.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&m_inMouse, &m_outMouse, &m_insertIn, &m_deleteIn,
                                                                    &m_insertOut, &m_deleteOut}) {
        control->EnableWindow(on);
    }
}

void CZepShintouPage::MarkRow(Sheet sheet) {
    m_sheet = sheet;
    // Active record 0 gives mark 1, and the table not chosen gets 0, so at most one of the two
    // tables has a coloured row.
    m_markedIn = sheet == Sheet::NoInfiltration ? m_inTable.GetActiveRecord() + 1 : 0;
    m_markedOut = sheet == Sheet::NoExudation ? m_outTable.GetActiveRecord() + 1 : 0;
    GetKindData().marks.noInfiltration = m_markedIn;
    GetKindData().marks.noExudation = m_markedOut;
    m_inMouse.SetWindowText(sheet == Sheet::NoInfiltration ? kMouseMarked : kMouse);
    m_outMouse.SetWindowText(sheet == Sheet::NoExudation ? kMouseMarked : kMouse);
    m_inTable.ShowRecords();
    m_outTable.ShowRecords();
    EnableRanges();
    RedrawView();
}

void CZepShintouPage::OnMouseCheck(Sheet sheet) {
    if ((sheet == Sheet::NoInfiltration ? m_inMouse : m_outMouse).GetValue()) {
        TableOf(sheet).SetFocus();
        MarkRow(sheet);
    }
    SetMouseInput(m_inMouse.GetValue() || m_outMouse.GetValue());
}

// Unlike DeleteRow this does not save: the new row is blank and RangesFrom leaves blank rows out,
// so the stored ranges would come out the same. A record past the end of the rows inserts nothing.
void CZepShintouPage::InsertRow(Sheet sheet) {
    std::vector<Row>& rows = RowsOf(sheet);
    const int record = TableOf(sheet).GetActiveRecord();
    if (record >= 0 && static_cast<size_t>(record) <= rows.size()) {
        rows.insert(rows.begin() + record, Row{});
    }
    TableOf(sheet).ShowRecords();
}

void CZepShintouPage::DeleteRow(Sheet sheet) {
    std::vector<Row>& rows = RowsOf(sheet);
    const int record = TableOf(sheet).GetActiveRecord();
    if (record >= 0 && static_cast<size_t>(record) < rows.size()) {
        rows.erase(rows.begin() + record);
    }
    TableOf(sheet).ShowRecords();
    SavePageData();
    RedrawView();
}

void CZepShintouPage::OnViewClick(double x, double y) {
    const CSpTopograph* ground = GetTopography();
    // The lock on the tables does not stop a click in the view, so the mode is tested here too.
    // Without a ground line there is nothing to place the corner on.
    if (m_mode.GetValue() == 0 || !ground) {
        return;
    }
    const std::optional<NearPoint> onGround = ground->GetOnlineNear({x, y});
    if (!onGround) {
        return;
    }
    // A ticked box is not enough, as both can be on; the table must also be the one marked last.
    const bool inOn = m_inMouse.GetValue() && m_sheet == Sheet::NoInfiltration;
    const bool outOn = m_outMouse.GetValue() && m_sheet == Sheet::NoExudation;
    if (inOn || outOn) {
        // The corner is the point on the ground and not the click: if the ground point found for a
        // click at (12, 9) is (12, 7), then (12, 7) goes into the row.
        PutCorner(TableOf(m_sheet), RowsOf(m_sheet), &Row::a, &Row::b, onGround->point);
    }
    SavePageData();
    MarkRow(m_sheet);
}

void CZepShintouPage::OnShowPage() {
    MarkRow(m_sheet);
}

void CZepShintouPage::OnHidePage() {
    CZepTabPage::OnHidePage();
    m_inMouse.SetValue(false);
    m_outMouse.SetValue(false);
    SetMouseInput(false);
    // -1 stands for a hidden page, where 0 means a shown page without a marked row. OnShowPage
    // replaces it through MarkRow.
    GetKindData().marks.noInfiltration = -1;
    GetKindData().marks.noExudation = -1;
    RedrawView();
}
