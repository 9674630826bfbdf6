#pragma once

#include <set>

#include "common/report_content.h"
#include "platform/input/shapes/strength_type.h"

class CCase;
class CConditionList;
class CSpTopograph;
struct CStratumProp;
enum class UnitKind;

// The values with which the reader of a printout can check its safety factors, in the user's units.

/// A held value, rounded and converted, and a heading for it: "c (kN/m2)".
ReportCell ValueCell(double value, UnitKind kind);
CString ValueHeading(const CString& name, UnitKind kind);

/// The places, in the section's list, of the soils of the ground's strata.
std::set<int> SoilIndicesOf(const CSpTopograph& ground);

/// A row for each soil. The columns of a cohesion that increases with depth are there only when a soil has one.
ReportTable SoilTable(CString caption, const std::vector<const CStratumProp*>& soils);

/// The soils of the case's strata and, where it has any, the strengths that are not those of the strata: each with the
/// stretches of the slip surface that use it. One that no stretch uses is listed too, since works may add such a
/// stretch.
std::vector<ReportTable> CaseSoilTables(const CConditionList& list, const CCase& analysisCase);

CString StrengthName(StrengthType type);
