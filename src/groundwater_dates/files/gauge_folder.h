#pragma once

#include <functional>

#include "groundwater_dates/model/per_date_data.h"

/// The gauges that a folder of the graph application holds, each with the path of its water file: those that its site
/// files list or, when it has no site file, one for each text water file. Files of another kind are passed over.
GaugeArray FindGauges(const CString& folder);

/// Reads the water files of the gauges into a new study, with one date for each distinct time. `onGauge` is told the
/// index of each gauge before its file is read.
CPerDateGroundWaterData ReadGauges(GaugeArray gauges, ReadMode mode, const std::function<void(int)>& onGauge = {});
