#pragma once

#include "common/study/study_data.h"
#include "common/study_ui/result_table.h"

// The columns of a result table whose rows are the trials of a study.

/// A parameter of the trials, or a dimension that their construction finds:
///
///     TrialColumn("標高\n(m)", study, [](const CHaneage& trial) { return trial.pileHead.y; })
template <class AnyStudy, class Read>
ResultColumn TrialColumn(ResultHeading heading, const AnyStudy& study, Read read) {
    return DimensionColumn(std::move(heading), [&study, read](int row) { return std::invoke(read, study.GetAt(row)); });
}

/// Fs and Pr of the selected study's trials, against the planned safety factors of the data.
std::vector<ResultColumn> StabilityColumns(const CStudyData& data, const StabilityColumnStyle& style);

ResultColumn CutVolumeColumn(const CPlanBase& study);
ResultColumn FillVolumeColumn(const CPlanBase& study);
