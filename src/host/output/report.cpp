#include "host/output/report.h"

#include "host/document/document.h"
#include "host/drawing/section_drawing.h"
#include "host/output/case_text.h"

namespace {

ReportFigure SectionFigure(Document& document, const CCase& workingCase) {
    constexpr CSize kSize{Report::kPageWidth, 380};
    return {"断面図", kSize, [&document, &workingCase, kSize](CDC& dc) {
                ViewInf view = FitSection(document.Conditions(), kSize);
                view.SetMode(ViewMode::Print);
                DrawSection(dc, view, document, workingCase);
            }};
}

}  // namespace

Report ComposeReport(Document& document, const CCase& workingCase) {
    const ReportSource* source = document.Hub().GetReportSource();
    ReportContent content = source ? source->GetReportContent() : ReportContent{.title = workingCase.GetCaseName()};
    return {
        .title = std::move(content.title),
        .conditions = CaseConditionTables(document.Conditions(), workingCase),
        .figures = {SectionFigure(document, workingCase)},
        .results = std::move(content.tables),
    };
}
