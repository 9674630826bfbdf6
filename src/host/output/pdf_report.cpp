#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "host/output/report_rendering.h"
#include "platform/base/errors.h"
#include "platform/input/model/case.h"
#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace {

using namespace report_style;
using Row = std::vector<ReportCell>;

constexpr double kLineSpacing = 1.15;
constexpr double kBottom = kPaper.cy - kMargin;
constexpr double kCaptionHeight = kSpaceAboveCaption + kCaptionLetters * kLineSpacing + kSpaceBelowCaption;

double HeightOf(const Row& row, const TableBand& band) {
    std::ptrdiff_t breaks = 0;
    for (const TableBand::Column& column : band.columns) {
        breaks = std::max(breaks, std::ranges::count(row[column.index].text, '\n'));
    }
    return static_cast<double>(breaks + 1) * band.letterHeight * kLineSpacing + 2 * kCellPadding;
}

/// A table that fits on a page is not divided; a longer one begins with at least a few rows below its headings.
double HeightKeptTogether(const ReportTable& table, const TableBand& band, double headingsHeight) {
    constexpr size_t kLeastRows = 3;
    constexpr double kPageRoom = kBottom - kMargin - kCaptionHeight;
    double whole = headingsHeight;
    double least = headingsHeight;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        whole += HeightOf(table.rows[row], band);
        if (row < kLeastRows) {
            least = whole;
        }
    }
    return whole <= kPageRoom ? whole : least;
}

/// Draws the parts of a report one below the other, on numbered pages. Figures stay lines and text.
class PageWriter {
public:
    PageWriter(QPdfWriter& pdf, QPainter& painter)
        : m_pdf(pdf), m_painter(painter), m_dc(ui::MakeDC(painter, {0, 0, kPaper.cx, kPaper.cy})) {
        WritePageNumber();
    }

    void WriteTitle(const CString& title) {
        WriteText({kPaper.cx / 2, m_y}, {title}, kTitleLetters, {ui::HAlign::Center, ui::VAlign::Top});
        m_y += kTitleLetters * kLineSpacing;
    }

    void WriteFigure(const ReportFigure& figure) {
        WriteCaption(figure.caption, figure.size.cy);
        CDC dc = ui::MakeDC(m_painter, {kMargin, m_y, figure.size.cx, figure.size.cy});
        figure.draw(dc);
        m_y += figure.size.cy;
    }

    void WriteTable(const ReportTable& table, const TableBand& band) {
        Row headings;
        for (const CString& heading : table.headings) {
            headings.push_back({heading});
        }
        WriteCaption(band.caption, HeightKeptTogether(table, band, HeightOf(headings, band)));
        WriteRow(headings, band, CBrush{kHeadingFill});
        for (const Row& row : table.rows) {
            if (TurnPageUnlessRoomFor(HeightOf(row, band))) {
                WriteRow(headings, band, CBrush{kHeadingFill});
            }
            WriteRow(row, band, CBrush::Null());
        }
    }

private:
    void WriteText(CPoint at, const ReportCell& text, double letterHeight, ui::TextAlign align) {
        m_dc.SelectObject(CFont{.height = letterHeight});
        m_dc.SetTextColor(text.color);
        m_dc.TextOut(at, text.text, align);
    }

    void WritePageNumber() {
        if (CCase::GetPrintPageNum()) {
            WriteText({kMargin, kMargin / 2}, {std::to_string(++m_pages)}, kTableLetters,
                      {ui::HAlign::Left, ui::VAlign::Middle});
            return;
        }
        WriteText({kPaper.cx / 2, kBottom + kMargin / 2}, {std::to_string(++m_pages)}, kTableLetters,
                  {ui::HAlign::Center, ui::VAlign::Middle});
    }

    bool TurnPageUnlessRoomFor(double height) {
        if (m_y + height <= kBottom) {
            return false;
        }
        m_pdf.newPage();
        WritePageNumber();
        m_y = kMargin;
        return true;
    }

    /// The caption stays on one page with so much of what follows it.
    void WriteCaption(const CString& caption, double heightBelow) {
        TurnPageUnlessRoomFor(kCaptionHeight + heightBelow);
        WriteText({kMargin, m_y + kSpaceAboveCaption}, {caption}, kCaptionLetters, {ui::HAlign::Left, ui::VAlign::Top});
        m_y += kCaptionHeight;
    }

    void WriteRow(const Row& row, const TableBand& band, const CBrush& fill) {
        m_dc.SelectObject(CPen::Solid(kRuleColor));
        m_dc.SelectObject(fill);
        CRect box{kMargin, m_y, kMargin, m_y + HeightOf(row, band)};
        for (const TableBand::Column& column : band.columns) {
            box.left = box.right;
            box.right += column.width;
            m_dc.Rectangle(box);
            const ReportCell& cell = row[column.index];
            const ui::HAlign align = AlignmentOf(cell);
            const double x = align == ui::HAlign::Right ? box.right - kCellPadding : box.CenterPoint().x;
            WriteText({x, box.CenterPoint().y}, cell, band.letterHeight, {align, ui::VAlign::Middle});
        }
        m_y = box.bottom;
    }

    QPdfWriter& m_pdf;
    QPainter& m_painter;
    CDC m_dc;
    double m_y = kMargin;
    int m_pages = 0;
};

}  // namespace

std::string RenderPdf(const Report& report) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(ui::ToQString(report.title));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins({});
        pdf.setResolution(ui::kPixelsPerInch);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            throw DataError("PDF 文書を作成できません。");
        }
        PageWriter writer(pdf, painter);
        WriteParts(report, writer);
    }
    return file.data().toStdString();
}
