#include "piles/kick_up/haneage_data.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

void CHaneageData::Serialize(CArchive& ar) {
    ar.Exchange(hyoukou, suihei, kakudo);
    ExchangeWithin(ar, stored_range::kNotNegative, plannedFs.normal, plannedFs.seismic);
}
