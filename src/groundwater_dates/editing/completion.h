#pragma once

#include "groundwater_dates/model/per_date_data.h"

// Making every date's water line whole: an elevation at each gauge, and two ends.

/// Why no water line can be drawn through the gauges.
enum class GaugeFault {
    None = 0,
    NoGauge = 1,
    Unplaced = 2,  ///< a gauge lacks its X or its head elevation
    SamePosition = 3,
};

GaugeFault CheckGauges(const CPerDateGroundWaterData& data);

/// Puts the gauges, and their values on every date, in order of X. Gauges at one X keep their order.
void SortGaugesByX(CPerDateGroundWaterData& data);

/// Fills the missing readings, if the settings ask for that, and ends the line of each date that is then complete.
/// The gauges must be in order and have no fault.
void CompleteWaterLines(CPerDateGroundWaterData& data);

/// Whether some date has a line that lacks an extension point of the settings. The dates lose those points in the
/// work file and when the folder is read again, and only another completion brings them back.
bool LacksExtensionPoints(const CPerDateGroundWaterData& data);

/// Rounds the end points of every date to the millimetre.
void RoundLineEnds(CPerDateGroundWaterData& data);
