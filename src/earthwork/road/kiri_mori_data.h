#pragma once

#include "earthwork/fill_properties/fill_study_data.h"
#include "earthwork/road/kiri_mori_base.h"

/// The data of the road cut-and-fill: its two studies, in the order of their tabs, and the slopes that they share.
class CKiriMoriData : public CFillStudyData {
public:
    SlopeShape slopeShape;
    CKiriMoriSuihei& suihei = AddStudy<CKiriMoriSuihei>(slopeShape);
    CKiriMoriHyoukou& hyoukou = AddStudy<CKiriMoriHyoukou>(slopeShape);

    void DataCopy(const CStudyData& source) override;

    void Serialize(CArchive& ar);
};
