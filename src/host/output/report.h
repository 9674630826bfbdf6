#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/report_content.h"
#include "platform/base/coordinates.h"

class CCase;
class CDC;
class Document;

/// A drawing of a report.
struct ReportFigure {
    CString caption;
    CSize size;  ///< Pixels of 1/96 inch; no wider than Report::kPageWidth.
    std::function<void(CDC&)> draw;
};

/// What is printed for any dialog, in the order of the members.
struct Report {
    static constexpr double kPageWidth = kReportPageWidth;

    CString title;
    std::vector<ReportTable> conditions;
    std::vector<ReportFigure> figures;
    std::vector<ReportTable> results;
};

/// The report of the open dialog on its working case. Its figures draw from both, so it must be rendered at once. A
/// window of the host's own that prints gives itself as the source; otherwise it is the hub's open dialog.
Report ComposeReport(Document& document, const CCase& workingCase, ReportFormat format,
                     const ReportSource* source = nullptr);

/// The bytes of the report's file.
std::string RenderReport(const Report& report, ReportFormat format);
