#include "platform/base/calendar_time.h"

#include <cmath>
#include <ctime>

namespace {

constexpr int kTmBaseYear = 1900;

std::tm LocalFields(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - kTmBaseYear,
                   .tm_isdst = -1};
    m_seconds = std::mktime(&fields);
}

std::optional<CTime> CTime::FromDayCount(double days) {
    constexpr double kFirstDayOf1900 = 2;
    constexpr double kFirstDayOf10000 = 2958466;
    constexpr std::int64_t kSecondsPerDay = 86400;
    if (!(days >= kFirstDayOf1900 && days < kFirstDayOf10000)) {
        return std::nullopt;
    }
    const std::int64_t seconds = std::llround(days * kSecondsPerDay);
    const int day = static_cast<int>(seconds / kSecondsPerDay);
    const int secondOfDay = static_cast<int>(seconds % kSecondsPerDay);
    return CTime(1899, 12, 30 + day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
}

int CTime::GetYear() const {
    return LocalFields(m_seconds).tm_year + kTmBaseYear;
}

int CTime::GetMonth() const {
    return LocalFields(m_seconds).tm_mon + 1;
}

int CTime::GetDay() const {
    return LocalFields(m_seconds).tm_mday;
}

int CTime::GetSecond() const {
    return LocalFields(m_seconds).tm_sec;
}

CString CTime::Format(const char* format) const {
    const std::tm fields = LocalFields(m_seconds);
    char text[128];
    return CString(text, std::strftime(text, sizeof text, format, &fields));
}
