#include "earthwork/counterweight_fill/morido_data.h"

#include "platform/base/archive.h"

void CMoridoData::Serialize(CArchive& ar) {
    ar.Exchange(fill, tenbaTaka, tenbaHaba, noriTaka, noriKoubai, plannedFs.normal, plannedFs.seismic);
}
