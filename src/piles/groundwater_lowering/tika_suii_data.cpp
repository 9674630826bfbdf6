#include "piles/groundwater_lowering/tika_suii_data.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

void CTikaSuiiData::Serialize(CArchive& ar) {
    ar.Exchange(heikou, kusabi);
    ExchangeWithin(ar, stored_range::kNotNegative, plannedFs.normal, plannedFs.seismic);
}
