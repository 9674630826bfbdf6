#include "earthwork/soil_removal/haido_data.h"

#include "platform/base/archive.h"

void CHaidoData::Serialize(CArchive& ar) {
    ar.Exchange(kimenTaka, kimenHaba, noriTaka, noriKoubai);
    SerializeSlipFaceChoice(ar);
    ar.Exchange(plannedFs.normal, plannedFs.seismic);
}
