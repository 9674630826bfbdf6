#pragma once

#include "earthwork/counterweight_fill/morido_base.h"
#include "earthwork/fill_properties/fill_study_data.h"

/// The data of the counterweight fill: its four studies, in the order of their tabs.
class CMoridoData : public CFillStudyData {
public:
    CMoridoTenbaTaka& tenbaTaka = AddStudy<CMoridoTenbaTaka>();
    CMoridoTenbaHaba& tenbaHaba = AddStudy<CMoridoTenbaHaba>();
    CMoridoNoriTaka& noriTaka = AddStudy<CMoridoNoriTaka>();
    CMoridoNoriKoubai& noriKoubai = AddStudy<CMoridoNoriKoubai>();

    void Serialize(CArchive& ar);
};
