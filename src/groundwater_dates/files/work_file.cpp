#include "groundwater_dates/files/work_file.h"

#include <algorithm>

#include "groundwater_dates/model/per_date_data.h"
#include "platform/base/archive.h"
#include "platform/base/cp932.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"

namespace {

/// The bytes of each record when its texts and arrays are empty.
constexpr size_t kLeastGaugeBytes = 25;
constexpr size_t kLeastInheritBytes = 3;
constexpr size_t kLeastDateBytes = 40;

void ExchangePoints(CArchive& ar, LineEnd& points) {
    ar.Exchange(points.end.x, points.end.y, points.extension.x, points.extension.y);
}

/// The folder is only shown and compared, so a character of its path that CP932 lacks must not prevent saving.
void ExchangeFolder(CArchive& ar, CString& folder) {
    if (ar.IsLoading()) {
        ar.Exchange(folder);
    } else {
        ar.Store(FindUnencodable(folder) ? ReplaceUnencodable(folder) : folder);
    }
}

template <class Record>
void ExchangeRecords(CArchive& ar, std::vector<Record>& records, size_t count) {
    records.resize(count);
    for (Record& record : records) {
        ar.Exchange(record);
    }
}

}  // namespace

void CPerDateGroundWaterData::Serialize(CArchive& ar) {
    int version = QuillonGetDocVer();
    ar.Exchange(version, plannedFs.normal, plannedFs.seismic, readMode, completion.interpolate, completion.extension);
    ExchangePoints(ar, completion.left);
    ExchangePoints(ar, completion.right);
    ExchangeFolder(ar, dataFolder);

    const size_t gaugeCount = ar.ExchangeCount(Gauges().size(), kLeastGaugeBytes);
    const size_t dateCount = ar.ExchangeCount(Dates().size(), kLeastDateBytes);
    const size_t inheritCount = ar.ExchangeCount(Inherits().size(), kLeastInheritBytes);
    ExchangeRecords(ar, Gauges(), gaugeCount);
    ExchangeRecords(ar, Inherits(), inheritCount);
    ExchangeRecords(ar, Dates(), dateCount);

    const auto fitsGauges = [gaugeCount](const CPerDateGroundWater& date) { return date.values.size() == gaugeCount; };
    const auto disorder = std::ranges::adjacent_find(Dates(), std::greater_equal(), &CPerDateGroundWater::time);
    ar.Require(std::ranges::all_of(Dates(), fitsGauges), "観測値の数が孔内水位計の数と合いません");
    ar.Require(disorder == Dates().end(), "観測日時が順に並んでいません");
}

void SaveWorkFile(const CString& path, CPerDateGroundWaterData& data) {
    CArchive ar = CArchive::ForStoring();
    data.Serialize(ar);
    ReplaceFile(path, ar.Bytes());
}

void LoadWorkFile(const CString& path, CPerDateGroundWaterData& data) {
    CArchive ar = CArchive::ForLoading(ReadFileBytes(path));
    CPerDateGroundWaterData loaded;
    loaded.Serialize(ar);
    ar.Require(ar.BytesLeft() == 0, "作業ファイルの後に余分なデータがあります");
    data.DataCopy(loaded);
}
