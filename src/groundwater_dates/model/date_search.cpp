#include <algorithm>

#include "groundwater_dates/model/per_date_data.h"

namespace {

template <class ValueOf>
std::optional<DateExtremes> FindExtremes(DateRange dates, ValueOf valueOf) {
    std::optional<DateExtremes> extremes;
    for (int date = dates.first; date < dates.end; ++date) {
        const double value = valueOf(date);
        if (!isvalids(value)) {
            continue;
        }
        if (!extremes) {
            extremes = {date, date, value, value};
        } else if (value < extremes->min) {
            extremes->minDate = date;
            extremes->min = value;
        } else if (value > extremes->max) {
            extremes->maxDate = date;
            extremes->max = value;
        }
    }
    return extremes;
}

void Store(const std::optional<DateExtremes>& extremes, double& min, double& max) {
    if (extremes) {
        min = extremes->min;
        max = extremes->max;
    }
}

}  // namespace

std::optional<int> CPerDateGroundWaterData::IsNewSurveyDate(const CTime& time) const {
    const int place = GetCalcNewTimePlace(time);
    return HasDate(place) && GetSurveyTime(place) == time ? std::optional(place) : std::nullopt;
}

int CPerDateGroundWaterData::GetCalcNewTimePlace(const CTime& time) const {
    return static_cast<int>(std::ranges::lower_bound(Dates(), time, {}, &CPerDateGroundWater::time) - Dates().begin());
}

DateRange CPerDateGroundWaterData::GetSurveyTermID(const Period& period) const {
    return {GetCalcNewTimePlace(period.start), GetCalcNewTimePlace(period.end)};
}

bool CPerDateGroundWaterData::IsExistSurveyData(int gauge, const Period& period) const {
    return GetMinMaxWaterLevel(gauge, period).has_value();
}

std::optional<DateExtremes> CPerDateGroundWaterData::GetMinMaxFsRating(FsCondition condition) const {
    return FindExtremes({0, GetSurveyCount()}, [&](int date) { return GetFsValue(date, condition); });
}

std::optional<DateExtremes> CPerDateGroundWaterData::GetMinMaxFsRating(FsCondition condition,
                                                                       const Period& period) const {
    return FindExtremes(GetSurveyTermID(period), [&](int date) { return GetFsValue(date, condition); });
}

std::optional<DateExtremes> CPerDateGroundWaterData::GetMinMaxWaterLevel(int gauge, const Period& period) const {
    return FindExtremes(GetSurveyTermID(period), [&](int date) { return Dates()[date].GetWaterLevel(gauge); });
}

std::optional<DateExtremes> CPerDateGroundWaterData::GetMinMaxU(const Period& period) const {
    return FindExtremes(GetSurveyTermID(period), [&](int date) { return Dates()[date].result.poreForce; });
}

ExtremeDates CPerDateGroundWaterData::GetMinMaxResultData(const Period& period) const {
    ExtremeDates extremes{{period.start, GetGaugeCount()}, {period.start, GetGaugeCount()}};
    DateResult& min = extremes.min.result;
    DateResult& max = extremes.max.result;
    Store(GetMinMaxFsRating(FsCondition::Normal, period), min.fsPr.fs, max.fsPr.fs);
    Store(GetMinMaxFsRating(FsCondition::Seismic, period), min.fsPr.fsSeismic, max.fsPr.fsSeismic);
    Store(GetMinMaxU(period), min.poreForce, max.poreForce);
    for (int gauge = 0; gauge < GetGaugeCount(); ++gauge) {
        Store(GetMinMaxWaterLevel(gauge, period), extremes.min.values[gauge].level, extremes.max.values[gauge].level);
    }
    return extremes;
}
