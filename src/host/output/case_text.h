#pragma once

#include "common/fault_text.h"
#include "common/report_content.h"
#include "platform/calc/results.h"

class CCase;
class CConditionList;
class Document;

/// The name of the case's method; a SHIN-Janbu case also says which method stands in for it.
CString MethodText(const CCase& analysisCase);

/// The cases with their methods and results, in the user's units.
ReportTable CaseListTable(const Document& document);

/// What a case is calculated with: one row of names, one of conditions, and its soils and strengths; without
/// `withConditions` or `withSoils` those are left out. Given seismic coefficients stand in the conditions in place of
/// the case's Kh.
std::vector<ReportTable> CaseConditionTables(const CConditionList& list, const CCase& analysisCase,
                                             const std::vector<std::pair<CString, double>>& seismicCoefficients = {},
                                             bool withConditions = true, bool withSoils = true);

/// The text of `quillon --report`: a heading and a line per case, tab-separated, in kN and with four decimals.
CString TextReport(const Document& document);
