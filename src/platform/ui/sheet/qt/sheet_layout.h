#pragma once

#include <QFontMetricsF>
#include <QRect>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/sheet/sheet_model.h"

namespace ui {

struct SheetSetup;

/// Where the headings and cells of a sheet lie in its viewport. The headings stay in place while the cells scroll.
class SheetLayout {
public:
    /// Neighbouring visible columns under one upper heading.
    struct Group {
        int firstCol;
        int lastCol;
    };

    static constexpr int kTextMargin = 6;

    explicit SheetLayout(const QFont& font);

    /// Makes the columns wide enough for what has been written since the last call.
    void Measure(SheetModel& model, const SheetSetup& setup);
    /// Shares the spare width of the viewport among the columns.
    void Stretch(int viewportWidth);
    void ScrollTo(int pixelsRight, int topRow);

    /// The width that the headings and contents need.
    int NaturalWidth() const;
    int HeadingHeight() const { return m_groupHeight + m_headingHeight; }
    int RowHeadingWidth() const { return m_edges.front(); }
    int RowHeight() const { return m_rowHeight; }
    int TopRow() const { return m_topRow; }
    const std::vector<Group>& Groups() const { return m_groups; }

    /// The area of a cell or a heading; empty in a hidden column.
    QRect CellRect(CellPos cell) const;
    QRect GroupRect(const Group& group) const;
    /// The box of a check cell, and the arrow of a list cell.
    QRect CheckBoxRect(CellPos cell) const;
    QRect ListArrowRect(CellPos cell) const;
    /// The cell or heading under a point. It lies beyond the last column or row when the point does.
    CellPos CellAt(QPoint point) const;

private:
    int ColumnCount() const { return static_cast<int>(m_widths.size()) - 1; }
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    void MeasureContents(SheetModel& model);
    int ColumnWidth(const SheetModel& model, int col, bool readOnly) const;
    void MeasureGroups(const SheetModel& model);

    QFontMetricsF m_metrics;
    std::array<double, 128> m_asciiWidths{};

    // These are indexed by column, the row headings being column 0.
    std::vector<int> m_contentWidths;
    std::vector<int> m_widths{0};
    std::vector<int> m_edges{0};  ///< Right edges, stretched but not scrolled.

    std::vector<Group> m_groups;
    int m_groupHeight = 0;
    int m_headingHeight = 0;
    int m_rowHeight = 0;
    int m_scrolledRight = 0;
    int m_topRow = 1;
};

}  // namespace ui
