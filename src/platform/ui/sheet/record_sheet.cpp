/*
 * Turns cells of the base spreadsheet into fields of records and back, so that the two layouts, a
 * record per row and a record per column, share nearly all the code. SheetOf builds the base sheet
 * from the setup, and CellOf, RecordAt and FieldAt are the only places where a position is
 * converted. Values go out through ShowRecords, ShowRecord and ShowField, and come back through
 * TakeCell after a user's edit, or through ReadRecord for what TypeField has put in a cell. Until
 * Bind has supplied the records there is nothing to show, and the setup's fields alone shape the
 * sheet.
 */
#include "platform/ui/sheet/record_sheet.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// Row editing is dropped when records run across, because a row is then a field, and inserting one
// would not add a record.
SheetSetup SheetOf(const RecordSheetSetup& setup) {
    SheetSetup sheet{.showRowHeadings = setup.showRecordHeadings,
                     .visibleRows = setup.visibleRows,
                     .readOnly = setup.readOnly,
                     .highlightRow = setup.highlightRow,
                     .rowEditing = setup.rowEditing && !setup.recordsAcross};
    if (!setup.recordsAcross) {
        for (const RecordField& field : setup.fields) {
            sheet.columns.push_back(field.look);
        }
        sheet.rowHeadings = setup.recordHeadings;
        // The larger of the two wins: 4 headings with 10 least rows give 10 rows, and 12 headings
        // give 12.
        sheet.rows = std::max(static_cast<int>(setup.recordHeadings.size()), setup.leastRows);
        return sheet;
    }
    for (size_t i = 0; i < setup.recordHeadings.size(); ++i) {
        // Groups may be fewer than headings; a column past the end of the groups gets an empty
        // one. The types and locks are missing here because in this layout they belong to rows,
        // which the constructor styles.
        sheet.columns.push_back({.heading = setup.recordHeadings[i],
                                 .group = i < setup.recordGroups.size() ? setup.recordGroups[i] : "",
                                 .minChars = setup.recordMinChars});
    }
    for (const RecordField& field : setup.fields) {
        sheet.rowHeadings.push_back(field.look.heading);
    }
    sheet.rows = static_cast<int>(setup.fields.size());
    return sheet;
}

}  // namespace
}  // namespace ui

using ui::CellPos;
using ui::CellRange;
using ui::CellValue;

// The base class is constructed first, so SheetOf still reads the whole setup before it is moved
// into the member.
CRecordSheet::CRecordSheet(ui::RecordSheetSetup setup) : CSpreadSheet7(ui::SheetOf(setup)), m_setup(std::move(setup)) {
    SetText(0, 0, m_setup.corner);
    SetLockBackColor(m_setup.lockBackColor);
    if (m_setup.recordsAcross) {
        for (int field = 0; field < FieldCount(); ++field) {
            const ui::SheetColumn& look = m_setup.fields[static_cast<size_t>(field)].look;
            const CellRange line = CellRange::Rows(field + 1, field + 1);
            SetCellType(line, look.type);
            SetLock(line, look.locked);
            if (look.backColor) {
                SetBackColor(line, *look.backColor);
            }
            SetTextAlign(line, look.align);
        }
    }
    OnChange([this](int col, int row) { TakeCell(col, row); });
    OnClick([this](int col, int row) { TakeClick({col, row}); });
    OnRowsInserted([this](int row, int count) { TakeInsertion(row, count); });
    OnRowsDeleted([this](int row, int count) { TakeDeletion(row, count); });
    OnEdited([this] {
        // Locks are renewed before the greying: RenewLock goes by IsLocked and the field's own
        // lock, not by Applies, so in the other order it could release a cell that is locked only
        // for not applying.
        RenewLocks();
        GreyOutInapplicable();
        ui::Call(m_recordsEdited);
    });
}

void CRecordSheet::Bind(ui::RecordList& records) {
    m_records = &records;
    ShowRecords();
}

void CRecordSheet::ShowRecords(const Progress& progress) {
    if (!m_records) {
        return;
    }
    const int count = m_records->Count();
    if (!m_setup.recordsAcross) {
        const int fixed = std::max(static_cast<int>(m_setup.recordHeadings.size()), m_setup.leastRows);
        // Makes room before any cell is written. With 3 records, 2 spare rows and 4 least rows
        // this gives max(5, 4) = 5 rows; with no records it gives 4. Across, the headings and
        // fields have already fixed the size.
        SetRowCount(std::max(count + m_setup.spareRows, fixed));
        Clear();
    }
    for (int record = 0; record < count; ++record) {
        if (progress) {
            progress(record, count);
        }
        ShowRecord(record);
    }
    // ShowField leaves locks alone on a read-only sheet, so this pass is what sets them there.
    RenewLocks();
    GreyOutInapplicable();
}

void CRecordSheet::ShowRecord(int record) {
    if (m_records && record >= 0 && record < m_records->Count()) {
        ShowHeading(record);
        for (int field = 0; field < FieldCount(); ++field) {
            ShowField(record, field);
        }
    }
}

int CRecordSheet::GetActiveRecord() const {
    const CellPos active = GetActiveLocation();
    return active != CellPos{} ? RecordAt(active) : -1;
}

// The columns are replaced before the records are shown, since ShowField writes by the new fields.
// Before Bind only the columns change, as ShowRecords then returns at once.
void CRecordSheet::SetFields(std::vector<ui::RecordField> fields, const Progress& progress) {
    m_setup.fields = std::move(fields);
    if (!m_setup.recordsAcross) {
        std::vector<ui::SheetColumn> columns;
        for (const ui::RecordField& field : m_setup.fields) {
            columns.push_back(field.look);
        }
        SetColumns(columns);
    }
    ShowRecords(progress);
}

void CRecordSheet::SetFieldHidden(int field, bool hidden) {
    if (!m_setup.recordsAcross) {
        // The column depends on the field alone in this layout, so record 0 serves even when the
        // list is empty.
        SetColumnHidden(CellOf(0, field).col, hidden);
    }
}

void CRecordSheet::SetFieldHeading(int field, std::string_view heading) {
    // Record -1 stands for the heading line: field 2 is headed at column 3, row 0, or across at
    // column 0, row 3.
    const CellPos cell = CellOf(-1, field);
    SetText(cell.col, cell.row, heading);
}

void CRecordSheet::SetActiveRecord(int record, int field) {
    const CellPos cell = CellOf(record, field);
    SetActiveLocation(cell.col, cell.row);
}

bool CRecordSheet::MoveToNextEntry() {
    const CellPos active = GetActiveLocation();
    if (!m_records || active == CellPos{}) {
        return false;
    }
    int field = FieldAt(active);
    // The search starts just after the active field, and each later record starts again at field
    // 0, because -1 is raised before use. From a spare row the loop never runs and the result is
    // false.
    for (int record = RecordAt(active); record < m_records->Count(); ++record, field = -1) {
        while (++field < FieldCount()) {
            const CellPos cell = CellOf(record, field);
            if (!IsLocked(cell.col, cell.row)) {
                SetActiveLocation(cell.col, cell.row);
                return true;
            }
        }
    }
    return false;
}

std::optional<ui::FieldPos> CRecordSheet::GetBlockStart() const {
    const std::optional<CellPos> cell = CSpreadSheet7::GetBlockStart();
    return cell ? std::optional(ui::FieldPos{RecordAt(*cell), FieldAt(*cell)}) : std::nullopt;
}

void CRecordSheet::OnRecordChanged(std::function<void(int record, int field)> handler) {
    m_recordChanged = std::move(handler);
}

void CRecordSheet::OnRecordsEdited(std::function<void()> handler) {
    m_recordsEdited = std::move(handler);
}

void CRecordSheet::OnRecordClick(std::function<void(int record, int field)> handler) {
    m_recordClick = std::move(handler);
}

void CRecordSheet::OnAnyClick(std::function<void()> handler) {
    m_anyClick = std::move(handler);
}

// The handler is called without a test, here and in OnRecordRightClick and OnFieldEntered, so it
// must hold a function; an empty std::function throws when called.
void CRecordSheet::OnRecordDoubleClick(std::function<void(int record)> handler) {
    OnDoubleClick([this, handler = std::move(handler)](int col, int row) {
        const int record = RecordAt({col, row});
        if (col > 0 && row > 0 && m_records && record < m_records->Count()) {
            handler(record);
        }
    });
}

void CRecordSheet::OnFieldHeadingClick(std::function<void(int field)> handler) {
    m_headingClick = std::move(handler);
}

void CRecordSheet::OnCornerClick(std::function<void()> handler) {
    m_cornerClick = std::move(handler);
}

void CRecordSheet::OnRecordRightClick(std::function<void(int record, int field)> handler) {
    OnRightClick([this, handler = std::move(handler)](int col, int row) {
        handler(RecordAt({col, row}), FieldAt({col, row}));
    });
}

void CRecordSheet::OnFieldEntered(std::function<void(int record, int field)> handler) {
    OnLeaveCell([this, handler = std::move(handler)](CellPos, CellPos to) { handler(RecordAt(to), FieldAt(to)); });
}

// The inverse of RecordAt and FieldAt; both indexes move up by one to pass the headings. Record 4,
// field 2 is column 3, row 5, or across column 5, row 3.
CellPos CRecordSheet::CellOf(int record, int field) const {
    return m_setup.recordsAcross ? CellPos{record + 1, field + 1} : CellPos{field + 1, record + 1};
}

void CRecordSheet::ShowHeading(int record) {
    // Without a heading from the record the cell is left as it is, which keeps the heading of the
    // setup or the number.
    if (const std::optional<std::string> heading = m_records->Heading(record)) {
        const CellPos cell = CellOf(record, -1);
        SetText(cell.col, cell.row, *heading);
    }
}

void CRecordSheet::TakeClick(CellPos cell) {
    const int record = RecordAt(cell);
    const int field = FieldAt(cell);
    if (record < 0 && field < 0) {
        ui::Call(m_cornerClick);
        return;
    }
    // A click on a record's own heading has field -1 and ends here, so it reaches no handler.
    if (field < 0 || field >= FieldCount()) {
        return;
    }
    ui::Call(m_anyClick);
    if (record < 0) {
        ui::Call(m_headingClick, field);
    } else if (m_records && record < m_records->Count()) {
        ui::Call(m_recordClick, record, field);
    }
}

void CRecordSheet::ShowField(int record, int field) {
    if (!m_records || record < 0 || record >= m_records->Count() || field < 0 || field >= FieldCount()) {
        return;
    }
    // The cell is about to show the record's own value, so whatever the program typed there is
    // forgotten and ReadRecord will not write it.
    std::erase(m_typed, ui::FieldPos{record, field});
    if (!m_setup.readOnly) {
        RenewLock(record, field);
    }
    const CellPos cell = CellOf(record, field);
    const ui::RecordField& setup = m_setup.fields[static_cast<size_t>(field)];
    // A field that keeps 4 decimals in a cell of 2 is written with 4; one that keeps 0 is written
    // with the cell's 2.
    WriteCell(cell, m_records->Read(record, field), std::max(setup.keptDecimals, setup.look.type.decimals));
    const ui::CellDress dress = m_records->Dress(record, field);
    if (dress.foreColor) {
        SetForeColor(cell.col, cell.row, *dress.foreColor);
    }
    if (dress.backColor) {
        SetBackColor(cell.col, cell.row, *dress.backColor);
    }
    if (dress.align) {
        SetTextAlign(cell.col, cell.row, *dress.align);
    }
}

void CRecordSheet::WriteCell(CellPos cell, const CellValue& value, int decimals) {
    if (const auto* number = std::get_if<double>(&value)) {
        SetText(cell.col, cell.row, *number, decimals);
    } else if (const auto* ticked = std::get_if<bool>(&value)) {
        // A tick is stored as 1 or 0, which ReadCell turns back into a bool by comparing with 0.
        SetText(cell.col, cell.row, *ticked ? 1 : 0);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        SetText(cell.col, cell.row, *text);
    } else {
        SetText(cell.col, cell.row, "");
    }
}

void CRecordSheet::TypeField(int record, int field, const CellValue& value, int decimals) {
    if (m_records && record >= 0 && record < m_records->Count() && field >= 0 && field < FieldCount()) {
        WriteCell(CellOf(record, field), value, decimals);
        // Each position is noted once, so typing twice into a field still gives a single write,
        // with the last text.
        if (std::ranges::find(m_typed, ui::FieldPos{record, field}) == m_typed.end()) {
            m_typed.push_back({record, field});
        }
    }
}

void CRecordSheet::ReadRecord(int record) {
    if (!m_records) {
        return;
    }
    std::vector<ui::FieldPos> typed;
    // The positions leave the list before any Write, so the loop below stays valid even if the
    // record's Write shows fields and thereby changes the list.
    std::erase_if(m_typed, [&](const ui::FieldPos& at) {
        if (at.record == record) {
            typed.push_back(at);
        }
        return at.record == record;
    });
    for (const ui::FieldPos& at : typed) {
        // A position that no longer fits the records or the fields is dropped without a write.
        if (record < m_records->Count() && at.field < FieldCount()) {
            m_records->Write(record, at.field, ReadCell(CellOf(record, at.field)));
        }
    }
}

CellValue CRecordSheet::ReadCell(CellPos cell) const {
    const ui::CellKind kind = m_setup.fields[static_cast<size_t>(FieldAt(cell))].look.type.kind;
    if (kind == ui::CellKind::Check) {
        return GetTextInt(cell.col, cell.row) != 0;
    }
    if (kind == ui::CellKind::Number) {
        // A number that isvalids rejects becomes the empty value, as empty text does below, and
        // the record decides what that means.
        const double number = GetText(cell.col, cell.row);
        return isvalids(number) ? CellValue(number) : CellValue();
    }
    std::string text = GetTextStr(cell.col, cell.row);
    return text.empty() ? CellValue() : CellValue(std::move(text));
}

void CRecordSheet::RenewLocks() {
    if (!m_records) {
        return;
    }
    for (int record = 0; record < m_records->Count(); ++record) {
        for (int field = 0; field < FieldCount(); ++field) {
            RenewLock(record, field);
        }
    }
}

void CRecordSheet::RenewLock(int record, int field) {
    const CellPos cell = CellOf(record, field);
    // Either lock is enough: a record can lock a field further but cannot open one that the setup
    // locks.
    const bool locked = m_setup.fields[static_cast<size_t>(field)].look.locked || m_records->IsLocked(record, field);
    // Only a cell whose lock changes is restyled, which keeps an edit in a long list quick. A sheet that cannot be
    // edited reports every cell locked.
    if (m_setup.readOnly || IsLocked(cell.col, cell.row) != locked) {
        SetLock(CellRange::Cell(cell.col, cell.row), locked);
    }
}

void CRecordSheet::GreyOutInapplicable() {
    for (int record = 0; record < m_records->Count(); ++record) {
        for (int field = 0; field < FieldCount(); ++field) {
            if (!m_records->Applies(record, field)) {
                const CellPos cell = CellOf(record, field);
                ui::GreyOut(*this, CellRange::Cell(cell.col, cell.row));
            }
        }
    }
}

void CRecordSheet::TakeCell(int col, int row) {
    const CellPos cell{col, row};
    const int record = RecordAt(cell);
    const int field = FieldAt(cell);
    if (!m_records || record < 0 || field < 0 || field >= FieldCount()) {
        return;
    }
    // The value is read first, because showing the added records below overwrites this very cell
    // with an empty record's value.
    const CellValue value = ReadCell(cell);
    const int count = m_records->Count();
    if (record >= count) {
        if (m_setup.recordsAcross) {
            return;
        }
        // With 3 records, an entry in row 6 is record 5, so 3 are inserted at 3 and the list ends
        // with the typed one.
        m_records->Insert(count, record - count + 1);
        for (int added = count; added <= record; ++added) {
            ShowRecord(added);
        }
        // Restores the spare rows below the new last record and never shrinks the sheet.
        SetRowCount(std::max(GetRowCount(), m_records->Count() + m_setup.spareRows));
    }
    m_records->Write(record, field, value);
    // Shown again from the record, since Write may have adjusted the value, and before the handler
    // is told, so that it finds cell and record in agreement.
    ShowField(record, field);
    ui::Call(m_recordChanged, record, field);
}

void CRecordSheet::TakeInsertion(int row, int count) {
    const int record = row - 1;
    // A row directly after the last record appends: with 3 records, row 4 inserts at 3, while row
    // 5 lies among the spare rows and adds no record.
    if (!m_records || record > m_records->Count()) {
        return;
    }
    m_records->Insert(record, count);
    for (int added = record; added < record + count; ++added) {
        ShowRecord(added);
    }
}

void CRecordSheet::TakeDeletion(int row, int count) {
    const int record = row - 1;
    if (m_records && record < m_records->Count()) {
        // The deleted rows may run on into spare ones, so the count is cut to the records there
        // are: with 5 records, deleting 5 rows from row 4 erases records 3 and 4 only.
        m_records->Erase(record, std::min(count, m_records->Count() - record));
    }
}
