#pragma once

#include "host/output/report.h"

class ViewInf;

// Each of these asks for a file, writes it and reports any failure.

void ExportReport(Document& document, const CCase& workingCase, ReportFormat format);
void ExportDrawing(const Document& document, const CCase& analysisCase, const ViewInf& view);
