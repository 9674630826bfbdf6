#pragma once

#include <span>
#include <vector>

#include "common/report_content.h"
#include "common/study_ui/circle_list.h"

class CGeotextDriver;

/// The columns of the geotextile's list of circles: centre, radius and depth, then S, T, Pr, Tr and the Fs before and
/// after laying of the normal condition and of the seismic one. A case of the seismic condition alone keeps the normal
/// columns, blank; one of the normal condition alone has no seismic columns. Each Fs is coloured against the p.Fs of
/// its condition.
std::vector<CircleColumn> GeotextCircleColumns(QuakeMode mode, const ConditionPair& plannedFs);

/// The listed circles as the clipboard gets them, in the columns of the list. Spreadsheets that take the text in rely
/// on its fields.
CString GeotextCircleClipboardText(std::span<const CRepMeshPoint* const> serial,
                                   const std::vector<CircleColumn>& columns, QuakeMode mode);

/// The layers on the circle last calculated, for each condition of the mode, as the detail table shows them.
std::vector<ReportTable> GeotextLayerTables(const CGeotextDriver& driver, QuakeMode mode);
