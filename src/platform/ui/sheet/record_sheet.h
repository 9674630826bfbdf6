#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ui/sheet/spread_sheet.h"

namespace ui {

/// What a field of a record holds as a cell shows it: nothing, a number, a tick, or the text of a text or list cell.
using CellValue = std::variant<std::monostate, double, bool, std::string>;

/// A field of a record.
struct FieldPos {
    int record = 0;
    int field = 0;

    bool operator==(const FieldPos&) const = default;
};

/// How one cell of a record differs from the rest of its field; read when the records are shown.
struct CellDress {
    std::optional<COLORREF> foreColor = {};
    std::optional<COLORREF> backColor = {};
    std::optional<HAlign> align = {};
};

/// The records that a record sheet shows and edits, each as a line of fields.
class RecordList {
public:
    virtual int Count() const = 0;
    virtual CellValue Read(int record, int field) const = 0;
    /// Takes what the user left in a cell, which the sheet has already checked against the field's cell type.
    virtual void Write(int record, int field, const CellValue& value) = 0;
    /// Whether a field of this record refuses to be edited, besides the fields that are always locked.
    virtual bool IsLocked(int record, int field) const = 0;
    /// Whether a field means anything for this record. One that does not is locked and looks so; this is read when
    /// the records are shown.
    virtual bool Applies(int record, int field) const = 0;
    virtual CellDress Dress(int record, int field) const = 0;
    /// Adds `count` empty records before `record`, which may be `Count()`.
    virtual void Insert(int record, int count) = 0;
    virtual void Erase(int record, int count) = 0;
    /// The heading of a record that names itself, read when the records are shown; nothing for one that is headed as
    /// the setup says or else numbered.
    virtual std::optional<std::string> Heading(int /*record*/) const { return std::nullopt; }

protected:
    ~RecordList() = default;
};

/// One field of the records: how its cells look and what they accept.
struct RecordField {
    SheetColumn look;  ///< Across the records, only `heading`, `type`, `locked`, `align` and `backColor` count.
    /// The decimals that a number keeps when it is shown, beyond those of the cell; the cell's own when it is less.
    int keptDecimals = 0;
};

/// Declares a record sheet.
struct RecordSheetSetup {
    std::vector<RecordField> fields = {};
    /// A record per column and a field per row, headed by `recordHeadings`; else a record per row.
    bool recordsAcross = false;
    /// By record; records without one are numbered. Across, they head the columns and fix their number.
    std::vector<std::string> recordHeadings = {};
    std::vector<std::string> recordGroups = {};  ///< Across: the upper headings of the columns.
    int recordMinChars = 0;                      ///< Across: the least width of a column in digits.
    std::string corner = {};                     ///< The text above the row headings.
    int visibleRows = 0;
    int leastRows = 0;  ///< A record per row: the sheet has at least so many rows, bound or not.
    bool showRecordHeadings = true;
    bool readOnly = false;      ///< The user can select and copy but change nothing.
    bool highlightRow = false;  ///< Marks the whole active row, for a list to choose from.
    /// A record per row only: the sheet keeps so many empty rows below the records, and a value typed into one of them
    /// adds records down to it.
    int spareRows = 0;
    bool rowEditing = false;  ///< A record per row only: the user inserts and deletes records as rows.
    COLORREF lockBackColor = kWhite;
};

}  // namespace ui

/// A sheet of records, the fields of which are read from and written to a `ui::RecordList`, so that the dialog
/// addresses records and fields and never cells.
///
/// Whatever the user types, ticks, pastes or empties is checked by the field's cell type (and refused with the
/// sheet's message), written into its record and shown again as the record then reads, so a field that takes an empty
/// cell as 0 shows 0. Inserting and deleting rows inserts and erases records. Locks follow `RecordList::IsLocked` after
/// every change.
///
/// A record per row is shown with the styles of its columns: a dialog gives its cells no styles of their own.
class CRecordSheet : public CSpreadSheet7 {
public:
    /// Told before each record is shown, for a long list that says how far the showing has come.
    using Progress = std::function<void(int record, int count)>;

    explicit CRecordSheet(ui::RecordSheetSetup setup);

    /// Shows the records, which must outlive the binding, and edits them from now on.
    void Bind(ui::RecordList& records);
    /// Shows every record again, after the program has changed them.
    void ShowRecords(const Progress& progress = {});
    /// Shows one record again.
    void ShowRecord(int record);
    /// Shows one field of a record again, locked or not as the record now says.
    void ShowField(int record, int field);
    void SetFieldHeading(int field, std::string_view heading);
    /// Writes into the cell of a field as a program types into it, a number with so many decimals, and leaves the
    /// record as it is until ReadRecord.
    void TypeField(int record, int field, const ui::CellValue& value, int decimals = 0);
    /// Gives each field of a record that was typed into since it was last shown what its cell returns, locked or
    /// not: the record takes what the program typed, as the cell holds it. The other fields keep their values.
    void ReadRecord(int record);
    /// Replaces the fields of a sheet with a record per row, and shows the records by them: a table whose fields
    /// follow what it shows makes them at run time.
    void SetFields(std::vector<ui::RecordField> fields, const Progress& progress = {});
    /// A record per row only: hides the column of a field, or shows it again.
    void SetFieldHidden(int field, bool hidden);

    /// Where the active cell stands, counted in records: `Count()` or more on a spare row, -1 in a sheet without cells.
    int GetActiveRecord() const;
    /// Makes a field of a record the active cell.
    void SetActiveRecord(int record, int field = 0);
    /// Moves to the next field of the active record that can be edited, or else to the first such of the next record;
    /// false at the last one.
    bool MoveToNextEntry();
    /// Where the block begins that the user is pasting into or emptying, while its fields are written and its
    /// `OnRecordsEdited` is told; nothing while a single field is typed into, ticked or chosen.
    std::optional<ui::FieldPos> GetBlockStart() const;

    /// A field of a record was changed by the user; follows the change of each cell.
    void OnRecordChanged(std::function<void(int record, int field)> handler);
    /// The user changed the records in any way; once after each edit, paste, insertion or deletion.
    void OnRecordsEdited(std::function<void()> handler);
    /// A click on a field of a record, not on a heading or a spare row.
    void OnRecordClick(std::function<void(int record, int field)> handler);
    /// A click on any cell of the fields: a record, a heading or a spare row. It comes before the handlers above.
    void OnAnyClick(std::function<void()> handler);
    /// A double click on a field of a record, not on a heading or a spare row.
    void OnRecordDoubleClick(std::function<void(int record)> handler);
    /// A click on the heading of a field.
    void OnFieldHeadingClick(std::function<void(int field)> handler);
    /// A click on the corner above the record headings.
    void OnCornerClick(std::function<void()> handler);
    /// A right click on a field of a record, or with -1 for the record or the field on a heading. Replaces the
    /// row-editing menu.
    void OnRecordRightClick(std::function<void(int record, int field)> handler);
    /// The user has moved to another field, of the same record or of another.
    void OnFieldEntered(std::function<void(int record, int field)> handler);

private:
    int FieldCount() const { return static_cast<int>(m_setup.fields.size()); }
    /// Where a field of a record stands.
    ui::CellPos CellOf(int record, int field) const;
    int RecordAt(ui::CellPos cell) const { return (m_setup.recordsAcross ? cell.col : cell.row) - 1; }
    int FieldAt(ui::CellPos cell) const { return (m_setup.recordsAcross ? cell.row : cell.col) - 1; }
    void ShowHeading(int record);
    void TakeClick(ui::CellPos cell);
    ui::CellValue ReadCell(ui::CellPos cell) const;
    void WriteCell(ui::CellPos cell, const ui::CellValue& value, int decimals);
    void RenewLocks();
    void RenewLock(int record, int field);
    void GreyOutInapplicable();
    void TakeCell(int col, int row);
    void TakeInsertion(int row, int count);
    void TakeDeletion(int row, int count);

    ui::RecordSheetSetup m_setup;
    ui::RecordList* m_records = nullptr;
    std::vector<ui::FieldPos> m_typed;  ///< Fields typed into by the program and not read or shown since.
    std::function<void(int, int)> m_recordChanged;
    std::function<void()> m_recordsEdited;
    std::function<void(int, int)> m_recordClick;
    std::function<void()> m_anyClick;
    std::function<void(int)> m_headingClick;
    std::function<void()> m_cornerClick;
};
