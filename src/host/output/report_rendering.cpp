#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>

#include "host/output/report.h"
#include "platform/base/errors.h"
#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace {

QTextCharFormat Letters(double points, COLORREF color = kBlack) {
    QTextCharFormat format;
    format.setFontFamilies({"IPAexGothic"});
    format.setFontPointSize(points);
    format.setForeground(ui::ToQColor(color));
    return format;
}

QTextBlockFormat Paragraph(Qt::Alignment alignment, double spaceAbove = 0, double spaceBelow = 0) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(spaceAbove);
    format.setBottomMargin(spaceBelow);
    return format;
}

/// A figure at 384 dots to the inch: the one form that both file formats can hold.
QImage Picture(const ReportFigure& figure) {
    constexpr double kDotsPerPixel = 4;
    const QSizeF size(figure.size.cx, figure.size.cy);
    QImage image((size * kDotsPerPixel).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kDotsPerPixel, kDotsPerPixel);
    CDC dc = ui::MakeDC(painter, {{0, 0}, size});
    figure.draw(dc);
    return image;
}

/// Lays a report out as rich text, which knows how to break into pages.
class Typesetter {
public:
    explicit Typesetter(QTextDocument& text) : m_text(text), m_cursor(&text) {}

    void Write(const Report& report) {
        m_text.setUndoRedoEnabled(false);
        m_text.setMetaInformation(QTextDocument::DocumentTitle, ui::ToQString(report.title));
        m_cursor.beginEditBlock();
        m_cursor.setBlockFormat(Paragraph(Qt::AlignHCenter, 0, 6));
        m_cursor.insertText(ui::ToQString(report.title), Letters(15));
        for (const ReportTable& table : report.conditions) {
            WriteTable(table);
        }
        for (const ReportFigure& figure : report.figures) {
            WriteFigure(figure);
        }
        for (const ReportTable& table : report.results) {
            WriteTable(table);
        }
        m_cursor.endEditBlock();
    }

private:
    void WriteCaption(const CString& caption) {
        // A table leaves an empty paragraph behind it.
        if (m_cursor.block().length() > 1) {
            m_cursor.insertBlock();
        }
        m_cursor.setBlockFormat(Paragraph(Qt::AlignLeft, 12, 4));
        m_cursor.insertText(ui::ToQString(caption), Letters(10.5));
    }

    void WriteFigure(const ReportFigure& figure) {
        WriteCaption(figure.caption);
        const QString name = QString("figure%1.png").arg(++m_figures);
        m_text.addResource(QTextDocument::ImageResource, QUrl(name), Picture(figure));
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(figure.size.cx);
        format.setHeight(figure.size.cy);
        m_cursor.insertBlock(Paragraph(Qt::AlignLeft));
        m_cursor.insertImage(format);
    }

    void WriteTable(const ReportTable& source) {
        if (source.headings.empty()) {
            return;
        }
        WriteCaption(source.caption);
        const int columns = static_cast<int>(source.headings.size());
        const double points = columns > 10 ? 7 : 8.5;
        const int rows = static_cast<int>(source.rows.size());
        QTextTable* table = m_cursor.insertTable(rows + 1, columns, TableFormat());
        for (int column = 0; column < columns; ++column) {
            WriteCell(table->cellAt(0, column), {source.headings[column]}, points);
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                WriteCell(table->cellAt(row + 1, column), source.rows[row].at(column), points);
            }
        }
        m_cursor.movePosition(QTextCursor::End);
    }

    static void WriteCell(QTextTableCell place, const ReportCell& cell, double points) {
        QTextTableCellFormat format;
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::gray);
        format.setPadding(3);
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        if (place.row() == 0) {
            format.setBackground(QColor(235, 235, 235));
        }
        place.setFormat(format);
        QTextCursor cursor = place.firstCursorPosition();
        cursor.setBlockFormat(Paragraph(ParseDouble(cell.text) ? Qt::AlignRight : Qt::AlignHCenter));
        cursor.insertText(ui::ToQString(cell.text).replace('\n', QChar::LineSeparator), Letters(points, cell.color));
    }

    static QTextTableFormat TableFormat() {
        QTextTableFormat format;
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setHeaderRowCount(1);
        format.setBorder(0.5);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setBottomMargin(12);
        return format;
    }

    QTextDocument& m_text;
    QTextCursor m_cursor;
    int m_figures = 0;
};

void WritePdf(const QTextDocument& text, QIODevice& file) {
    QPdfWriter writer(&file);
    writer.setTitle(text.metaInformation(QTextDocument::DocumentTitle));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Printing adds margins of 2 cm, and the page numbers.
    writer.setPageMargins({});
    text.print(&writer);
}

}  // namespace

std::string RenderReport(const Report& report, ReportFormat format) {
    QTextDocument text;
    Typesetter(text).Write(report);

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (format == ReportFormat::Pdf) {
        WritePdf(text, file);
    } else if (!QTextDocumentWriter(&file, "odf").write(&text)) {
        throw DataError("OpenDocument 形式の文書を作成できません。");
    }
    return file.data().toStdString();
}
