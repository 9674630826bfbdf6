#include "host/output/report.h"

#include "host/document/document.h"
#include "host/drawing/section_drawing.h"
#include "host/output/case_text.h"
#include "host/output/resistance_output.h"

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

Report ComposeReport(Document& document, const CCase& workingCase, ReportFormat format) {
    CTaisakukou& hub = document.Hub();
    const ReportSource* source = hub.GetReportSource();
    ReportContent content = source ? source->GetReportContent() : ReportContent{.title = workingCase.GetCaseName()};
    Report report{
        .title = std::move(content.title),
        .conditions = CaseConditionTables(document.Conditions(), workingCase),
        .figures = {SectionFigure(document, workingCase)},
        .results = std::move(content.tables),
    };
    if (source && hub.currentKind == CountermeasureKind::EffectiveResistance) {
        report.figures.push_back(ResistanceFigure(hub, format));
    }
    return report;
}
