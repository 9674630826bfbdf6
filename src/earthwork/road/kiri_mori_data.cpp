/*
 * Copies and stores the data of the road studies, including the slope shape that both use.
 */
#include "earthwork/road/kiri_mori_data.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

void CKiriMoriData::DataCopy(const CStudyData& source) {
    CFillStudyData::DataCopy(source);
    // Assigned in place, since both studies hold references to this member; a source of another
    // type throws std::bad_cast.
    slopeShape = dynamic_cast<const CKiriMoriData&>(source).slopeShape;
}

void CKiriMoriData::Serialize(CArchive& ar) {
    ar.Exchange(fill, suihei, hyoukou, slopeShape);
    SerializeSlipFaceChoice(ar);
    ExchangeWithin(ar, stored_range::kNotNegative, plannedFs.normal, plannedFs.seismic);
}
