#pragma once

#include <vector>

#include "platform/seepage/model.h"
#include "platform/seepage/text_file.h"

namespace seepage {

/// The output times and the rain as the section and the solver settings both write them: "output_times n" and a time
/// a line, then "rain n" and a time and a rate a line.
void ReadOutputTimesAndRain(LineReader& in, std::vector<double>& outputTimes, std::vector<RainPoint>& rain);
void WriteOutputTimesAndRain(LineWriter& out, const std::vector<double>& outputTimes,
                             const std::vector<RainPoint>& rain);

}  // namespace seepage
