#include "piles/kick_up/haneage_data.h"

#include "platform/base/archive.h"

void CHaneageData::Serialize(CArchive& ar) {
    ar.Exchange(hyoukou, suihei, kakudo, plannedFs.normal, plannedFs.seismic);
}
