#pragma once

#include <stdexcept>

#include "earthwork/fill_check/fill_check_record.h"
#include "host/document/document.h"
#include "reservoir/arc/reservoir_arc_study.h"

namespace test {

/// The study of a given class among those that the document keeps.
template <class Study>
Study& StudyOf(Document& document) {
    for (const auto& study : document.Studies()) {
        if (auto* found = dynamic_cast<Study*>(study.get())) {
            return *found;
        }
    }
    throw std::logic_error("the document keeps no such study");
}

inline CReservoirArcStudy& ReservoirStudyOf(Document& document) {
    return StudyOf<CReservoirArcStudy>(document);
}

/// The reservoir stages with a circle search, on the case that they were last set up for.
inline CTansuiArc& ReservoirArcOf(Document& document) {
    return ReservoirStudyOf(document).Arc();
}

inline CMoridokouCheckDataSet& FillCheckOf(Document& document) {
    return StudyOf<CFillCheckRecord>(document).data;
}

}  // namespace test
