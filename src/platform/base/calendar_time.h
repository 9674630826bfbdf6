#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/base/text.h"

/// A moment, kept as seconds since 1970-01-01 UTC and built from and shown in local time.
class CTime {
public:
    CTime() = default;
    explicit CTime(std::int64_t secondsSinceEpoch) : m_seconds(secondsSinceEpoch) {}

    /// Fields beyond their range carry over: 31 February is a day in March.
    CTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The local time that lies `days` after 1899-12-30 00:00, to the nearest second; nothing outside years 1900-9999.
    static std::optional<CTime> FromDayCount(double days);

    std::int64_t GetTime() const { return m_seconds; }
    int GetYear() const;
    int GetMonth() const;  ///< 1 to 12
    int GetDay() const;
    int GetSecond() const;

    /// The local time in a strftime format.
    CString Format(const char* format = "%Y/%m/%d %H:%M") const;

    auto operator<=>(const CTime&) const = default;

private:
    std::int64_t m_seconds = 0;
};
