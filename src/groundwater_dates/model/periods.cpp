#include "groundwater_dates/model/periods.h"

#include "groundwater_dates/model/options.h"

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kJanuary = 1;
constexpr int kApril = 4;

int FiscalYearOf(const CTime& time) {
    return time.GetYear() - (time.GetMonth() < kApril ? 1 : 0);
}

Period MonthsFrom(int year, int month, int months) {
    return {CTime(year, month, 1), CTime(year, month + months, 1)};
}

/// Periods of equal length that fill whole years, each year beginning in `firstMonth`.
std::vector<Period> DivideYears(int firstYear, int lastYear, int firstMonth, int monthsPerPeriod) {
    std::vector<Period> periods;
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month = 0; month < kMonthsPerYear; month += monthsPerPeriod) {
            periods.push_back(MonthsFrom(year, firstMonth + month, monthsPerPeriod));
        }
    }
    return periods;
}

}  // namespace

std::vector<Period> DividePeriods(const SurveyTerm& term, PeriodUnit unit) {
    const int firstYear = term.first.GetYear();
    const int lastYear = term.last.GetYear();
    switch (unit) {
        case PeriodUnit::Year: return DivideYears(firstYear, lastYear, kJanuary, kMonthsPerYear);
        case PeriodUnit::FiscalYear:
            return DivideYears(FiscalYearOf(term.first), FiscalYearOf(term.last), kApril, kMonthsPerYear);
        case PeriodUnit::Month: return DivideYears(firstYear, lastYear, kJanuary, 1);
        case PeriodUnit::Whole: break;
    }
    return {MonthsFrom(firstYear, kJanuary, (lastYear - firstYear + 1) * kMonthsPerYear)};
}

std::vector<Period> DivideQuarters(const SurveyTerm& term) {
    return DivideYears(term.first.GetYear(), term.last.GetYear(), kJanuary, kMonthsPerYear / 4);
}

CTime StartOfDay(const CTime& time) {
    return CTime(time.GetYear(), time.GetMonth(), time.GetDay());
}

CTime EndOfDay(const CTime& time) {
    return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 23, 59, 59);
}

CString DayText(const CTime& time) {
    return time.Format("%Y/%m/%d");
}

CString SurveyTermText(const std::optional<SurveyTerm>& term) {
    return term ? DayText(term->first) + " - " + DayText(term->last) : "観測期間なし";
}

std::optional<CTime> ParseDayText(std::string_view text) {
    const CStringArray fields = Split(text, '/');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    const int year = ParseInt(fields[0]).value_or(0);
    const int month = ParseInt(fields[1]).value_or(0);
    const int day = ParseInt(fields[2]).value_or(0);
    if (!IsObservationYear(year) || month < 1 || month > kMonthsPerYear || day < 1 || day > 31) {
        return std::nullopt;
    }
    return CTime(year, month, day);
}
