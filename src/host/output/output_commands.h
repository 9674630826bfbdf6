#pragma once

#include "host/output/report.h"

class CadAddition;
class ViewInf;

// Each of these asks for a file, writes it and reports any failure.

void ExportReport(Document& document, const CCase& workingCase, ReportFormat format,
                  const ReportSource* source = nullptr);
/// With `resistance`, its graph is written below the section.
void ExportDrawing(const Document& document, const CCase& analysisCase, const ViewInf& view,
                   const CadAddition* addition = nullptr);
