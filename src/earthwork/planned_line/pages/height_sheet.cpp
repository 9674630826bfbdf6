#include "earthwork/planned_line/pages/height_sheet.h"

#include <algorithm>

#include "earthwork/planned_line/study/check_heights.h"
#include "earthwork/planned_line/study/project_line_data.h"

namespace {

constexpr int kDecimals = 4;
constexpr int kSpareRows = 100;

}  // namespace

CHeightSheet::CHeightSheet(CProjectLineData& data, const char* heading, bool rowEditing)
    : CSpreadSheet7({.columns = {{.heading = heading, .type = ui::CellType::Number(kDecimals), .minChars = 16}},
                     .visibleRows = 10,
                     .rowEditing = rowEditing}),
      m_data(data) {
    OnEdited([this] { CommonAfterEdit(); });
    OnLeaveCell([this](ui::CellPos, ui::CellPos) { HighlightActiveRow(); });
}

void CHeightSheet::SetSpreadInitialize() {
    const std::vector<double>& heights = m_data.conditions.heights;
    ClearRange();
    SetRowCount(static_cast<int>(heights.size()) + kSpareRows);
    for (int row = 1; const double height : heights) {
        SetText(1, row++, height, kDecimals);
    }
    SetActiveLocation(1, 1);
}

void CHeightSheet::GetSpreadHeight() {
    if (GetLastDataRow() == 0 || GetMinMaxHeight()) {
        m_data.conditions.heights = SortedHeights(ReadHeights(), ChangeOf(m_data.conditions.mode));
    }
}

std::optional<ValueRange> CHeightSheet::GetMinMaxHeight() const {
    const std::vector<double> heights = SortedHeights(ReadHeights(), TerrainChange::Fill);
    return heights.empty() ? std::nullopt : std::optional(ValueRange{heights.front(), heights.back()});
}

// A value that is entered twice has one mark, so it counts once.
std::optional<int> CHeightSheet::GetSpreadHeightRank(int row) const {
    const double own = GetText(1, row);
    if (row < 1 || !isvalids(own)) {
        return std::nullopt;
    }
    const TerrainChange change = ChangeOf(m_data.conditions.mode);
    return static_cast<int>(std::ranges::count_if(SortedHeights(ReadHeights(), change),
                                                  [&](double other) { return IsReachedBefore(other, own, change); }));
}

std::optional<int> CHeightSheet::GetSpreadRow(double height) const {
    const std::vector<double> heights = ReadHeights();
    const auto found = isvalids(height) ? std::ranges::find(heights, height) : heights.end();
    return found == heights.end() ? std::nullopt : std::optional(static_cast<int>(found - heights.begin()) + 1);
}

void CHeightSheet::SetNextSpreadCell(bool forward) {
    SetActiveLocation(1, std::max(GetActiveRow() + (forward ? 1 : -1), 1));
    HighlightActiveRow();
}

void CHeightSheet::HighlightActiveRow() {
    m_data.study.highlightedHeight = GetSpreadHeightRank(GetActiveRow());
    m_data.Context().InvalidateView();
}

std::vector<double> CHeightSheet::ReadHeights() const {
    std::vector<double> heights;
    for (int row = 1, last = GetLastDataRow(); row <= last; ++row) {
        heights.push_back(GetText(1, row));
    }
    return heights;
}

void CHeightSheet::CommonAfterEdit() {
    GetSpreadHeight();
    HighlightActiveRow();
}
