#pragma once

#include <vector>

#include "groundwater_dates/model/per_date_data.h"

/// A text file that is still to be written.
struct TextFile {
    CString path;
    CString text;
};

/// The two files (.tot) with which the graph application plots one condition over time: the safety factor of every
/// date that has one, and the planned safety factor as a level line. Their names derive from the path that the user
/// chose for the normal safety factors.
std::vector<TextFile> MakeSafetyFactorFiles(const CPerDateGroundWaterData& data, FsCondition condition,
                                            const CString& chosenPath);
