#include "earthwork/soil_removal/haido_data.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

void CHaidoData::Serialize(CArchive& ar) {
    ar.Exchange(kimenTaka, kimenHaba, noriTaka, noriKoubai);
    SerializeSlipFaceChoice(ar);
    ExchangeWithin(ar, stored_range::kNotNegative, plannedFs.normal, plannedFs.seismic);
}
