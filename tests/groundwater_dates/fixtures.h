/*
 * Supplies the other tests with studies built in memory, with plain vectors read back out of a
 * study, and with raw bytes for files laid out by hand. The vectors keep blanks in place, so a
 * whole column or row can be compared in one matcher. Damaged turns one sound file into many
 * broken ones for the parsers to survive.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "groundwater_dates/model/per_date_data.h"

namespace test {

inline constexpr double kBlank = kNotSet;

// A position or head left out stays kNotSet, like a gauge whose place is not yet known.
struct GaugeSpec {
    CString name;
    double x = kNotSet;
    double head = kNotSet;
};

/// A study as an import leaves it, with one row of depths for each day from 1 April 2005 on.
inline CPerDateGroundWaterData MakeStudy(const std::vector<GaugeSpec>& gauges,
                                         const std::vector<std::vector<double>>& levelsByDay) {
    CPerDateGroundWaterData data;
    for (const GaugeSpec& spec : gauges) {
        CPerDateGroundWaterGauge& gauge = data.Gauges().emplace_back(spec.name);
        gauge.SetPositionX(spec.x);
        gauge.SetHeadHigh(spec.head);
        // One entry per gauge, in the order of the gauges.
        data.Inherits().emplace_back(spec.name);
    }
    for (const std::vector<double>& levels : levelsByDay) {
        // The count is read before the date is added, so the first row falls on 1 April. April has
        // room for 30 rows.
        const CTime day(2005, 4, 1 + data.GetSurveyCount());
        CPerDateGroundWater& date = data.Dates().emplace_back(day, data.GetGaugeCount());
        for (int gauge = 0; gauge < data.GetGaugeCount(); ++gauge) {
            // at() throws when a row has fewer depths than there are gauges; surplus depths are
            // ignored.
            date.SetWaterLevel(gauge, levels.at(gauge), CPerDateGroundWater::Counting::AddReading);
            date.SetWaterHigh(gauge, gauges[gauge].head);
        }
    }
    data.AdjustedValueFlagSetting();
    return data;
}

inline std::vector<double> LevelsOf(const CPerDateGroundWaterData& data, int gauge) {
    std::vector<double> levels;
    for (const CPerDateGroundWater& date : data.Dates()) {
        // Blanks are kept as kBlank, so an index into the result is also the index of the date.
        levels.push_back(date.GetWaterLevel(gauge));
    }
    return levels;
}

inline std::vector<double> ElevationsOn(const CPerDateGroundWaterData& data, int date) {
    std::vector<double> elevations;
    for (const CPerDateGroundWaterValue& value : data.Dates().at(date).values) {
        elevations.push_back(value.elevation);
    }
    return elevations;
}

inline CStringArray GaugeNames(const CPerDateGroundWaterData& data) {
    CStringArray names;
    for (const CPerDateGroundWaterGauge& gauge : data.Gauges()) {
        names.push_back(gauge.GetGaugeName());
    }
    return names;
}

// Little-endian fields, for laying out files by hand.

template <class Number>
std::string Bytes(Number value) {
    // The length is passed along, so zero bytes do not end the string. The byte order is that of
    // the machine running the tests.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}
inline std::string Word(int value) {
    // Negative values keep their two's complement form: -4 becomes FC FF.
    return Bytes(static_cast<std::int16_t>(value));
}
inline std::string Int(int value) {
    return Bytes(static_cast<std::int32_t>(value));
}
inline std::string Doubles(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values) {
        bytes += Bytes(value);
    }
    return bytes;
}

/// Every truncation of the bytes, and `changes` copies with up to three bytes changed at random.
inline std::vector<std::string> Damaged(const std::string& bytes, int changes) {
    std::vector<std::string> damaged;
    // Lengths run from 0 to one byte short of the whole, so the intact file is not among them.
    for (size_t length = 0; length < bytes.size(); ++length) {
        damaged.push_back(bytes.substr(0, length));
    }
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int i = 0; i < changes; ++i) {
        std::string& changed = damaged.emplace_back(bytes);
        // Copies get one, two or three changes in turn. A change may hit the same place twice or
        // write the byte already there. The bytes must not be empty when changes are asked for, as
        // the position is taken modulo their size.
        for (int n = 0; n <= i % 3; ++n) {
            changed[random() % changed.size()] = static_cast<char>(random());
        }
    }
    return damaged;
}

}  // namespace test
