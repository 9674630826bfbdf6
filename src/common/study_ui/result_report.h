#pragma once

#include <optional>

#include "common/report_content.h"
#include "common/study_ui/result_table.h"

/// A result table as it is printed: its applicable columns, with their group above the heading, and all its rows or
/// only the one given.
ReportTable MakeReportTable(CString caption, const ResultTable& table, std::optional<int> onlyRow = std::nullopt);
