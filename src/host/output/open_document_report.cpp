// The toolkit's own OpenDocument writer gives no size to Japanese letters, no page, no heading rows and tables that are
// 100 points wide, so the few elements that a report needs are written here.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <map>

#include "host/output/report_rendering.h"
#include "host/output/zip_package.h"
#include "platform/ui/qt/painter_dc.h"

namespace {

using namespace report_style;

constexpr char kMediaType[] = "application/vnd.oasis.opendocument.text";
constexpr char kXmlDeclaration[] = "<?xml version='1.0' encoding='UTF-8'?>\n";
constexpr char kRootAttributes[] =
    "xmlns:office='urn:oasis:names:tc:opendocument:xmlns:office:1.0' "
    "xmlns:style='urn:oasis:names:tc:opendocument:xmlns:style:1.0' "
    "xmlns:text='urn:oasis:names:tc:opendocument:xmlns:text:1.0' "
    "xmlns:table='urn:oasis:names:tc:opendocument:xmlns:table:1.0' "
    "xmlns:draw='urn:oasis:names:tc:opendocument:xmlns:drawing:1.0' "
    "xmlns:fo='urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0' "
    "xmlns:svg='urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0' "
    "xmlns:xlink='http://www.w3.org/1999/xlink' office:version='1.2'";

CString Element(const CString& name, const CString& attributes, const CString& contents = {}) {
    return "<" + name + " " + attributes + (contents.empty() ? "/>" : ">" + contents + "</" + name + ">");
}

CString Attribute(const CString& name, const CString& value) {
    return name + "='" + value + "' ";
}

CString Points(double pixels) {
    constexpr double kPointsPerPixel = 0.75;
    return FormatFixed(pixels * kPointsPerPixel, 2) + "pt";
}

CString Hex(COLORREF color) {
    return Format("#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
}

/// XML cannot hold control characters at all.
CString Escaped(const CString& text) {
    CString xml;
    for (const char c : text) {
        switch (c) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            case '\n': xml += "<text:line-break/>"; break;
            default: xml += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
    }
    return xml;
}

/// A figure at 384 dots to the inch.
std::string Png(const ReportFigure& figure) {
    constexpr double kDotsPerPixel = 4;
    const QSizeF size(figure.size.cx, figure.size.cy);
    QImage image((size * kDotsPerPixel).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(kDotsPerPixel, kDotsPerPixel);
        CDC dc = ui::MakeDC(painter, {{0, 0}, size});
        figure.draw(dc);
    }
    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

/// The A4 page with its number, and the font.
CString StylesFile() {
    const CString font = Element("style:text-properties",
                                 "fo:font-family='IPAexGothic' style:font-family-generic='swiss' "
                                 "style:font-family-asian='IPAexGothic' style:font-family-generic-asian='swiss' "
                                 "style:language-asian='ja' style:country-asian='JP'");
    CString page = Attribute("fo:page-width", Points(kPaper.cx)) + Attribute("fo:page-height", Points(kPaper.cy));
    for (const char* side : {"fo:margin-left", "fo:margin-right", "fo:margin-top", "fo:margin-bottom"}) {
        page += Attribute(side, Points(kMargin));
    }
    const CString footer =
        "<style:style style:name='Footer' style:family='paragraph'>"
        "<style:paragraph-properties fo:text-align='center' fo:margin-top='6pt'/></style:style>";
    return kXmlDeclaration +
           Element(
               "office:document-styles", kRootAttributes,
               Element("office:styles", "", Element("style:default-style", "style:family='paragraph'", font) + footer) +
                   Element(
                       "office:automatic-styles", "",
                       Element("style:page-layout", "style:name='A4'", Element("style:page-layout-properties", page))) +
                   "<office:master-styles><style:master-page style:name='Standard' style:page-layout-name='A4'>"
                   "<style:footer><text:p text:style-name='Footer'><text:page-number text:select-page='current'/>"
                   "</text:p></style:footer></style:master-page></office:master-styles>");
}

CString ManifestFile(const std::vector<ZipEntry>& files) {
    const auto entry = [](const CString& path, const CString& type) {
        return Element("manifest:file-entry",
                       Attribute("manifest:full-path", path) + Attribute("manifest:media-type", type));
    };
    CString entries = entry("/", kMediaType);
    for (const ZipEntry& file : files) {
        entries += entry(file.name, file.name.ends_with(".png") ? "image/png" : "text/xml");
    }
    return kXmlDeclaration +
           Element("manifest:manifest",
                   "xmlns:manifest='urn:oasis:names:tc:opendocument:xmlns:manifest:1.0' manifest:version='1.2'",
                   entries);
}

/// Collects the text of a report, with the styles and pictures that it uses.
class TextWriter {
public:
    void WriteTitle(const CString& title) {
        m_body += Paragraph(Escaped(title), "fo:text-align='center'", kTitleLetters);
    }

    void WriteFigure(const ReportFigure& figure) {
        WriteCaption(figure.caption);
        const CString path = Format("Pictures/figure%zu.png", m_pictures.size() + 1);
        m_pictures.push_back({path, Png(figure), false});
        const CString image =
            Element("draw:image",
                    Attribute("xlink:href", path) + "xlink:type='simple' xlink:show='embed' xlink:actuate='onLoad'");
        const CString size =
            Attribute("svg:width", Points(figure.size.cx)) + Attribute("svg:height", Points(figure.size.cy));
        m_body += Element("text:p", "", Element("draw:frame", size + "text:anchor-type='as-char'", image));
    }

    void WriteTable(const ReportTable& table, const TableBand& band) {
        WriteCaption(band.caption);
        const CString headingStyle = CellStyle(kHeadingFill);
        const CString bodyStyle = CellStyle(kWhite);
        CString contents;
        CString headings;
        for (const TableBand::Column& column : band.columns) {
            const CString width = Attribute("style:column-width", Points(column.width));
            contents += Element("table:table-column", TableStyle("table-column", width));
            headings += Cell({table.headings[column.index]}, headingStyle, band);
        }
        contents += Element("table:table-header-rows", "", Element("table:table-row", "", headings));
        const CString rowStyle = TableStyle("table-row", "fo:keep-together='always'");
        for (const std::vector<ReportCell>& row : table.rows) {
            CString cells;
            for (const TableBand::Column& column : band.columns) {
                cells += Cell(row[column.index], bodyStyle, band);
            }
            contents += Element("table:table-row", rowStyle, cells);
        }
        const CString look =
            Attribute("style:width", Points(Report::kPageWidth)) + "table:align='left' table:border-model='collapsing'";
        m_body += Element("table:table", TableStyle("table", look), contents);
    }

    std::string Package() const {
        std::vector<ZipEntry> files = m_pictures;
        files.push_back({"content.xml", ContentFile()});
        files.push_back({"styles.xml", StylesFile()});
        files.push_back({"META-INF/manifest.xml", ManifestFile(files)});
        // Readers know the format by this entry, which comes first and is not compressed.
        files.insert(files.begin(), {"mimetype", kMediaType, false});
        return ZipPackage(files);
    }

private:
    /// The name of the one style of a family that has these properties.
    CString StyleName(const CString& family, const CString& properties) {
        return m_styles.try_emplace({family, properties}, Format("S%zu", m_styles.size())).first->second;
    }

    /// The attribute that gives a table, or a column, row or cell of it, these properties.
    CString TableStyle(const CString& family, const CString& properties) {
        return Attribute("table:style-name", StyleName(family, Element("style:" + family + "-properties", properties)));
    }

    CString CellStyle(COLORREF fill) {
        return TableStyle("table-cell", Attribute("fo:border", "0.5pt solid " + Hex(kRuleColor)) +
                                            Attribute("fo:padding", Points(kCellPadding)) +
                                            Attribute("fo:background-color", Hex(fill)) +
                                            "style:vertical-align='middle'");
    }

    CString Paragraph(const CString& xml, const CString& layout, double letterHeight, COLORREF color = kBlack) {
        const CString letters = Attribute("fo:font-size", Points(letterHeight)) +
                                Attribute("style:font-size-asian", Points(letterHeight)) +
                                Attribute("fo:color", Hex(color));
        const CString properties = Element("style:paragraph-properties", layout + " style:text-autospace='none'") +
                                   Element("style:text-properties", letters);
        return Element("text:p", Attribute("text:style-name", StyleName("paragraph", properties)), xml);
    }

    CString Cell(const ReportCell& cell, const CString& style, const TableBand& band) {
        const CString layout = Attribute("fo:text-align", AlignmentOf(cell) == ui::HAlign::Right ? "end" : "center");
        return Element("table:table-cell", style, Paragraph(Escaped(cell.text), layout, band.letterHeight, cell.color));
    }

    void WriteCaption(const CString& caption) {
        const CString layout = Attribute("fo:margin-top", Points(kSpaceAboveCaption)) +
                               Attribute("fo:margin-bottom", Points(kSpaceBelowCaption)) + "fo:keep-with-next='always'";
        m_body += Paragraph(Escaped(caption), layout, kCaptionLetters);
    }

    CString ContentFile() const {
        CString styles;
        for (const auto& [style, name] : m_styles) {
            const auto& [family, properties] = style;
            styles +=
                Element("style:style", Attribute("style:name", name) + Attribute("style:family", family), properties);
        }
        return kXmlDeclaration + Element("office:document-content", kRootAttributes,
                                         Element("office:automatic-styles", "", styles) +
                                             Element("office:body", "", Element("office:text", "", m_body)));
    }

    CString m_body;
    std::map<std::pair<CString, CString>, CString> m_styles;  ///< The name of each family and its properties.
    std::vector<ZipEntry> m_pictures;
};

}  // namespace

std::string RenderOpenDocument(const Report& report) {
    TextWriter writer;
    WriteParts(report, writer);
    return writer.Package();
}
