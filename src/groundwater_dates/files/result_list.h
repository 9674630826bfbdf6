#pragma once

#include "groundwater_dates/model/per_date_data.h"

/// How the result list is divided and marked.
struct ResultListOptions {
    PeriodUnit unit = PeriodUnit::Whole;  ///< over which the least and the greatest values are taken
    bool markAdjusted = false;            ///< "※" before a level that was filled in or edited
    bool markExtremes = false;            ///< "▲" and "▼" before the greatest and the least of a column
};

/// The result list as CSV: the conditions, a summary of the extreme safety factors if there are results, and one row
/// per date. The data must have dates.
CString MakeResultList(const CPerDateGroundWaterData& data, const ConditionPair& plannedFs,
                       const ResultListOptions& options);

/// Fs and Pr of every date as tab-separated text.
CString MakeClipboardTable(const CPerDateGroundWaterData& data);
