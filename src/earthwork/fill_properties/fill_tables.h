#pragma once

#include "common/report_content.h"

class CMoridoProp;

/// Appends, for a printout, the soil of the fill and the way in which a slip surface is extended through it.
void AddFillTables(std::vector<ReportTable>& tables, const CMoridoProp& fill);
