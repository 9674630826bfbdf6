#include "groundwater_dates/model/thousandths.h"

#include <cmath>

#include "platform/input/units/unit_filter.h"

double RoundToThousandths(double value) {
    // No double is exactly 1.1; without the allowance, rounding up would make it 1.101.
    constexpr double kAllowance = 1e-6;
    if (!isvalids(value)) {
        return value;
    }
    const double thousandths = value * 1000.0;
    switch (CUnitFilter::GetRoundType()) {
        case RoundType::Up: return std::ceil(thousandths - kAllowance) / 1000.0;
        case RoundType::Down: return std::floor(thousandths + kAllowance) / 1000.0;
        case RoundType::HalfUp: return std::floor(thousandths + 0.5 + kAllowance) / 1000.0;
    }
    return value;
}
