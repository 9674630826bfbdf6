#pragma once

#include "common/study/study_data.h"
#include "earthwork/soil_removal/haido_base.h"

/// The data of the soil removal: its four studies, in the order of their tabs.
class CHaidoData : public CStudyData {
public:
    CHaidoKimenTaka& kimenTaka = AddStudy<CHaidoKimenTaka>();
    CHaidoKimenHaba& kimenHaba = AddStudy<CHaidoKimenHaba>();
    CHaidoNoriTaka& noriTaka = AddStudy<CHaidoNoriTaka>();
    CHaidoNoriKoubai& noriKoubai = AddStudy<CHaidoNoriKoubai>();

    void Serialize(CArchive& ar);
};
