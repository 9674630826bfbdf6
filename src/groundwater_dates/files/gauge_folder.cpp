#include "groundwater_dates/files/gauge_folder.h"

#include <algorithm>

#include "groundwater_dates/files/gauge_files.h"
#include "groundwater_dates/model/thousandths.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"

namespace {

constexpr std::string_view kSiteEnding = ".gen";
constexpr std::string_view kBinaryEnding = ".wat";
constexpr std::string_view kTextEnding = ".twa";

/// A file that cannot be read counts as empty, and so fails every kind check.
std::string BytesOf(const CString& path) {
    try {
        return ReadFileBytes(path);
    } catch (const FileError&) {
        return {};
    }
}

/// Whether the bytes are well-formed UTF-8, as the names of the file system are.
bool IsUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

/// The name of a file without its ending, as a name that the work file can store: a character that CP932 lacks
/// becomes "?". Only a name that is no UTF-8 is taken for the CP932 of a folder unpacked from a Windows archive.
CString GaugeNameOf(const CString& file) {
    const CString title = TrimString(FileStemOf(file));
    if (IsUtf8(title)) {
        return FindUnencodable(title) ? ReplaceUnencodable(title) : title;
    }
    const CString decoded = FromCp932(title);
    return ToCp932(decoded) == title ? decoded : ReplaceUnencodable(title);
}

bool IsNewName(const GaugeArray& gauges, const CString& name) {
    return !name.empty() && std::ranges::count(gauges, name, &CPerDateGroundWaterGauge::GetGaugeName) == 0;
}

/// The gauge's file among those of the folder, whatever the case of its letters. A name from a site file is only ever
/// compared with the folder's own entries, so it cannot lead out of the folder.
std::optional<CString> FindWaterFile(const CStringArray& files, const CString& gaugeName) {
    auto file = std::ranges::find(files, gaugeName, GaugeNameOf);
    if (file == files.end()) {
        file = std::ranges::find_if(files,
                                    [&](const CString& name) { return EqualsNoCase(GaugeNameOf(name), gaugeName); });
    }
    return file == files.end() ? std::nullopt : std::optional(*file);
}

/// The names that the folder's site files list; nothing when it has no site file.
std::optional<CStringArray> ListedNames(const CString& folder) {
    std::optional<CStringArray> all;
    for (const CString& file : FindFiles(folder, kSiteEnding)) {
        if (const std::optional<CStringArray> names = ParseSiteFile(BytesOf(JoinPath(folder, file)))) {
            CStringArray& listed = all ? *all : all.emplace();
            listed.insert(listed.end(), names->begin(), names->end());
        }
    }
    return all;
}

GaugeArray FindListedGauges(const CString& folder, const CStringArray& names) {
    const CStringArray files = FindFiles(folder, kBinaryEnding);
    GaugeArray gauges;
    for (const CString& name : names) {
        const std::optional<CString> file = FindWaterFile(files, name);
        if (file && IsNewName(gauges, name) && IsBinaryWaterFile(BytesOf(JoinPath(folder, *file)))) {
            gauges.emplace_back(name, JoinPath(folder, *file));
        }
    }
    return gauges;
}

GaugeArray FindTextGauges(const CString& folder) {
    GaugeArray gauges;
    for (const CString& file : FindFiles(folder, kTextEnding)) {
        const CString name = GaugeNameOf(file);
        if (IsNewName(gauges, name) && IsTextWaterFile(BytesOf(JoinPath(folder, file)))) {
            gauges.emplace_back(name, JoinPath(folder, file));
        }
    }
    return gauges;
}

WaterFile ReadWaterFile(const CString& path, ReadMode mode) {
    const bool isText = EndsWithNoCase(path, kTextEnding);
    return (isText ? ParseTextWaterFile(BytesOf(path), mode) : ParseBinaryWaterFile(BytesOf(path), mode))
        .value_or(WaterFile());
}

/// One blank date for each distinct time. Making them all at once keeps the import from shifting dates about.
DateArray MakeDates(const std::vector<WaterFile>& files) {
    std::vector<CTime> times;
    for (const WaterFile& file : files) {
        std::ranges::transform(file.readings, std::back_inserter(times), &GaugeReading::time);
    }
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end()), times.end());

    DateArray dates;
    dates.reserve(times.size());
    for (const CTime& time : times) {
        dates.emplace_back(time, static_cast<int>(files.size()));
    }
    return dates;
}

/// What a date holds after one more reading. For the mean that is the sum so far.
double Combine(double stored, double reading, ReadMode mode) {
    if (!isvalids(stored) || mode == ReadMode::EveryReading) {
        return reading;
    }
    return mode == ReadMode::DailyMean ? stored + reading : std::min(stored, reading);
}

void AddReadings(CPerDateGroundWaterData& data, int gauge, const std::vector<GaugeReading>& readings) {
    for (const GaugeReading& reading : readings) {
        CPerDateGroundWater& date = data.Dates()[data.GetCalcNewTimePlace(reading.time)];
        date.SetWaterLevel(gauge, Combine(date.GetWaterLevel(gauge), reading.level, data.readMode),
                           CPerDateGroundWater::Counting::AddReading);
    }
}

void FinishLevels(CPerDateGroundWaterData& data, int gauge) {
    for (CPerDateGroundWater& date : data.Dates()) {
        if (const int count = date.GetCountSurvey(gauge); count > 0) {
            const int divisor = data.readMode == ReadMode::DailyMean ? count : 1;
            date.SetWaterLevel(gauge, RoundToThousandths(date.GetWaterLevel(gauge) / divisor));
            date.SetWaterHigh(gauge, data.Gauges()[gauge].GetHeadHigh());
        }
    }
}

}  // namespace

GaugeArray FindGauges(const CString& folder) {
    const std::optional<CStringArray> names = ListedNames(folder);
    return names ? FindListedGauges(folder, *names) : FindTextGauges(folder);
}

CPerDateGroundWaterData ReadGauges(GaugeArray gauges, ReadMode mode, const std::function<void(int)>& onGauge) {
    std::vector<WaterFile> files;
    for (CPerDateGroundWaterGauge& gauge : gauges) {
        if (onGauge) {
            onGauge(static_cast<int>(files.size()));
        }
        const WaterFile& file = files.emplace_back(ReadWaterFile(gauge.GetDataFilePath(), mode));
        gauge.SetHeadHigh(file.headHigh);
        gauge.SetPipeLength(file.pipeLength);
    }

    CPerDateGroundWaterData data;
    data.readMode = mode;
    data.Gauges() = std::move(gauges);
    data.Dates() = MakeDates(files);
    for (int gauge = 0; gauge < data.GetGaugeCount(); ++gauge) {
        AddReadings(data, gauge, files[gauge].readings);
        FinishLevels(data, gauge);
    }
    return data;
}
