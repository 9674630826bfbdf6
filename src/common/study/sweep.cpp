#include "common/study/sweep.h"

#include <cmath>

#include "platform/base/archive.h"

std::vector<double> Sweep::Values() const {
    const bool finite = std::isfinite(start) && std::isfinite(end) && std::isfinite(pitch);
    if (!AllSet(start, end, pitch) || !finite || pitch < 0.0) {
        return {};
    }
    std::vector<double> values;
    for (double value = start; value < end; value = pitch == 0.0 ? end : value + pitch) {
        values.push_back(value);
        // A pitch that is lost in rounding repeats one value, and so ends here too.
        if (std::ssize(values) == kMaxTrials) {
            return {};
        }
    }
    values.push_back(end);
    return values;
}

void Sweep::Serialize(CArchive& ar) {
    ar.Exchange(start, end, pitch);
}
