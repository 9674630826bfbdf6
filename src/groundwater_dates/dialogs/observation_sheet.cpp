/*
 * Presents the observation table as a record sheet and turns the user's entries into changes of
 * the study. The sheet reads values, colours and locks through the RecordList overrides, each of
 * which first converts record and field into a table cell. Write stores an entry and notes it in
 * `m_edit`; OnEdited then shows what the entry affected, tells the listener and selects the cell
 * again. Rebuild must run when gauges or dates change, since the fields and the time texts are
 * made there.
 */
#include "groundwater_dates/dialogs/observation_sheet.h"

#include <utility>

#include "platform/ui/prompts.h"

namespace {

using Cell = ObservationCell;
using ui::CellValue;

constexpr int kDecimals = 4;

constexpr COLORREF kOutline = RGB(0xA0, 0xA0, 0xA0);
constexpr COLORREF kCaption = RGB(0xBF, 0xFF, 0xFF);
constexpr COLORREF kDerived = RGB(0xFF, 0xFF, 0xC0);

/// A heading that is left empty would show its number.
constexpr const char* kBlankHeading = " ";

/// What the date column says on the lines above the dates.
constexpr const char* kLineLabels[] = {"X 位置(m)", "削孔深度(m)", "孔口標高(m)", "観測日時"};

/// The table counts its lines and columns from 1, so record r of the sheet is its line r + 1 and field f its
/// column f + 1.
Cell TableCell(int record, int field) {
    return {field + 1, record + 1};
}

int RecordOf(int row) {
    return row - 1;
}

int FieldOf(int column) {
    return column - 1;
}

ui::RecordField NumberField(CString heading, std::optional<COLORREF> backColor = {}) {
    return {{.heading = std::move(heading),
             .type = ui::CellType::Number(kDecimals),
             .backColor = backColor,
             .minChars = 8}};
}

// The order must match the table's columns: time, left end, right end, then level and elevation
// for each gauge. Two gauges make seven fields.
std::vector<ui::RecordField> MakeFields(const CPerDateGroundWaterData& study) {
    std::vector<ui::RecordField> fields{
        {{.heading = kBlankHeading, .locked = true, .align = ui::HAlign::Center, .backColor = kWhite}},
        NumberField("左端", kDerived),
        NumberField("右端", kDerived),
    };
    for (const CPerDateGroundWaterGauge& gauge : study.Gauges()) {
        fields.push_back(NumberField(gauge.GetGaugeName()));
        fields.push_back(NumberField(kBlankHeading, kDerived));
    }
    return fields;
}

// An emptied cell, or one that holds no number, gives the unset value, so deleting a cell's
// contents clears the reading.
double NumberOf(const CellValue& entry) {
    const auto* number = std::get_if<double>(&entry);
    return number ? *number : kNotSet;
}

}  // namespace

CObservationSheet::CObservationSheet(CPerDateGroundWaterData& study, Listener listener)
    : CRecordSheet({.fields = MakeFields(study), .visibleRows = 8}), m_study(study), m_listener(std::move(listener)) {
    OnRecordsEdited([this] { OnEdited(); });
    OnFieldEntered([this](int record, int field) { Select(TableCell(record, field)); });
    OnRecordRightClick([this](int record, int field) { OnMenu(record, field); });
    Bind(*this);
}

void CObservationSheet::Rebuild() {
    // The texts must be ready before SetFields, which reports its progress as a second pass.
    GetTimeTexts();
    SetFields(MakeFields(m_study), [progress = ProgressOf("▲ 地下水位表を準備中 %d%% 完了")](int record, int) {
        // The lines above the dates have no date and report no progress.
        if (const std::optional<int> date = TableCell(record, 0).Date()) {
            progress(*date);
        }
    });
    SetBorder(ui::CellRange::All(), kOutline);
    SetActiveRecord(0);
    Select(TableCell(0, 0));
}

void CObservationSheet::HideElevations(bool hide) {
    for (int gauge = 0; gauge < m_study.GetGaugeCount(); ++gauge) {
        SetFieldHidden(FieldOf(Cell::ElevationColumn(gauge)), hide);
    }
}

int CObservationSheet::Count() const {
    // The heading row is the last line above the dates, and rows count from 1, so its number is
    // also the count of lines before the first date.
    return Cell::kHeadingRow + m_study.GetSurveyCount();
}

CellValue CObservationSheet::Read(int record, int field) const {
    const Cell cell = TableCell(record, field);
    if (cell.col == Cell::kTimeColumn) {
        // Rows count from 1 and the labels from 0. On a date's line the time takes the label's
        // place.
        return CellValue(std::string(cell.Date() ? TimeText(*cell.Date()) : kLineLabels[cell.row - 1]));
    }
    if (cell.row == Cell::kHeadingRow) {
        // The cell below, in the first date's row, tells which kind of value the column holds.
        const bool isLevel = Cell{cell.col, Cell::kFirstDateRow}.Class() == CellClass::Level;
        return CellValue(std::string(isLevel ? "水位(m)" : "標高(m)"));
    }
    const double value = GetCellValue(m_study, cell);
    // An unset value is shown as an empty cell.
    return isvalids(value) ? CellValue(value) : CellValue();
}

/// A paste or a Delete counts only in the cells that hold the same kind of value as its first; the others get their
/// contents back. So a block of levels can be pasted across the elevation columns between them.
void CObservationSheet::Write(int record, int field, const CellValue& value) {
    const Cell cell = TableCell(record, field);
    const std::optional<ui::FieldPos> block = GetBlockStart();
    // Each write of a block notes the same starting cell, so after the last one `m_edit` still
    // describes the whole action.
    m_edit = block ? Edit{TableCell(block->record, block->field), true} : Edit{cell};
    if (cell.Class() == m_edit->cell.Class()) {
        EnterCellValue(m_study, cell, NumberOf(value), block ? Entry::Pasted : Entry::Typed);
    }
}

bool CObservationSheet::IsLocked(int record, int field) const {
    // A cell without a class holds nothing that can be entered.
    return TableCell(record, field).Class() == CellClass::None;
}

ui::CellDress CObservationSheet::Dress(int record, int field) const {
    const Cell cell = TableCell(record, field);
    if (!cell.Date()) {
        ui::CellDress dress;
        if (cell.row == Cell::kHeadingRow) {
            dress.align = ui::HAlign::Center;
        }
        if (cell.Class() == CellClass::None) {
            const bool isCaption = cell.col == Cell::kTimeColumn || cell.row == Cell::kHeadingRow;
            dress.backColor = isCaption ? kCaption : kLightGrey;
        }
        return dress;
    }
    if (cell.Class() == CellClass::Level) {
        // There may be no value for this gauge and date; the cell then keeps the normal colour.
        // Adjusted values stand out in magenta.
        const CPerDateGroundWaterValue* value = m_study.GetValuePointer(*cell.Gauge(), *cell.Date());
        return {.foreColor = value && value->adjusted ? kMagenta : kBlack};
    }
    return {};
}

std::optional<std::string> CObservationSheet::Heading(int record) const {
    const std::optional<int> date = TableCell(record, 0).Date();
    // Dates are numbered from 1, so date 0 is headed "1".
    return date ? std::to_string(*date + 1) : kBlankHeading;
}

std::function<void(int date)> CObservationSheet::ProgressOf(const char* text) {
    // The last percentage shown is kept inside the returned function, so each pass starts afresh
    // and the listener is called only when the number changes. With 250 dates, dates 0 to 2 give
    // 0% and date 3 gives 1%. The product is formed in `long long` so that many dates can't
    // overflow it.
    return [this, text, shownPercent = std::optional<int>()](int date) mutable {
        if (const int percent = static_cast<int>(date * 100LL / m_study.GetSurveyCount()); percent != shownPercent) {
            shownPercent = percent;
            m_listener.onProgress(Format(text, percent));
        }
    };
}

void CObservationSheet::GetTimeTexts() {
    m_times.clear();
    const auto progress = ProgressOf("▲ 地下水位を取得中 %d%% 完了");
    for (int date = 0; date < m_study.GetSurveyCount(); ++date) {
        progress(date);
        m_times.push_back(m_study.GetSurveyTimeText(date));
    }
}

CString CObservationSheet::TimeText(int date) const {
    // A date beyond the stored texts is asked of the study directly, so a cell can be read before
    // Rebuild has filled the list.
    return date < std::ssize(m_times) ? m_times[static_cast<size_t>(date)] : m_study.GetSurveyTimeText(date);
}

void CObservationSheet::ShowConsequences(Cell cell) {
    ShowRecord(RecordOf(cell.row));
    // A gauge's attributes bear on its head and on its elevation at every date, so those cells are
    // shown again as well as the edited line.
    if (cell.Class() == CellClass::GaugeAttribute) {
        ShowField(RecordOf(Cell::kHeadRow), FieldOf(cell.col));
        for (int date = 0; date < m_study.GetSurveyCount(); ++date) {
            ShowField(RecordOf(Cell::DateRow(date)), FieldOf(Cell::ElevationColumn(*cell.Gauge())));
        }
    }
}

void CObservationSheet::OnEdited() {
    // Taking the edit also clears it, so a notice with no write behind it does nothing and no old
    // edit is handled twice.
    const std::optional<Edit> edit = std::exchange(m_edit, std::nullopt);
    if (!edit) {
        return;
    }
    // A block may cover many lines, and cells that refused their entry must show their former
    // contents, so every record is shown again.
    if (edit->inBlock) {
        for (int record = 0; record < Count(); ++record) {
            ShowRecord(record);
        }
    } else {
        ShowConsequences(edit->cell);
    }
    FinishEdit(edit->cell);
}

void CObservationSheet::OnMenu(int record, int field) {
    const Cell cell = TableCell(record, field);
    // The paste starts at the cell that was clicked, so that cell is made active first. Cells
    // without a class offer no paste.
    const auto paste = [this, record, field, cell] {
        SetActiveRecord(record, field);
        ClipboardPaste();
        Select(cell);
    };
    ui::TrackPopupMenu(
        {{"コピー(&C)", [this] { ClipboardCopy(); }}, {"貼り付け(&P)", paste, cell.Class() != CellClass::None}});
}

void CObservationSheet::FinishEdit(Cell cell) {
    m_listener.onEdited();
    // Selecting again after the listener has run makes the description show the new value.
    Select(cell);
}

// Keeps the study's selection, the status text and the drawing in step; each move to a cell and
// each finished edit ends here.
void CObservationSheet::Select(Cell cell) {
    SelectCell(m_study, cell);
    m_listener.onStatus(DescribeCell(m_study, cell));
    m_study.Context().InvalidateView();
}
