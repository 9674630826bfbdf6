/*
 * Stores the fill, its four studies and the planned Fs in a fixed order.
 */
#include "earthwork/counterweight_fill/morido_data.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

void CMoridoData::Serialize(CArchive& ar) {
    ar.Exchange(fill, tenbaTaka, tenbaHaba, noriTaka, noriKoubai);
    ExchangeWithin(ar, stored_range::kNotNegative, plannedFs.normal, plannedFs.seismic);
}
