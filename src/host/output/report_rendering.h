#pragma once

#include "host/output/report.h"
#include "platform/base/text_align.h"

/// The look that both file formats share. Lengths are pixels of 1/96 inch.
namespace report_style {

inline constexpr CSize kPaper{793.7, 1122.5};  ///< A4.
inline constexpr double kMargin = (kPaper.cx - Report::kPageWidth) / 2;

inline constexpr double kTitleLetters = 20;
inline constexpr double kCaptionLetters = 14;
inline constexpr double kTableLetters = 11;

inline constexpr double kSpaceAboveCaption = 14;
inline constexpr double kSpaceBelowCaption = 4;
inline constexpr double kCellPadding = 3;

inline constexpr COLORREF kRuleColor = RGB(128, 128, 128);
inline constexpr COLORREF kHeadingFill = RGB(235, 235, 235);

}  // namespace report_style

/// Columns of a table that fill the width of the page without breaking a text.
struct TableBand {
    struct Column {
        size_t index;  ///< In the table.
        double width;
    };

    CString caption;
    std::vector<Column> columns;
    double letterHeight;
};

/// A wide table gets smaller letters. One that is still too wide goes on in further bands, each of which repeats the
/// first column. A table without columns has no band.
std::vector<TableBand> FitToPage(const ReportTable& table);

/// Numbers stand right, and all else in the middle.
ui::HAlign AlignmentOf(const ReportCell& cell);

std::string RenderPdf(const Report& report);
std::string RenderOpenDocument(const Report& report);

/// Hands the parts of a report to a writer in their order: `WriteTitle`, then `WriteTable` and `WriteFigure`.
void WriteParts(const Report& report, auto& writer) {
    const auto writeTables = [&writer](const std::vector<ReportTable>& tables) {
        for (const ReportTable& table : tables) {
            for (const TableBand& band : FitToPage(table)) {
                writer.WriteTable(table, band);
            }
        }
    };
    writer.WriteTitle(report.title);
    writeTables(report.conditions);
    for (const ReportFigure& figure : report.figures) {
        writer.WriteFigure(figure);
    }
    writeTables(report.results);
}
