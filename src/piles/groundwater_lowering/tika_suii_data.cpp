#include "piles/groundwater_lowering/tika_suii_data.h"

#include "platform/base/archive.h"

void CTikaSuiiData::Serialize(CArchive& ar) {
    ar.Exchange(heikou, kusabi, plannedFs.normal, plannedFs.seismic);
}
