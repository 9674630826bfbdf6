/*
 * Paints the part of a sheet that its viewport shows, taking contents and colours from the model
 * and rectangles from the layout. The constructor finds the columns and rows in view, and Paint
 * then draws them in layers, later ones covering parts of earlier ones. The layout must already be
 * measured, stretched and scrolled, as nothing here changes it.
 */
#include "platform/ui/sheet/qt/sheet_painter.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/sheet/qt/sheet_layout.h"

namespace ui {
namespace {

constexpr QColor kUnusedArea(250, 251, 252);
// Translucent, so that the colour of the cell shows through its lines.
constexpr QColor kGridLine(0, 0, 0, 36);
constexpr QColor kHeading(236, 240, 245);
constexpr QColor kMarkedHeading(211, 224, 241);
constexpr QColor kHeadingLine(196, 203, 212);
constexpr QColor kHeadingText(32, 40, 52);
constexpr QColor kAccent(40, 110, 200);
constexpr QColor kSelectionTint(40, 110, 200, 40);
constexpr QColor kDisabledVeil(240, 240, 240, 150);

/// One painting of a sheet. The last row and column of pixels in each cell are its grid lines.
class SheetPainter {
public:
    SheetPainter(QWidget& viewport, const SheetModel& model, const SheetLayout& layout, const SheetMarks& marks)
        : m_painter(&viewport), m_viewport(viewport), m_model(model), m_layout(layout), m_marks(marks) {
        // A column's heading spans the same pixels across as its cells, so it can stand for them.
        // A column behind the row headings still counts as in view and is covered later.
        for (const int col : model.VisibleColumns()) {
            const QRect heading = layout.CellRect({col, 0});
            if (heading.right() >= 0 && heading.left() < viewport.width()) {
                m_columns.push_back(col);
            }
        }
        // The bottom of the viewport may lie beyond the last row, hence the limit. When it lies
        // within the headings, CellAt gives row 0 and no row is painted.
        m_lastRow = std::min(layout.CellAt(viewport.rect().bottomLeft()).row, model.RowCount());
    }

    // Borders need a pass of their own: the left and top ones lie on pixels of neighbouring cells,
    // whose background would wipe them out if it came later. Headings follow the cells and the
    // frame, to cover whatever has scrolled beneath them. The veil comes last and dims everything.
    void Paint() {
        m_painter.fillRect(m_viewport.rect(), kUnusedArea);
        ForEachCell(&SheetPainter::PaintCell);
        ForEachCell(&SheetPainter::PaintBorders);
        PaintActiveFrame();
        PaintHeadings();
        if (!m_viewport.isEnabled()) {
            m_painter.fillRect(m_viewport.rect(), kDisabledVeil);
        }
    }

private:
    void ForEachCell(void (SheetPainter::*paint)(CellPos)) {
        for (int row = m_layout.TopRow(); row <= m_lastRow; ++row) {
            for (const int col : m_columns) {
                (this->*paint)({col, row});
            }
        }
    }

    void PaintCell(CellPos cell) {
        const QRect rect = m_layout.CellRect(cell);
        const CellStyle& style = m_model.Style(cell);
        m_painter.fillRect(rect, ToQColor(m_model.BackColor(cell)));
        // The tint is translucent and goes over the cell's own colour, which remains recognisable
        // in a selection.
        if (m_marks.tinted && m_marks.tinted->Contains(cell)) {
            m_painter.fillRect(rect, kSelectionTint);
        }
        PaintEdges(rect, {.right = true, .bottom = true}, kGridLine);
        if (style.type.kind == CellKind::Check) {
            const QStyle::State tick = m_model.IsTicked(cell) ? QStyle::State_On : QStyle::State_Off;
            PaintIndicator(QStyle::PE_IndicatorCheckBox, m_layout.CheckBoxRect(cell), tick, style.locked);
            // A check cell shows its box alone, without its text.
            return;
        }
        PaintText(rect, m_model.CellText(cell), m_model.Align(cell), ToQColor(style.foreColor));
        if (style.type.kind == CellKind::List) {
            PaintIndicator(QStyle::PE_IndicatorArrowDown, m_layout.ListArrowRect(cell), {}, style.locked);
        }
    }

    void PaintBorders(CellPos cell) {
        const CellStyle& style = m_model.Style(cell);
        PaintEdges(m_layout.CellRect(cell), style.borders, ToQColor(style.borderColor));
    }

    void PaintActiveFrame() {
        if (!m_marks.active) {
            return;
        }
        // The pen is 2 pixels wide and centred on its path. Drawing one pixel inside the cell
        // keeps the whole frame within it, so the neighbours are not touched.
        m_painter.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.drawRect(m_layout.CellRect(*m_marks.active).adjusted(1, 1, -1, -1));
    }

    void PaintHeadings() {
        // Without a tinted range this falls back to row 0, which matches none of the rows below,
        // as they start at 1.
        const CellRange marked = m_marks.tinted.value_or(CellRange::Cell(0, 0));
        // The order matters when the sheet is scrolled sideways: column and group headings can
        // reach under the row headings, which are painted over them, and the corner goes on top of
        // all.
        for (const int col : m_columns) {
            PaintHeading(m_layout.CellRect({col, 0}), m_model.Text({col, 0}), false);
        }
        for (const SheetLayout::Group& group : m_layout.Groups()) {
            PaintHeading(m_layout.GroupRect(group), m_model.Info(group.firstCol).group, false);
        }
        if (m_layout.RowHeadingWidth() == 0) {
            return;
        }
        for (int row = m_layout.TopRow(); row <= m_lastRow; ++row) {
            PaintHeading(m_layout.CellRect({0, row}), m_model.Text({0, row}), marked.row1 <= row && row <= marked.row2);
        }
        PaintHeading(m_layout.CellRect({0, 0}), m_model.Text({0, 0}), false);
    }

    void PaintHeading(const QRect& rect, std::string_view text, bool marked) {
        m_painter.fillRect(rect, marked ? kMarkedHeading : kHeading);
        PaintEdges(rect, {.right = true, .bottom = true}, kHeadingLine);
        PaintText(rect, text, HAlign::Center, kHeadingText);
    }

    void PaintText(const QRect& rect, std::string_view text, HAlign align, const QColor& color) {
        constexpr int kMargin = SheetLayout::kTextMargin;
        m_painter.setPen(color);
        // The extra pixel on the right is the grid line, in step with the margins that TextWidth
        // adds. Text too long for its room is not cut off here; on the right, the next cell's
        // background covers it.
        m_painter.drawText(rect.adjusted(kMargin, 0, -kMargin - 1, 0),
                           ToQtAlignment(align) | Qt::AlignVCenter | Qt::TextDontClip, ToQString(text));
    }

    /// The left and top edges lie on the grid lines of the neighbours.
    void PaintEdges(const QRect& rect, CellSides sides, const QColor& color) {
        if (sides.left) {
            // Starts one pixel higher than the cell, to fill the corner where it meets the top
            // edge.
            m_painter.fillRect(rect.left() - 1, rect.top() - 1, 1, rect.height() + 1, color);
        }
        if (sides.top) {
            m_painter.fillRect(rect.left(), rect.top() - 1, rect.width(), 1, color);
        }
        if (sides.right) {
            m_painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
        }
        if (sides.bottom) {
            // Leaves the corner pixel to the right edge when both are drawn, since a translucent
            // colour painted twice would show as a darker dot.
            m_painter.fillRect(rect.left(), rect.bottom(), rect.width() - (sides.right ? 1 : 0), 1, color);
        }
    }

    // A locked cell needs both the missing enabled flag and the disabled colour group, so that
    // styles which look at either one draw it greyed.
    void PaintIndicator(QStyle::PrimitiveElement element, const QRect& rect, QStyle::State state, bool locked) {
        QStyleOptionButton option;
        option.rect = rect;
        option.state = state.setFlag(QStyle::State_Enabled, !locked);
        option.palette = m_viewport.palette();
        option.palette.setCurrentColorGroup(locked ? QPalette::Disabled : QPalette::Active);
        m_viewport.style()->drawPrimitive(element, &option, &m_painter, &m_viewport);
    }

    QPainter m_painter;
    QWidget& m_viewport;
    const SheetModel& m_model;
    const SheetLayout& m_layout;
    const SheetMarks& m_marks;
    std::vector<int> m_columns;  ///< Those in view.
    int m_lastRow;
};

}  // namespace

void PaintSheet(QWidget& viewport, const SheetModel& model, const SheetLayout& layout, const SheetMarks& marks) {
    // The painter lives only for this statement, so the references it holds stay valid and
    // painting on the viewport ends before the function returns.
    SheetPainter(viewport, model, layout, marks).Paint();
}

}  // namespace ui
