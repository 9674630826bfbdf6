#pragma once

#include <vector>

#include "groundwater_dates/model/per_date_data.h"

// From what was read out of a folder to the study being edited.

/// From the first to the last reading of any gauge.
std::optional<SurveyTerm> WholeSurveyTerm(const CPerDateGroundWaterData& read);

/// The gauges and days that the user wants of the read data.
struct ReadSelection {
    std::vector<bool> gauges;
    std::optional<CTime> firstDay;  ///< none for a text that is no date
    std::optional<CTime> lastDay;
};

enum class SelectionFault { None, BadPeriod, NoGauge, NoDateInPeriod };

SelectionFault CheckSelection(const CPerDateGroundWaterData& read, const ReadSelection& selection);

/// Deletes the gauges that a sound selection leaves out, and the dates outside its days or without a level left.
void KeepSelection(CPerDateGroundWaterData& read, const ReadSelection& selection);

/// Whether `read` came from the same folder, in the same mode, as the gauges that the study holds.
bool IsSameSource(const CPerDateGroundWaterData& study, const CPerDateGroundWaterData& read);

/// Makes the read gauges and dates the study's. From the same source, the study's merges are repeated and whatever it
/// holds for a gauge and a date that still exist is kept.
void TakeOverReadData(CPerDateGroundWaterData& study, CPerDateGroundWaterData read);
