/*
 * Holds the mesh input as row vectors and moves it between the tables and the model: ShowPageData
 * fills the vectors from the driver's settings and the soils, and SavePageData writes them back
 * after each edit, insertion, deletion or click in the view. m_sheet remembers the table chosen
 * last, and MarkRow turns its active row into the marks that the tables and the view share. A
 * click fills a table only when its mouse box is ticked and m_sheet names it. Backups are copies
 * of the model, not of the rows, so a comparison saves first and a restore refills the rows.
 */
#include "seepage/pages/zep_mesh_page.h"

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/stratum.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialogs/zep_explain_dlgs.h"
#include "seepage/pages/corner_rows.h"

namespace {

using StratumRow = CZepMeshPage::StratumRow;
using RegionRow = CZepMeshPage::RegionRow;
using PointRow = CZepMeshPage::PointRow;

constexpr const char* kMouse = "マウス入力";
constexpr const char* kMouseMarked = "マウス入力 (色付きセル)";

// A region is blank only when all six cells are unset. One with X1 alone typed in counts as
// filled, so it is stored with its other values still kNotSet.
bool IsEmptyRegion(const RegionRow& row) {
    return !isvalids(row.a.x) && !isvalids(row.a.y) && !isvalids(row.b.x) && !isvalids(row.b.y) &&
           !isvalids(row.size1) && !isvalids(row.size2);
}

bool IsEmptyPoint(const PointRow& row) {
    return !isvalids(row.p.x) && !isvalids(row.p.y);
}

std::vector<InputColumn<StratumRow>> StrataColumns() {
    // The colour column has no text, since the background of the cell carries the information.
    // Only the two sizes can be set to a number here, from 0 to 999.9.
    return {ShownColumn<StratumRow>("地層名", &StratumRow::layer),
            ShownColumn<StratumRow>("表示\n色", [](const StratumRow&) { return CString(); })
                .DressedBy([](const StratumRow& row) { return ui::CellDress{.backColor = row.color}; }),
            NumberColumn("メッシュ\n大きさ1(m)", &StratumRow::size1, {.decimals = 1, .min = 0.0, .max = 999.9}),
            NumberColumn("メッシュ\n大きさ2(m)", &StratumRow::size2, {.decimals = 1, .min = 0.0, .max = 999.9})};
}

}  // namespace

// The corner columns use lambdas because a pointer to member cannot reach through a to a.x, while
// size1 lies directly in the row. m_markedRegion and m_markedPoint are declared after the tables
// and get their 0 later than this list runs, so a dressing may refer to them here but must not
// read them before a cell is painted.
CZepMeshPage::CZepMeshPage()
    : m_strataTable(StrataColumns(), {.visibleRows = 5}),
      m_regionTable({NumberColumn<RegionRow>(
                         "X1", [](auto& r) -> auto& { return r.a.x; }, AnyNumber(3))
                         .DressedBy(MarkedRowDress(m_regions, m_markedRegion)),
                     NumberColumn<RegionRow>(
                         "Y1", [](auto& r) -> auto& { return r.a.y; }, AnyNumber(3))
                         .DressedBy(MarkedRowDress(m_regions, m_markedRegion)),
                     NumberColumn<RegionRow>(
                         "X2", [](auto& r) -> auto& { return r.b.x; }, AnyNumber(3))
                         .DressedBy(MarkedRowDress(m_regions, m_markedRegion)),
                     NumberColumn<RegionRow>(
                         "Y2", [](auto& r) -> auto& { return r.b.y; }, AnyNumber(3))
                         .DressedBy(MarkedRowDress(m_regions, m_markedRegion)),
                     NumberColumn("大きさ1(m)", &RegionRow::size1, {.decimals = 1, .min = 0.0, .max = 999.9}),
                     NumberColumn("大きさ2(m)", &RegionRow::size2, {.decimals = 1, .min = 0.0, .max = 999.9})},
                    {.visibleRows = 5, .leastRows = 20, .rowEditing = true}),
      m_pointTable({NumberColumn<PointRow>(
                        "X", [](auto& r) -> auto& { return r.p.x; }, AnyNumber(3))
                        .DressedBy(MarkedRowDress(m_points, m_markedPoint)),
                    NumberColumn<PointRow>(
                        "Y", [](auto& r) -> auto& { return r.p.y; }, AnyNumber(3))
                        .DressedBy(MarkedRowDress(m_points, m_markedPoint))},
                   {.visibleRows = 5, .leastRows = 500, .rowEditing = true}) {
    SetLayout(ui::Column{
        ui::Row{ui::Group{"基本メッシュ", m_type}, ui::Stretch{}, m_explain},
        // The narrow tables share a row and the wide one of the regions has its own, so that the page leaves the view
        // room for the section.
        ui::Row{
            ui::Group{"基本メッシュの地層ごとの大きさ", m_strataTable},
            ui::Group{"追加点",
                      ui::Column{m_pointTable, ui::Row{m_pointMouse, ui::Stretch{}, m_insertPoint, m_deletePoint}}},
        },
        ui::Group{"部分メッシュ",
                  ui::Column{m_regionTable, ui::Row{m_regionMouse, ui::Stretch{}, m_insertRegion, m_deleteRegion}}},
    });
    m_explain.OnClick([] { CZepExplainMeshDlg().DoModal(); });
    m_regionMouse.OnChange([this] { OnMouseCheck(Sheet::Regions); });
    m_pointMouse.OnChange([this] { OnMouseCheck(Sheet::Points); });
    m_strataTable.OnRecordsEdited([this] { SavePageData(); });
    m_regionTable.OnRecordsEdited([this] {
        SavePageData();
        RedrawView();
    });
    m_pointTable.OnRecordsEdited([this] {
        SavePageData();
        RedrawView();
    });
    // The strata table takes no clicks from the view: choosing it sets both marks to 0, and the
    // colour leaves the other two tables.
    m_strataTable.OnRecordClick([this](int, int) { MarkRow(Sheet::Strata); });
    m_regionTable.OnRecordClick([this](int, int) { MarkRow(Sheet::Regions); });
    m_pointTable.OnRecordClick([this](int, int) { MarkRow(Sheet::Points); });
    m_regionTable.OnLeaveRow([this](int, int) { MarkRow(Sheet::Regions); });
    m_pointTable.OnLeaveRow([this](int, int) { MarkRow(Sheet::Points); });
}

void CZepMeshPage::ShowPageData() {
    const CZepseSettings& set = GetZepseDriver().set;
    m_strata.clear();
    for (int i = 0; i < GetStratumCount(); ++i) {
        const CSpStratum& stratum = *GetStratum(i);
        StratumRow row{.layer = stratum.GetPropString(0), .color = stratum.GetPropColor()};
        // A stratum without a soil keeps unset sizes and propIndex -1, by which SavePageData
        // passes over it.
        if (const CStratumProp* soil = stratum.GetPropPtr()) {
            row.size1 = soil->seepage.meshSize1;
            row.size2 = soil->seepage.meshSize2;
            row.propIndex = stratum.GetPropIndex();
        }
        m_strata.push_back(row);
    }
    m_regions.clear();
    for (const CZepseMeshRegion& r : set.meshRegions) {
        // Filled by position, so this must follow the member order of RegionRow: a, b, size1,
        // size2.
        m_regions.push_back({{r.x1, r.y1}, {r.x2, r.y2}, r.size1, r.size2});
    }
    m_points.clear();
    for (const CDPoint& p : set.addedPoints) {
        m_points.push_back({p});
    }
    m_strataTable.Bind(m_strata);
    m_regionTable.Bind(m_regions);
    m_pointTable.Bind(m_points);
    // The buttons count from 0 and meshType from 1: type 1 shows as button 0 and is saved as 0 + 1
    // = 1. Other stored values show as button 1, so the next save makes them 2.
    m_type.SetValue(set.meshType == 1 ? 0 : 1);
}

void CZepMeshPage::SavePageData() {
    CZepseSettings& set = GetZepseDriver().set;
    CConditionList& list = GetCondData();
    for (const StratumRow& row : m_strata) {
        // The index dates from when the rows were filled, so it is checked against the soil list
        // as it is now. The check also keeps out the -1 of a stratum without a soil.
        if (row.propIndex >= 0 && row.propIndex < list.GetStratumPropCount()) {
            CSeepageProp& seepage = list.GetStratumProp(row.propIndex).seepage;
            seepage.meshSize1 = row.size1;
            seepage.meshSize2 = row.size2;
        }
    }
    // The stored list is rebuilt without blank rows while m_regions keeps them, so a row just
    // inserted stays in the table to be filled.
    set.meshRegions.clear();
    for (const RegionRow& r : FilledRows(m_regions, &IsEmptyRegion)) {
        set.meshRegions.push_back({r.a.x, r.a.y, r.b.x, r.b.y, r.size1, r.size2});
    }
    set.addedPoints.clear();
    for (const PointRow& r : FilledRows(m_points, &IsEmptyPoint)) {
        set.addedPoints.push_back(r.p);
    }
    set.meshType = m_type.GetValue() + 1;
}

// Reads the model, not the rows. A stratum without a soil still gets an entry, so that position i
// in sizes belongs to stratum i, as RestoreBackup expects.
CZepMeshPage::Backup CZepMeshPage::Present() const {
    const CZepseSettings& set = GetZepseDriver().set;
    Backup present{.meshType = set.meshType, .regions = set.meshRegions, .points = set.addedPoints};
    for (int i = 0; i < GetStratumCount(); ++i) {
        const CStratumProp* soil = GetStratum(i)->GetPropPtr();
        present.sizes.emplace_back(soil ? soil->seepage.meshSize1 : kNotSet, soil ? soil->seepage.meshSize2 : kNotSet);
    }
    return present;
}

// Saves first because Present reads the model, so merely asking writes the page into the settings.
// The sizes are compared as a whole vector: a stratum added or removed since the backup counts as
// a change too.
bool CZepMeshPage::IsChangedSinceBackup() {
    SavePageData();
    const Backup present = Present();
    const auto sameRegion = [](const CZepseMeshRegion& a, const CZepseMeshRegion& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.size1 == b.size1 && a.size2 == b.size2;
    };
    const auto samePoint = [](const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; };
    return present.meshType != m_backup.meshType || present.sizes != m_backup.sizes ||
           !std::ranges::equal(present.regions, m_backup.regions, sameRegion) ||
           !std::ranges::equal(present.points, m_backup.points, samePoint);
}

void CZepMeshPage::BackupData() {
    m_backup = Present();
}

void CZepMeshPage::RestoreBackup() {
    CZepseSettings& set = GetZepseDriver().set;
    set.meshType = m_backup.meshType;
    set.meshRegions = m_backup.regions;
    set.addedPoints = m_backup.points;
    CConditionList& list = GetCondData();
    // Stops at the shorter of the two counts, as the number of strata may differ from that at the
    // time of the backup.
    for (int i = 0; i < GetStratumCount() && static_cast<size_t>(i) < m_backup.sizes.size(); ++i) {
        const int index = GetStratum(i)->GetPropIndex();
        if (index >= 0 && index < list.GetStratumPropCount()) {
            list.GetStratumProp(index).seepage.meshSize1 = m_backup.sizes[static_cast<size_t>(i)].first;
            list.GetStratumProp(index).seepage.meshSize2 = m_backup.sizes[static_cast<size_t>(i)].second;
        }
    }
    // The rows still hold the abandoned input; without refilling them the next SavePageData would
    // write it over the restored values.
    ShowPageData();
}

// Makes one table the target of the mouse and publishes its active row. Marks count from 1 so that
// 0 can mean no row: active record 2 of the regions gives meshRegion 3 and meshPoint 0. Both
// tables are shown again, since the colour may have to leave one as it enters the other.
void CZepMeshPage::MarkRow(Sheet sheet) {
    m_sheet = sheet;
    m_markedRegion = sheet == Sheet::Regions ? m_regionTable.GetActiveRecord() + 1 : 0;
    m_markedPoint = sheet == Sheet::Points ? m_pointTable.GetActiveRecord() + 1 : 0;
    CZepseMarks& marks = GetKindData().marks;
    marks.meshRegion = m_markedRegion;
    marks.meshPoint = m_markedPoint;
    m_regionMouse.SetWindowText(sheet == Sheet::Regions ? kMouseMarked : kMouse);
    m_pointMouse.SetWindowText(sheet == Sheet::Points ? kMouseMarked : kMouse);
    m_regionTable.ShowRecords();
    m_pointTable.ShowRecords();
    RedrawView();
}

void CZepMeshPage::OnMouseCheck(Sheet sheet) {
    const bool on = (sheet == Sheet::Regions ? m_regionMouse : m_pointMouse).GetValue();
    // Both boxes can be ticked at once, so m_sheet settles which table takes a click, and only
    // ticking changes it. Unticking one box leaves mouse input on while the other is still ticked.
    if (on) {
        (sheet == Sheet::Regions ? static_cast<CWnd&>(m_regionTable) : m_pointTable).SetFocus();
        MarkRow(sheet);
    }
    SetMouseInput(m_regionMouse.GetValue() || m_pointMouse.GetValue());
}

void CZepMeshPage::InsertRow(Sheet sheet) {
    if (sheet == Sheet::Regions) {
        const int record = m_regionTable.GetActiveRecord();
        // The table shows at least 20 lines whatever the vector holds, so the active record can
        // lie past its end. With 3 regions, record 3 appends a blank row and record 5 changes
        // nothing.
        if (record >= 0 && static_cast<size_t>(record) <= m_regions.size()) {
            m_regions.insert(m_regions.begin() + record, RegionRow{});
        }
        m_regionTable.ShowRecords();
    } else {
        const int record = m_pointTable.GetActiveRecord();
        if (record >= 0 && static_cast<size_t>(record) <= m_points.size()) {
            m_points.insert(m_points.begin() + record, PointRow{});
        }
        m_pointTable.ShowRecords();
    }
    SavePageData();
    MarkRow(sheet);
}

void CZepMeshPage::DeleteRow(Sheet sheet) {
    if (sheet == Sheet::Regions) {
        const int record = m_regionTable.GetActiveRecord();
        // Strictly less, unlike in InsertRow: with 3 regions, record 3 is a line without a row
        // behind it, and there is nothing to erase.
        if (record >= 0 && static_cast<size_t>(record) < m_regions.size()) {
            m_regions.erase(m_regions.begin() + record);
        }
        m_regionTable.ShowRecords();
    } else {
        const int record = m_pointTable.GetActiveRecord();
        if (record >= 0 && static_cast<size_t>(record) < m_points.size()) {
            m_points.erase(m_points.begin() + record);
        }
        m_pointTable.ShowRecords();
    }
    SavePageData();
    MarkRow(sheet);
}

void CZepMeshPage::OnViewClick(double x, double y) {
    if (m_regionMouse.GetValue() && m_sheet == Sheet::Regions) {
        PutCorner(m_regionTable, m_regions, &RegionRow::a, &RegionRow::b, {x, y});
    } else if (m_pointMouse.GetValue() && m_sheet == Sheet::Points) {
        const int record = m_pointTable.GetActiveRecord();
        if (record >= 0) {
            // A click into a line past the end grows the vector. With 2 points and record 4 it
            // becomes 5 long: entries 2 and 3 stay blank and are left out of the save, and entry 4
            // takes the click.
            if (static_cast<size_t>(record) >= m_points.size()) {
                m_points.resize(static_cast<size_t>(record) + 1);
            }
            m_points[static_cast<size_t>(record)].p = {x, y};
            m_pointTable.ShowRecords();
            // Moves on so that the next click fills the next line; MarkRow below then marks the
            // new active row.
            m_pointTable.SetActiveRecord(record + 1, 0);
        }
    }
    // Saving precedes MarkRow because that ends in a redraw, which should find the new values in
    // the settings.
    SavePageData();
    MarkRow(m_sheet);
}

void CZepMeshPage::OnShowPage() {
    // OnHidePage has set the shared marks to -1, so they are written anew for the table chosen
    // last.
    MarkRow(m_sheet);
}

void CZepMeshPage::OnHidePage() {
    CZepTabPage::OnHidePage();
    m_regionMouse.SetValue(false);
    m_pointMouse.SetValue(false);
    SetMouseInput(false);
    // -1 differs from the 0 that MarkRow writes for a table without a marked row, so a hidden page
    // can be told from a shown one.
    GetKindData().marks.meshRegion = -1;
    GetKindData().marks.meshPoint = -1;
    RedrawView();
}
