#pragma once

#include "common/study/study_data.h"
#include "piles/groundwater_lowering/tika_suii_base.h"

/// The data of the groundwater lowering: its two studies, in the order of their tabs.
class CTikaSuiiData : public CStudyData {
public:
    CTikaSuiiHeikou& heikou = AddStudy<CTikaSuiiHeikou>();
    CTikaSuiiKusabi& kusabi = AddStudy<CTikaSuiiKusabi>();

    /// The record has no place for the selected tab, which lasts only while the document is open.
    void Serialize(CArchive& ar);
};
