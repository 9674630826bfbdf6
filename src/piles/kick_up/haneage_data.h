#pragma once

#include "common/study/study_data.h"
#include "piles/kick_up/haneage_base.h"

/// The data of the pile kick-up check: its three studies, in the order of their tabs.
class CHaneageData : public CStudyData {
public:
    CHaneageHyoukou& hyoukou = AddStudy<CHaneageHyoukou>();
    CHaneageSuihei& suihei = AddStudy<CHaneageSuihei>();
    CHaneageKakudo& kakudo = AddStudy<CHaneageKakudo>();

    ChosenStrength<KickUpStrength> GetHaneageKyoudo() const { return Selected<CHaneageBase>().GetHaneageKyoudo(); }

    void Serialize(CArchive& ar);
};
