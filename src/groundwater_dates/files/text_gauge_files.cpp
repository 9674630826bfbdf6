/*
 * Parses the site file and the text water file, telling each by its first line. A water file is
 * taken line by line: ParseReading splits a line into tokens, has day, clock and level parsed
 * separately and joins them through MakeTime. A line that fails at any step gives no reading and
 * the next one is tried, so headers and damaged lines need no handling of their own.
 */
#include <algorithm>
#include <charconv>

#include "groundwater_dates/files/gauge_files.h"
#include "platform/base/cp932.h"

namespace {

constexpr std::string_view kSiteKind = "Vekra_Tessamornel_Corp.__Plotix__Genba_______";
constexpr std::string_view kTextWaterKind = "WAT";
constexpr std::string_view kGaugeSection = "[孔内水位]";

/// Values outside this range are the loggers' codes for "no reading".
constexpr double kLeastLevel = -99.999;
// Both bounds still count as readings.
constexpr double kGreatestLevel = 999.999;

/// The years before the first of the Heisei and of the Showa era.
constexpr int kHeiseiBase = 1988;
// The base is added to the era's year: H17 is 1988 + 17 = 2005 and S63 is 1925 + 63 = 1988.
constexpr int kShowaBase = 1925;

// Text that is all blanks gives npos, which min turns into the size, so substr returns an empty
// view instead of throwing.
std::string_view WithoutLeadingBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

bool BeginsWithLine(std::string_view bytes, std::string_view kind) {
    return WithoutLeadingBlanks(bytes.substr(0, bytes.find_first_of("\r\n"))) == kind;
}

// Runs of separators count as one, so an empty field between two commas vanishes and later tokens
// move up. The views point into `line`, which must outlive them.
std::vector<std::string_view> Tokens(std::string_view line) {
    constexpr std::string_view kSeparators = " \t,";
    std::vector<std::string_view> tokens;
    for (size_t start = line.find_first_not_of(kSeparators); start != line.npos;) {
        const size_t end = line.find_first_of(kSeparators, start);
        tokens.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kSeparators, end);
    }
    return tokens;
}

/// The first `count` numbers of a token such as "2005/4/1", whatever follows them; none when it has fewer.
std::vector<int> LeadingNumbers(std::string_view token, char separator, size_t count) {
    std::vector<int> numbers;
    const char* next = token.data();
    const char* const end = next + token.size();
    while (numbers.size() < count) {
        // Before every number but the first the separator must follow at once, and it is consumed
        // here.
        if (!numbers.empty() && (next == end || *next++ != separator)) {
            return {};
        }
        // The narrow type makes from_chars refuse anything above 32767, so adding an era base
        // later cannot overflow. A minus sign is accepted, which leaves ranges to MakeTime.
        short number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error != std::errc()) {
            return {};
        }
        numbers.push_back(number);
        next = stop;
    }
    return numbers;
}

struct Day {
    int year;
    int month;
    int day;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

std::optional<Day> ParseDay(std::string_view token) {
    const int eraBase = token.starts_with('H') ? kHeiseiBase : token.starts_with('S') ? kShowaBase : 0;
    const std::vector<int> numbers = LeadingNumbers(token.substr(eraBase == 0 ? 0 : 1), '/', 3);
    // An era counts its years from 1.
    if (numbers.empty() || (eraBase != 0 && numbers[0] < 1)) {
        return std::nullopt;
    }
    return Day{eraBase + numbers[0], numbers[1], numbers[2]};
}

/// "10:30", or the hour alone.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view token) {
    // An hour alone must be pure ASCII: in a token such as "10時30分" the number would stop at 10
    // and the minutes would be lost unnoticed.
    const bool hasMinutes = token.find(':') != token.npos;
    const bool isAscii = std::ranges::none_of(token, [](char byte) { return byte & 0x80; });
    const std::vector<int> numbers = LeadingNumbers(token, ':', hasMinutes ? 2 : 1);
    if (numbers.empty() || (!hasMinutes && !isAscii)) {
        return std::nullopt;
    }
    return TimeOfDay{numbers[0], hasMinutes ? numbers[1] : 0};
}

/// The time, when calendar and clock have it.
std::optional<CTime> MakeTime(const Day& day, const TimeOfDay& clock) {
    if (!IsObservationYear(day.year) || clock.hour < 0 || clock.hour > 23 || clock.minute < 0 || clock.minute > 59) {
        return std::nullopt;
    }
    const CTime time(day.year, day.month, day.day, clock.hour, clock.minute);
    // A day that the calendar lacks, such as 2005/2/30, cannot come back with the same month and
    // day, and is refused.
    if (time.GetMonth() != day.month || time.GetDay() != day.day) {
        return std::nullopt;
    }
    return time;
}

/// A line "date value" or "date time value". The value is told from an hour by its decimal point.
std::optional<GaugeReading> ParseReading(std::string_view line, ReadMode mode) {
    const std::vector<std::string_view> tokens = Tokens(line);
    // "2005/4/1 10:30 3.25" has its value in token 2, "2005/4/1 3.25" in token 1. In "2005/4/1 3"
    // the 3 passes for an hour, no value is left and the line is dropped.
    const bool hasTime = tokens.size() > 1 && tokens[1].find('.') == line.npos;
    const size_t valueToken = hasTime ? 2 : 1;
    if (tokens.size() <= valueToken) {
        return std::nullopt;
    }
    const std::optional<Day> day = ParseDay(tokens[0]);
    const std::optional<TimeOfDay> clock = hasTime ? ParseTimeOfDay(tokens[1]) : TimeOfDay{};
    const std::optional<double> level = ParseDouble(tokens[valueToken]);
    if (!day || !clock || !level || *level < kLeastLevel || *level > kGreatestLevel) {
        return std::nullopt;
    }
    // When reading by day the clock gives way to midnight, so that all readings of a day share one
    // time.
    const std::optional<CTime> time = MakeTime(*day, mode == ReadMode::EveryReading ? *clock : TimeOfDay{});
    if (!time) {
        return std::nullopt;
    }
    return GaugeReading{*time, *level};
}

}  // namespace

std::optional<CStringArray> ParseSiteFile(std::string_view bytes) {
    if (!BeginsWithLine(bytes, kSiteKind)) {
        return std::nullopt;
    }
    const CStringArray lines = SplitLines(FromCp932(bytes));
    auto line = std::ranges::find(lines, kGaugeSection, TrimString);
    CStringArray names;
    // Less than two lines left means that the section is absent or has nothing below its heading.
    // The file is still of the right kind, so an empty list is returned and not nullopt.
    if (lines.end() - line < 2) {
        return names;
    }
    // The line below the heading holds the number of names. An unreadable count gives no names,
    // and one that is too large ends with the file.
    const int count = ParseInt(*++line).value_or(0);
    while (++line != lines.end() && std::ssize(names) < count) {
        names.emplace_back(WithoutLeadingBlanks(*line));
    }
    return names;
}

bool IsTextWaterFile(std::string_view bytes) {
    return BeginsWithLine(bytes, kTextWaterKind);
}

std::optional<WaterFile> ParseTextWaterFile(std::string_view bytes, ReadMode mode) {
    if (!IsTextWaterFile(bytes)) {
        return std::nullopt;
    }
    WaterFile file;
    // The lines stay undecoded, as dates and numbers are ASCII; ParseTimeOfDay relies on seeing
    // the raw high bytes.
    for (const CString& line : SplitLines(bytes)) {
        if (const std::optional<GaugeReading> reading = ParseReading(line, mode)) {
            file.readings.push_back(*reading);
        }
    }
    return file;
}
