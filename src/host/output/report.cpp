#include "host/output/report.h"

#include "host/document/document.h"
#include "host/drawing/section_drawing.h"
#include "host/output/case_text.h"

namespace {

/// Names the drawn row by its first two cells: its number, and the value that tells it from the others.
CString SectionCaption(const ReportContent& content) {
    // A row that a cancelled run did not reach may be blank, and is then not printed.
    if (!content.drawnRow || *content.drawnRow >= std::ssize(content.tables.back().rows)) {
        return "断面図";
    }
    const ReportTable& table = content.tables.back();
    const std::vector<ReportCell>& row = table.rows.at(static_cast<size_t>(*content.drawnRow));
    return Format("断面図（%s No.%s：%s = %s）", table.caption.c_str(), row.at(0).text.c_str(),
                  ReplaceAll(table.headings.at(1), "\n", "").c_str(), row.at(1).text.c_str());
}

ReportFigure SectionFigure(CString caption, Document& document, const CCase& workingCase) {
    constexpr CSize kSize{Report::kPageWidth, 380};
    return {std::move(caption), kSize, [&document, &workingCase, kSize](CDC& dc) {
                ViewInf view = FitDrawnSection(document, workingCase, kSize);
                view.SetMode(ViewMode::Print);
                DrawSection(dc, view, document, workingCase);
            }};
}

}  // namespace

Report ComposeReport(Document& document, const CCase& workingCase, ReportFormat format, const ReportSource* source) {
    source = source ? source : document.Hub().GetReportSource();
    ReportContent content = source ? source->GetReportContent() : ReportContent{.title = workingCase.GetCaseName()};
    const CCase& reported = content.reportedCase ? *content.reportedCase : workingCase;
    Report report{
        .title = std::move(content.title),
        .conditions = CaseConditionTables(document.Conditions(), reported, content.seismicCoefficients,
                                          content.caseConditions, content.caseSoils),
        .figures = {SectionFigure(SectionCaption(content), document, reported)},
        .results = std::move(content.tables),
    };
    for (ReportDrawing& drawing : content.drawings) {
        report.figures.push_back({std::move(drawing.caption), drawing.size,
                                  [draw = std::move(drawing.draw), format](CDC& dc) { draw(dc, format); }});
    }
    return report;
}
