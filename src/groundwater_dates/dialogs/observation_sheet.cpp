#include "groundwater_dates/dialogs/observation_sheet.h"

#include <utility>

#include "platform/ui/prompts.h"

namespace {

using Cell = ObservationCell;
using Range = ui::CellRange;

constexpr int kDecimals = 4;

constexpr COLORREF kOutline = RGB(0xA0, 0xA0, 0xA0);
constexpr COLORREF kCaption = RGB(0xBF, 0xFF, 0xFF);
constexpr COLORREF kDerived = RGB(0xFF, 0xFF, 0xC0);

/// A heading that is left empty would show its number.
constexpr const char* kBlankHeading = " ";

ui::SheetColumn NumberColumn(CString heading, std::optional<COLORREF> backColor = {}) {
    return {
        .heading = std::move(heading), .type = ui::CellType::Number(kDecimals), .backColor = backColor, .minChars = 8};
}

}  // namespace

CObservationSheet::CObservationSheet(CPerDateGroundWaterData& study, Listener listener)
    : CSpreadSheet7({.visibleRows = 8}), m_study(study), m_listener(std::move(listener)) {
    OnChange([this](int col, int row) { m_pending.push_back({{col, row}, GetText(col, row)}); });
    OnEditEnded([this](int, int, bool) { OnTyped(); });
    OnEdited([this] { OnPasted(); });
    OnLeaveCell([this](ui::CellPos, ui::CellPos to) { Select({to.col, to.row}); });
    OnRightClick([this](int col, int row) { OnMenu({col, row}); });
}

void CObservationSheet::Rebuild() {
    LayOutColumns();
    LayOutHeaderRows();
    ForEachDate("▲ 地下水位を取得中 %d%% 完了", [this](int date) {
        SetText(0, Cell::DateRow(date), date + 1);
        SetText(Cell::kTimeColumn, Cell::DateRow(date), m_study.GetSurveyTimeText(date));
    });
    ForEachDate("▲ 地下水位表を準備中 %d%% 完了", [this](int date) { ShowRow(Cell::DateRow(date)); });
    SetActiveLocation(Cell::kTimeColumn, Cell::kPositionRow);
    Select({Cell::kTimeColumn, Cell::kPositionRow});
}

void CObservationSheet::HideElevations(bool hide) {
    for (int gauge = 0; gauge < m_study.GetGaugeCount(); ++gauge) {
        SetColumnHidden(Cell::ElevationColumn(gauge), hide);
    }
}

void CObservationSheet::LayOutColumns() {
    std::vector<ui::SheetColumn> columns{
        {.heading = kBlankHeading, .locked = true, .align = ui::HAlign::Center, .backColor = kWhite},
        NumberColumn("左端", kDerived),
        NumberColumn("右端", kDerived),
    };
    for (const CPerDateGroundWaterGauge& gauge : m_study.Gauges()) {
        columns.push_back(NumberColumn(gauge.GetGaugeName()));
        columns.push_back(NumberColumn(kBlankHeading, kDerived));
    }
    SetColumns(columns);
    SetRowCount(Cell::kHeadingRow + m_study.GetSurveyCount());
    SetBorder(Range::All(), kOutline);
}

void CObservationSheet::LayOutHeaderRows() {
    const Range headings = Range::Rows(Cell::kHeadingRow, Cell::kHeadingRow);
    SetCellType(headings, ui::CellType::Text());
    SetTextAlign(headings, ui::HAlign::Center);

    for (int row = Cell::kPositionRow; row <= Cell::kHeadingRow; ++row) {
        SetText(0, row, kBlankHeading);
        for (int col = 1; col <= GetColumnCount(); ++col) {
            if (Cell{col, row}.Class() == CellClass::None) {
                const bool isCaption = col == Cell::kTimeColumn || row == Cell::kHeadingRow;
                SetLock(Range::Cell(col, row), true);
                SetBackColor(col, row, isCaption ? kCaption : kLightGrey);
            }
        }
        ShowRow(row);
    }
    SetText(Cell::kTimeColumn, Cell::kPositionRow, "X 位置(m)");
    SetText(Cell::kTimeColumn, Cell::kPipeLengthRow, "削孔深度(m)");
    SetText(Cell::kTimeColumn, Cell::kHeadRow, "孔口標高(m)");
    SetText(Cell::kTimeColumn, Cell::kHeadingRow, "観測日時");
    for (int col = Cell::kLeftEndColumn; col <= GetColumnCount(); ++col) {
        const bool isLevel = Cell{col, Cell::kFirstDateRow}.Class() == CellClass::Level;
        SetText(col, Cell::kHeadingRow, isLevel ? "水位(m)" : "標高(m)");
    }
}

void CObservationSheet::ForEachDate(const char* progressText, const std::function<void(int date)>& fill) {
    const int count = m_study.GetSurveyCount();
    std::optional<int> shownPercent;
    for (int date = 0; date < count; ++date) {
        if (const int percent = static_cast<int>(date * 100LL / count); percent != shownPercent) {
            shownPercent = percent;
            m_listener.onProgress(Format(progressText, percent));
        }
        fill(date);
    }
}

void CObservationSheet::ShowCell(ObservationCell cell) {
    if (cell.Class() == CellClass::None) {
        return;
    }
    SetText(cell.col, cell.row, GetCellValue(m_study, cell), kDecimals);
    // The mark is never taken off a value, so the other levels can stay as the layout left them.
    if (cell.Class() == CellClass::Level && m_study.GetValuePointer(*cell.Gauge(), *cell.Date())->adjusted) {
        SetForeColor(cell.col, cell.row, kMagenta);
    }
}

void CObservationSheet::ShowRow(int row) {
    for (int col = GetColumnCount(); col >= Cell::kLeftEndColumn; --col) {
        ShowCell({col, row});
    }
}

void CObservationSheet::ShowConsequences(ObservationCell cell) {
    ShowRow(cell.row);
    if (cell.Class() == CellClass::GaugeAttribute) {
        ShowCell({cell.col, Cell::kHeadRow});
        for (int date = 0; date < m_study.GetSurveyCount(); ++date) {
            ShowCell({Cell::ElevationColumn(*cell.Gauge()), Cell::DateRow(date)});
        }
    }
}

void CObservationSheet::OnTyped() {
    for (const auto& [cell, value] : std::exchange(m_pending, {})) {
        EnterCellValue(m_study, cell, value, Entry::Typed);
        ShowConsequences(cell);
        FinishEdit(cell);
    }
}

/// A paste or a Delete counts only in the cells that hold the same kind of value as its first; the others get their
/// contents back. So a block of levels can be pasted across the elevation columns between them.
void CObservationSheet::OnPasted() {
    const std::vector<PendingEntry> entries = std::exchange(m_pending, {});
    if (entries.empty()) {
        return;
    }
    const ObservationCell first{GetRange().col1, GetRange().row1};
    for (const auto& [cell, value] : entries) {
        if (cell.Class() == first.Class()) {
            EnterCellValue(m_study, cell, value, Entry::Pasted);
        }
    }
    for (int row = Cell::kPositionRow; row <= GetRowCount(); ++row) {
        ShowRow(row);
    }
    FinishEdit(first);
}

void CObservationSheet::OnMenu(ObservationCell cell) {
    const auto paste = [this, cell] {
        SetActiveLocation(cell.col, cell.row);
        ClipboardPaste();
        Select(cell);
    };
    ui::TrackPopupMenu(
        {{"コピー(&C)", [this] { ClipboardCopy(); }}, {"貼り付け(&P)", paste, cell.Class() != CellClass::None}});
}

void CObservationSheet::FinishEdit(ObservationCell cell) {
    m_listener.onEdited();
    Select(cell);
}

void CObservationSheet::Select(ObservationCell cell) {
    SelectCell(m_study, cell);
    m_listener.onStatus(DescribeCell(m_study, cell));
    m_study.Context().InvalidateView();
}
