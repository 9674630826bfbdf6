/*
 * Makes result columns that look up their trial by row through GetAt, so the study must outlive
 * them. A trial that is not calculated yields no value: an empty optional for a volume, a null
 * pointer for the stability result.
 */
#include "common/study_ui/trial_columns.h"

namespace {

ResultColumn VolumeColumn(const char* heading, const CPlanBase& study, double EarthworkVolumes::*volume) {
    return QuantityColumn(heading, UnitKind::Volume, [&study, volume](int row) {
        const CPlan& trial = study.GetAt(row);
        return trial.IsCalculated() ? std::optional(trial.volumes.*volume) : std::nullopt;
    });
}

}  // namespace

std::vector<ResultColumn> StabilityColumns(const CStudyData& data, const StabilityColumnStyle& style) {
    // Bound to the study selected now; another selection needs new columns.
    const auto results = [&study = data.Selected()](int row) {
        const CPlan& trial = study.GetAt(row);
        return trial.IsCalculated() ? &trial.result : nullptr;
    };
    return StabilityColumns(*data.Context().workingCase, data.plannedFs, results, style);
}

ResultColumn CutVolumeColumn(const CPlanBase& study) {
    return VolumeColumn("切土量\n(m3/m)", study, &EarthworkVolumes::cut);
}

ResultColumn FillVolumeColumn(const CPlanBase& study) {
    return VolumeColumn("盛土量\n(m3/m)", study, &EarthworkVolumes::fill);
}
