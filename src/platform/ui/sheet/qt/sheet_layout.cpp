/*
 * Works out where the headings and cells of a sheet lie, in pixels. Measure turns the model's
 * texts into natural column widths, and Stretch turns those into the right edges that the
 * rectangle and hit-test methods read. Measure therefore has to follow a change of the model
 * before positions are asked for. It takes the model's record of changes with it, so the content
 * widths are kept here from one call to the next. Scrolling is stored apart and applied when a
 * position is computed.
 */
#include "platform/ui/sheet/qt/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "platform/ui/qt/widgets.h"
#include "platform/ui/sheet/spread_sheet.h"

namespace ui {
namespace {

constexpr int kVerticalMargin = 4;
constexpr int kCheckBoxSize = 14;
constexpr int kListArrowWidth = 18;

/// The room, in digits, that an empty column offers to type in.
int TypingRoom(const CellType& type) {
    // A number with 2 decimals gets room for 7 digits; lists and check boxes ask for none.
    return type.kind == CellKind::Number ? type.decimals + 5 : type.kind == CellKind::Text ? 8 : 0;
}

}  // namespace

// Stores the widths of the characters from the space up to 127, while control characters keep 0.
// The row height starts at one line, so it is not zero when CellAt divides by it.
SheetLayout::SheetLayout(const QFont& font) : m_metrics(font) {
    for (char16_t c = ' '; c < m_asciiWidths.size(); ++c) {
        m_asciiWidths[c] = m_metrics.horizontalAdvance(QChar(c));
    }
    m_rowHeight = TextHeight("");
}

// Contents come first, because ColumnWidth reads their widths, and groups last, because they widen
// columns already measured. Hidden columns keep the width 0 and so share an edge with the column
// before them.
void SheetLayout::Measure(SheetModel& model, const SheetSetup& setup) {
    MeasureContents(model);
    m_widths.assign(model.ColumnCount() + 1, 0);
    m_headingHeight = TextHeight("");
    if (setup.showRowHeadings) {
        const int numbers = TextWidth(std::to_string(std::max(model.RowCount(), 10)));
        m_widths[0] = std::max({m_contentWidths[0], TextWidth(model.Text({0, 0})), numbers});
        m_headingHeight = TextHeight(model.Text({0, 0}));
    }
    for (const int col : model.VisibleColumns()) {
        m_widths[col] = ColumnWidth(model, col, setup.readOnly);
        m_headingHeight = std::max(m_headingHeight, TextHeight(model.Info(col).heading));
    }
    MeasureGroups(model);
    Stretch(0);
}

// Scales the edges and not the widths, so that rounding leaves no gaps and the last edge meets the
// viewport's. Widths of 20, 30 and 50 have the edges 20, 50 and 100; in a viewport of 180 these
// become 20, 80 and 180. The row headings keep their width. When nothing is to spare, the edges
// stay the plain sums.
void SheetLayout::Stretch(int viewportWidth) {
    m_edges.resize(m_widths.size());
    std::partial_sum(m_widths.begin(), m_widths.end(), m_edges.begin());
    const int left = m_edges.front();
    const int natural = m_edges.back() - left;
    if (natural == 0 || left + natural >= viewportWidth) {
        return;
    }
    for (int& edge : m_edges) {
        edge = left + (edge - left) * (viewportWidth - left) / natural;
    }
}

void SheetLayout::ScrollTo(int pixelsRight, int topRow) {
    m_scrolledRight = pixelsRight;
    m_topRow = topRow;
}

int SheetLayout::NaturalWidth() const {
    return std::reduce(m_widths.begin(), m_widths.end());
}

QRect SheetLayout::CellRect(CellPos cell) const {
    if (cell.col < 0 || cell.col > ColumnCount()) {
        return {};
    }
    const int left = cell.col == 0 ? 0 : m_edges[cell.col - 1] - m_scrolledRight;
    const int width = m_edges[cell.col] - (cell.col == 0 ? 0 : m_edges[cell.col - 1]);
    if (cell.row > 0) {
        return {left, HeadingHeight() + (cell.row - m_topRow) * m_rowHeight, width, m_rowHeight};
    }
    // A heading under a group starts below the group's; any other takes the full height of both.
    const bool grouped = std::ranges::any_of(
        m_groups, [&](const Group& group) { return group.firstCol <= cell.col && cell.col <= group.lastCol; });
    return grouped ? QRect(left, m_groupHeight, width, m_headingHeight) : QRect(left, 0, width, HeadingHeight());
}

QRect SheetLayout::GroupRect(const Group& group) const {
    return {QPoint(CellRect({group.firstCol, 0}).left(), 0),
            QPoint(CellRect({group.lastCol, 0}).right(), m_groupHeight - 1)};
}

QRect SheetLayout::CheckBoxRect(CellPos cell) const {
    QRect box(0, 0, kCheckBoxSize, kCheckBoxSize);
    box.moveCenter(CellRect(cell).center());
    return box;
}

QRect SheetLayout::ListArrowRect(CellPos cell) const {
    QRect arrow = CellRect(cell);
    arrow.setLeft(arrow.right() - kListArrowWidth);
    return arrow;
}

CellPos SheetLayout::CellAt(QPoint point) const {
    // The first edge beyond the point names the column: with the edges 20, 50 and 100, x = 20 is
    // in column 1 and x = 100 gives 3, past the last. A hidden column is not found, since its edge
    // equals the one before.
    const auto col = std::ranges::upper_bound(m_edges, point.x() + m_scrolledRight) - m_edges.begin();
    return {point.x() < RowHeadingWidth() ? 0 : static_cast<int>(col),
            point.y() < HeadingHeight() ? 0 : m_topRow + (point.y() - HeadingHeight()) / m_rowHeight};
}

// Adds up single characters, since shaping each of a million texts would take many seconds.
int SheetLayout::TextWidth(std::string_view text) const {
    double widest = 0.0;
    double line = 0.0;
    const auto add = [&](char16_t c) {
        line = c == '\n' ? 0.0
                         : line + (c < m_asciiWidths.size() ? m_asciiWidths[c] : m_metrics.horizontalAdvance(QChar(c)));
        widest = std::max(widest, line);
    };
    // ASCII can be added up byte by byte; other text is converted first, because its characters
    // take several bytes.
    if (std::ranges::all_of(text, [this](unsigned char c) { return c < m_asciiWidths.size(); })) {
        std::ranges::for_each(text, add);
    } else {
        for (const QChar c : ToQString(text)) {
            add(c.unicode());
        }
    }
    // Fractions are rounded up once for the whole line. The 13 pixels added are both margins and
    // the grid line, so 40.2 gives 54.
    return static_cast<int>(std::ceil(widest)) + 2 * kTextMargin + 1;
}

int SheetLayout::TextHeight(std::string_view text) const {
    const auto lines = static_cast<double>(std::ranges::count(text, '\n') + 1);
    return static_cast<int>(std::ceil(lines * m_metrics.lineSpacing())) + 2 * kVerticalMargin + 1;
}

// Looks only at the rows changed since the last call. A column therefore stays wide when a long
// text is replaced by a short one, until the model reports that it was emptied. The row height is
// shared by all rows and only grows.
void SheetLayout::MeasureContents(SheetModel& model) {
    const SheetModel::Changes changes = model.TakeChanges();
    if (changes.emptied) {
        // The row headings outlast the cells.
        m_contentWidths.resize(1);
    }
    m_contentWidths.resize(model.ColumnCount() + 1);
    const auto include = [this](int col, std::string_view text) {
        m_contentWidths[col] = std::max(m_contentWidths[col], TextWidth(text));
        if (text.find('\n') != std::string_view::npos) {
            m_rowHeight = std::max(m_rowHeight, TextHeight(text));
        }
    };
    for (int row = changes.firstRow; row <= changes.lastRow; ++row) {
        include(0, model.Text({0, row}));
    }
    for (int col = 1; col <= model.ColumnCount(); ++col) {
        for (int row = changes.firstRow; row <= changes.lastRow; ++row) {
            include(col, model.CellText({col, row}));
        }
    }
}

// Takes the widest of the contents, the heading and a run of zeros, then makes room for each list
// item beside its arrow. A check column gets at least 42 pixels.
int SheetLayout::ColumnWidth(const SheetModel& model, int col, bool readOnly) const {
    const CellStyle& style = model.Style({col, 0});
    const int digits = std::max(model.Info(col).minChars, readOnly || style.locked ? 0 : TypingRoom(style.type));
    int width =
        std::max({m_contentWidths[col], TextWidth(model.Info(col).heading), TextWidth(std::string(digits, '0'))});
    for (const std::string& item : style.type.items) {
        width = std::max(width, TextWidth(item) + kListArrowWidth);
    }
    return style.type.kind == CellKind::Check ? std::max(width, 3 * kCheckBoxSize) : width;
}

void SheetLayout::MeasureGroups(const SheetModel& model) {
    m_groups.clear();
    m_groupHeight = 0;
    std::string_view previous;
    for (const int col : model.VisibleColumns()) {
        const std::string& heading = model.Info(col).group;
        // Hidden columns are not visited and so do not split a group, while a visible column
        // without a group heading does.
        if (!heading.empty() && heading == previous) {
            m_groups.back().lastCol = col;
        } else if (!heading.empty()) {
            m_groups.push_back({col, col});
        }
        previous = heading;
    }
    for (const auto [firstCol, lastCol] : m_groups) {
        const std::string& heading = model.Info(firstCol).group;
        m_groupHeight = std::max(m_groupHeight, TextHeight(heading));
        const std::span widths(&m_widths[firstCol], lastCol - firstCol + 1);
        // A heading of 150 over columns of 40 and 60 gives 1.5, which widens them to 60 and 90; a
        // factor below 1 is raised to 1, so columns never shrink. The sum is not zero, as each
        // visible column has at least its margins.
        const double shortage = static_cast<double>(TextWidth(heading)) / std::reduce(widths.begin(), widths.end());
        for (int& width : widths) {
            width = static_cast<int>(std::ceil(width * std::max(shortage, 1.0)));
        }
    }
}

}  // namespace ui
