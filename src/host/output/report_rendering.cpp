#include "host/output/report_rendering.h"

#include <algorithm>

#include "platform/ui/drawing/image.h"

namespace {

using namespace report_style;

/// Letters shrink to this share of their height before a table is divided.
constexpr double kLeastScale = 0.7;

/// With room to spare, since a word processor may have to use another font.
constexpr double kCellSlack = 4 * kCellPadding;

std::vector<double> NaturalWidths(const ReportTable& table) {
    ui::Image scratch(1, 1);
    CDC& dc = scratch.GetDC();
    dc.SelectObject(CFont{.height = kTableLetters});
    std::vector<double> widths;
    for (size_t column = 0; column < table.headings.size(); ++column) {
        double widest = dc.GetTextExtent(table.headings[column]).cx;
        for (const std::vector<ReportCell>& row : table.rows) {
            widest = std::max(widest, dc.GetTextExtent(row.at(column).text).cx);
        }
        widths.push_back(widest + kCellSlack);
    }
    return widths;
}

double WidthOf(const TableBand& band) {
    double width = 0;
    for (const TableBand::Column& column : band.columns) {
        width += column.width;
    }
    return width;
}

void StretchToPage(TableBand& band) {
    const double scale = Report::kPageWidth / WidthOf(band);
    for (TableBand::Column& column : band.columns) {
        column.width *= scale;
    }
    band.letterHeight *= std::min(scale, 1.0);
}

}  // namespace

std::vector<TableBand> FitToPage(const ReportTable& table) {
    const std::vector<double> widths = NaturalWidths(table);
    if (widths.empty()) {
        return {};
    }
    const TableBand::Column first{0, widths.front()};
    std::vector<TableBand> bands{{table.caption, {first}, kTableLetters}};
    for (size_t index = 1; index < widths.size(); ++index) {
        const bool overflows = WidthOf(bands.back()) + widths[index] > Report::kPageWidth / kLeastScale;
        if (overflows && bands.back().columns.size() > 1) {
            bands.push_back({table.caption + "（続き）", {first}, kTableLetters});
        }
        bands.back().columns.push_back({index, widths[index]});
    }
    std::ranges::for_each(bands, StretchToPage);
    return bands;
}

ui::HAlign AlignmentOf(const ReportCell& cell) {
    return ParseDouble(cell.text) ? ui::HAlign::Right : ui::HAlign::Center;
}

std::string RenderReport(const Report& report, ReportFormat format) {
    return format == ReportFormat::Pdf ? RenderPdf(report) : RenderOpenDocument(report);
}
