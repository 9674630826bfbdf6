#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/calendar_time.h"

/// A stretch of time that includes its start and excludes its end.
struct Period {
    CTime start;
    CTime end;

    bool operator==(const Period&) const = default;
};

/// The first and the last time of a series of observations, both included.
struct SurveyTerm {
    CTime first;
    CTime last;

    bool operator==(const SurveyTerm&) const = default;
};

/// The periods into which the result list is divided.
enum class PeriodUnit {
    Whole = 0,
    Year = 1,
    FiscalYear = 2,  ///< 1 April to 31 March
    Month = 3,
};

/// Consecutive periods of the unit that cover the term.
std::vector<Period> DividePeriods(const SurveyTerm& term, PeriodUnit unit);

/// The quarters of all the years that the term touches.
std::vector<Period> DivideQuarters(const SurveyTerm& term);

/// 00:00:00 and 23:59:59 of the time's day.
CTime StartOfDay(const CTime& time);
CTime EndOfDay(const CTime& time);

/// The day of a time, as in "2003/01/01".
CString DayText(const CTime& time);

/// The first and the last day of a gauge's readings, or the words for having none.
CString SurveyTermText(const std::optional<SurveyTerm>& term);

/// The start of the day that a text such as "2003/1/1" names. Every month has 31 days here, and a day that the
/// calendar lacks stands for one in the next month.
std::optional<CTime> ParseDayText(std::string_view text);
