#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "groundwater_dates/files/gauge_files.h"
#include "groundwater_dates/model/periods.h"
#include "platform/base/archive.h"
#include "platform/base/cp932.h"

namespace {

constexpr std::string_view kWaterKind = "Vekra_Tessamornel_Corp.__Plotix__Water_______";
constexpr size_t kVersionLength = 8;
constexpr double kOldestVersion = 3.0;

/// The versions that changed the layout. They are compared as texts.
constexpr std::string_view kVersion6 = "6.00.000";
constexpr std::string_view kVersionWithOffsetFlag = "6.90.021";

/// No depth, elevation or day count is this large, whether as stored or with the offset added. The file's only code
/// for a missing value is -1e308, so a depth of 5,000 m is a reading here although a text file takes it for none.
constexpr double kAbsurdValue = 1e6;

constexpr size_t kWordBytes = 2;
constexpr size_t kDoubleBytes = 8;

/// Reads a binary water file field by field. Throws ArchiveError where the bytes run out.
class WaterFileReader {
public:
    WaterFileReader(std::string bytes, ReadMode mode) : m_ar(CArchive::ForLoading(std::move(bytes))), m_mode(mode) {}

    void ReadInto(WaterFile& file) {
        ReadHeader(file);
        for (std::int32_t i = 0; i < m_recordCount; ++i) {
            if (const std::optional<GaugeReading> reading = ReadRecord()) {
                file.readings.push_back(*reading);
            }
        }
    }

private:
    void ReadHeader(WaterFile& file) {
        Skip(kWaterKind.size());
        const std::string_view version = m_ar.Read(kVersionLength);
        m_isVersion6 = version >= kVersion6;
        const bool hasOffsetFlag = version >= kVersionWithOffsetFlag;

        SkipStrings(1);
        Skip(3 * kWordBytes);
        file.headHigh = ReadValue();
        Skip(2 * kDoubleBytes + 8 * kWordBytes);
        Skip(m_isVersion6 ? 2 * kDoubleBytes : 0);
        file.pipeLength = ReadValue();
        SkipStrings(4);
        Skip(kWordBytes);
        const double offset = ReadValue();
        Skip(2 * kWordBytes);
        Skip(m_isVersion6 ? 4 : 0);
        if (hasOffsetFlag) {
            Skip(3 * kDoubleBytes);
            SkipStrings(1);
        }
        SkipStrings(1);
        m_recordCount = m_ar.Load<std::int32_t>();
        if (hasOffsetFlag && m_ar.Load<std::int16_t>() == 1 && isvalids(offset)) {
            m_offset = offset;
        }
    }

    std::optional<GaugeReading> ReadRecord() {
        const std::optional<CTime> time = CTime::FromDayCount(ReadValue());
        const double level = ReadValue();
        if (m_isVersion6) {
            Skip(ReadLength());
        } else {
            SkipStrings(1);
        }
        if (!time || !IsObservationYear(time->GetYear()) || !isvalids(level) || !IsPlausible(level + m_offset)) {
            return std::nullopt;
        }
        const CTime wholeMinute(time->GetTime() - time->GetSecond());
        return GaugeReading{m_mode == ReadMode::EveryReading ? wholeMinute : StartOfDay(*time), level + m_offset};
    }

    static bool IsPlausible(double value) { return std::abs(value) < kAbsurdValue; }

    /// The graph application writes -1e308 for a missing value. A damaged one is missing too.
    double ReadValue() {
        double value = 0.0;
        std::memcpy(&value, m_ar.Read(kDoubleBytes).data(), kDoubleBytes);
        return IsPlausible(value) ? value : kNotSet;
    }

    size_t ReadLength() { return static_cast<size_t>(std::max<int>(m_ar.Load<std::int16_t>(), 0)); }

    void Skip(size_t bytes) { m_ar.Read(bytes); }

    /// The length of a string counts characters, of one or two bytes each.
    void SkipStrings(int count) {
        for (int i = 0; i < count; ++i) {
            for (size_t characters = ReadLength(); characters > 0; --characters) {
                Skip(IsCp932LeadByte(m_ar.Load<std::uint8_t>()) ? 1 : 0);
            }
        }
    }

    CArchive m_ar;
    ReadMode m_mode;
    bool m_isVersion6 = false;
    std::int32_t m_recordCount = 0;
    double m_offset = 0.0;
};

}  // namespace

bool IsBinaryWaterFile(std::string_view bytes) {
    if (!bytes.starts_with(kWaterKind) || bytes.size() < kWaterKind.size() + kVersionLength) {
        return false;
    }
    const CString version = TrimString(bytes.substr(kWaterKind.size(), kVersionLength));
    double number = 0.0;
    std::from_chars(version.data(), version.data() + version.size(), number);
    return number >= kOldestVersion;
}

std::optional<WaterFile> ParseBinaryWaterFile(std::string bytes, ReadMode mode) {
    if (!IsBinaryWaterFile(bytes)) {
        return std::nullopt;
    }
    WaterFile file;
    try {
        WaterFileReader(std::move(bytes), mode).ReadInto(file);
    } catch (const ArchiveError&) {
        // The file is cut short; what came before the cut stands.
    }
    return file;
}
