#include "earthwork/planned_line/pages/height_sheet.h"

#include <algorithm>

#include "earthwork/planned_line/study/check_heights.h"
#include "earthwork/planned_line/study/project_line_data.h"

namespace {

constexpr int kDecimals = 4;
constexpr int kSpareRows = 100;

}  // namespace

CHeightSheet::CHeightSheet(CProjectLineData& data, const char* heading, bool rowEditing)
    : InputTable({NumberColumn(heading, &CheckHeightRow::height, AnyNumber(kDecimals), {.minChars = 16})},
                 {.visibleRows = 10, .spareRows = kSpareRows, .rowEditing = rowEditing}),
      m_data(data) {
    OnRecordsEdited([this] { CommonAfterEdit(); });
    OnFieldEntered([this](int, int) { HighlightActiveRow(); });
}

void CHeightSheet::SetSpreadInitialize() {
    m_rows.clear();
    for (const double height : m_data.conditions.heights) {
        m_rows.push_back({height});
    }
    Bind(m_rows);
    SetActiveRecord(0);
}

void CHeightSheet::GetSpreadHeight() {
    m_data.conditions.heights = SortedHeights(ReadHeights(), ChangeOf(m_data.conditions.mode));
}

std::vector<double> CHeightSheet::ReadHeights() const {
    std::vector<double> heights;
    for (const CheckHeightRow& row : m_rows) {
        heights.push_back(AsKept(row.height, kDecimals));
    }
    while (!heights.empty() && !isvalids(heights.back())) {
        heights.pop_back();
    }
    return heights;
}

std::optional<ValueRange> CHeightSheet::GetMinMaxHeight() const {
    const std::vector<double> heights = SortedHeights(ReadHeights(), TerrainChange::Fill);
    return heights.empty() ? std::nullopt : std::optional(ValueRange{heights.front(), heights.back()});
}

// A value that is entered twice has one mark, so it counts once.
std::optional<int> CHeightSheet::GetSpreadHeightRank(int row) const {
    const bool listed = row >= 0 && row < std::ssize(m_rows);
    const double own = listed ? m_rows[static_cast<size_t>(row)].height : kNotSet;
    if (!isvalids(own)) {
        return std::nullopt;
    }
    const TerrainChange change = ChangeOf(m_data.conditions.mode);
    return static_cast<int>(std::ranges::count_if(SortedHeights(ReadHeights(), change),
                                                  [&](double other) { return IsReachedBefore(other, own, change); }));
}

std::optional<int> CHeightSheet::GetSpreadRow(double height) const {
    const std::vector<double> heights = ReadHeights();
    const auto found = isvalids(height) ? std::ranges::find(heights, height) : heights.end();
    return found == heights.end() ? std::nullopt : std::optional(static_cast<int>(found - heights.begin()));
}

void CHeightSheet::SetNextSpreadCell(bool forward) {
    SetActiveRecord(std::max(GetActiveRecord() + (forward ? 1 : -1), 0));
    HighlightActiveRow();
}

void CHeightSheet::HighlightActiveRow() {
    m_data.study.highlightedHeight = GetSpreadHeightRank(GetActiveRecord());
    m_data.Context().InvalidateView();
}

void CHeightSheet::CommonAfterEdit() {
    GetSpreadHeight();
    HighlightActiveRow();
}
