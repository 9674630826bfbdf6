#pragma once

/// How the readings of one day are taken from the gauge files.
enum class ReadMode {
    EveryReading = 0,  ///< each reading keeps its hour and minute
    DailyHighest = 1,  ///< the highest water of the day, which is its smallest depth
    DailyMean = 2,
};

/// How each date's water line is continued beyond the outer gauges.
enum class LineExtension {
    Straight = 0,    ///< each date is extrapolated to the ends of the ground
    Parallel = 1,    ///< as the first complete date, moved up and down with the outer gauges
    FixedEnds = 2,   ///< to given points
    MovingEnds = 3,  ///< to given points, moved up and down with the outer gauges
};

constexpr bool UsesGivenEnds(LineExtension extension) {
    return extension == LineExtension::FixedEnds || extension == LineExtension::MovingEnds;
}

/// The years in which an observation may lie. The work file keeps a time in 32 bits, which last until January 2038.
inline constexpr int kFirstObservationYear = 1971;
inline constexpr int kLastObservationYear = 2037;

constexpr bool IsObservationYear(int year) {
    return year >= kFirstObservationYear && year <= kLastObservationYear;
}
