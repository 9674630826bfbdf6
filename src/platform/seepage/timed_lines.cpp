#include "platform/seepage/timed_lines.h"

namespace seepage {

void ReadOutputTimesAndRain(LineReader& in, std::vector<double>& outputTimes, std::vector<RainPoint>& rain) {
    for (size_t i = 0, n = in.Count("output_times"); i < n; ++i)
        outputTimes.push_back(in.Row(1)[0]);
    for (size_t i = 0, n = in.Count("rain"); i < n; ++i) {
        const auto row = in.Row(2);
        rain.push_back({row[0], row[1]});
    }
}

void WriteOutputTimesAndRain(LineWriter& out, const std::vector<double>& outputTimes,
                             const std::vector<RainPoint>& rain) {
    out.Word("output_times").Integer(static_cast<long long>(outputTimes.size())).EndLine();
    for (double t : outputTimes)
        out.Number(t).EndLine();
    out.Word("rain").Integer(static_cast<long long>(rain.size())).EndLine();
    for (const RainPoint& r : rain)
        out.Number(r.time).Number(r.rate).EndLine();
}

}  // namespace seepage
