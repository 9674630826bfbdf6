#pragma once

#include <vector>

#include "platform/base/text.h"
#include "seepage/model/zepse_driver.h"

/// The most rain pairs that the rain page holds.
inline constexpr size_t kMostRainPairs = 500;

/// A rain waveform as a rain CSV file gives it, with what the reading had to leave out or change.
struct RainCsv {
    CString name;
    std::vector<CZepseRain> pairs;
    bool tooMany = false;       ///< pairs beyond the 500th were dropped
    bool droppedTimes = false;  ///< pairs with a time of 0 or less were dropped
    bool negativeRain = false;  ///< negative amounts became 0

    /// The message that tells the user of the limits met; empty when none was.
    CString LimitMessage() const;
};

/// Reads a rain CSV: the name on the first line (cut at its last comma), then "time,amount" a line. A line whose
/// numbers cannot be read, or are not finite, repeats the values that the line before it left; both values are rounded
/// to 0.1.
RainCsv ReadRainCsv(std::string_view text);

/// The text of a rain CSV: the name, then each pair as "%7.1f,%7.1f", lines ended by CR LF.
CString WriteRainCsv(const CString& name, const std::vector<CZepseRain>& pairs);
