#pragma once

#include "common/study/document_study.h"
#include "earthwork/fill_check/moridokou_check_data_set.h"

/// The answers of the fill check, which the document keeps just before the kinds' records.
class CFillCheckRecord final : public DocumentStudy {
public:
    void SerializeBeforeKinds(CArchive& ar) override { data.Serialize(ar); }

    CMoridokouCheckDataSet data;
};
