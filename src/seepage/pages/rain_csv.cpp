/*
 * Reads and writes a rain waveform as text. ReadRainCsv takes the name from the first line and
 * puts each later line through rounding, the time check, the sign correction and the count limit,
 * in that order. The flags it sets on the way are what LimitMessage turns into the text for the
 * user.
 */
#include "seepage/pages/rain_csv.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

double RoundedToTenth(double value) {
    // A value this large has no tenths, and ten times it could overflow.
    constexpr double kWhole = 1e15;
    return std::abs(value) >= kWhole ? value : std::round(value * 10.0) / 10.0;
}

/// A finite number at the start of `text` after blanks, as "%lf" reads it, and where it ends.
std::optional<double> ReadNumber(const std::string& text, size_t& at) {
    // strtod needs the terminating null that c_str gives. `at` moves only on success, so a failed
    // read leaves the position as it was.
    const char* start = text.c_str() + at;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start || !std::isfinite(value)) {
        return std::nullopt;
    }
    at += static_cast<size_t>(end - start);
    return value;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find('\n', from);
        // A last line without a line break is still taken, while a break at the very end adds no
        // empty line.
        lines.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        from = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

}  // namespace

CString RainCsv::LimitMessage() const {
    if (!tooMany && !droppedTimes && !negativeRain) {
        return {};
    }
    CString message = "このデータでは以下の制限があります。\n\n";
    if (tooMany) {
        message += "・500行以降のデータは登録できません。\n";
    }
    if (droppedTimes) {
        message += "・負および 0.0 の時間データは登録できないため、読み込みデータから除外されます。\n";
    }
    if (negativeRain) {
        message += "・負の降雨量データは登録できないため、0.0に置き換わります。";
    }
    return message;
}

RainCsv ReadRainCsv(std::string_view text) {
    RainCsv csv;
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty()) {
        return csv;
    }
    csv.name = TrimString(lines.front());
    // A name line of "A,B,5" gives "A,B".
    if (const size_t comma = csv.name.rfind(','); comma != CString::npos) {
        csv.name = TrimString(csv.name.substr(0, comma));
    }
    // A value that a line cannot give keeps the one that the line before it left, after its rounding and correction.
    double time = 0.0, amount = 0.0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string line = TrimString(lines[i]);
        size_t at = 0;
        // After a line that left 2.0 and 5.0, "3," gives 3.0 and 5.0, and a blank line gives 2.0
        // and 5.0 again.
        if (const std::optional<double> first = ReadNumber(line, at)) {
            time = *first;
            if (at < line.size() && line[at] == ',') {
                ++at;
                if (const std::optional<double> second = ReadNumber(line, at)) {
                    amount = *second;
                }
            }
        }
        time = RoundedToTenth(time);
        amount = RoundedToTenth(amount);
        // Rounding comes first, so a time of 0.04 becomes 0.0 and is dropped. The dropped line's
        // amount still carries over to the next line, but a negative one is not flagged here.
        if (time <= 0.0) {
            csv.droppedTimes = true;
            continue;
        }
        if (amount < 0.0) {
            amount = 0.0;
            csv.negativeRain = true;
        }
        if (csv.pairs.size() == kMostRainPairs) {
            csv.tooMany = true;
            // Reading goes on past the limit, so that the other two flags also cover the lines
            // left out.
            continue;
        }
        csv.pairs.push_back({time, amount});
    }
    return csv;
}

CString WriteRainCsv(const CString& name, const std::vector<CZepseRain>& pairs) {
    CString text = name + "\r\n";
    for (const CZepseRain& pair : pairs) {
        // Padding goes in front, as in "    1.0", so the comma follows the digits directly, as
        // ReadRainCsv expects.
        text += Format("%7.1f,%7.1f\r\n", pair.time, pair.amount);
    }
    return text;
}
