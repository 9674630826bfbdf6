#pragma once

#include <functional>

#include "host/output/report.h"

class ViewInf;

/// Runs a command of the user's. A fault in data or files ends it with a message, and the result is false.
bool RunReportingFaults(const std::function<void()>& command);

// Each of these asks for a file, writes it and reports any failure.

void ExportReport(Document& document, const CCase& workingCase, ReportFormat format);
void ExportDrawing(const Document& document, const CCase& analysisCase, const ViewInf& view);
