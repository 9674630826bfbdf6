#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "groundwater_dates/model/options.h"
#include "platform/base/calendar_time.h"
#include "platform/base/not_set.h"

// Readers for the files in which the graph application keeps its gauges; docs/groundwater_dates.md has the layouts.
// Each takes the bytes of a file and gives nothing when they are not of its kind. What is damaged inside is skipped.

/// One record of a water file.
struct GaugeReading {
    CTime time;    ///< to the minute, or the start of the day when the readings are taken by day
    double level;  ///< depth of the water below the head of the borehole, m

    bool operator==(const GaugeReading&) const = default;
};

/// What a water file tells of its gauge.
struct WaterFile {
    double headHigh = kNotSet;
    double pipeLength = kNotSet;
    std::vector<GaugeReading> readings;  ///< in the order of the file
};

/// The names of the borehole gauges that a site file (.gen) lists.
std::optional<CStringArray> ParseSiteFile(std::string_view bytes);

/// A text water file (.twa), which holds readings only.
std::optional<WaterFile> ParseTextWaterFile(std::string_view bytes, ReadMode mode);

/// A binary water file (.wat). One that is cut short gives the readings before the cut.
std::optional<WaterFile> ParseBinaryWaterFile(std::string bytes, ReadMode mode);

/// The kind checks alone, which look at the start of the file only.
bool IsTextWaterFile(std::string_view bytes);
bool IsBinaryWaterFile(std::string_view bytes);
