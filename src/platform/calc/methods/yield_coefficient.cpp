/*
 * Searches for Kh by bisection, loading and solving the method anew at each trial. Fs at rest
 * decides which side of zero is searched, and the halving relies on Fs falling as Kh grows.
 */
#include "platform/calc/methods/yield_coefficient.h"

#include "platform/calc/methods/calc_base.h"

double YieldCoefficient(CCalcBase& method, const SlidingMass& mass, const YieldConditions& conditions) {
    constexpr double kLargestKh = 2.0;
    const auto fsAt = [&](double kh) {
        return method.Load(mass, {true, kh, conditions.poreWater, conditions.momentCentre})
                   ? method.Solve(0.0, conditions.prForm).fs
                   : kNotSet;
    };
    const double target = conditions.targetFs;
    const double atRest = fsAt(0.0);
    if (!isvalids(atRest)) {
        return kNotSet;
    }
    if (atRest == target || (atRest < target && conditions.negativeAsZero)) {
        return 0.0;
    }
    if (atRest < target) {
        // Towards the slope nothing may drive the mass before Fs reaches the target: that Fs is not set, and holds.
        const double atLeast = fsAt(-kLargestKh);
        if (isvalids(atLeast) && atLeast <= target) {
            return kNotSet;
        }
        double low = -kLargestKh;
        double high = 0.0;
        // Fs at `high` stays at or below the target, and Fs at `low` is above it or not set; 31
        // halvings bring the width from 2 to under 1e-9.
        while (high - low > 1e-9) {
            const double middle = (low + high) / 2;
            const double fs = fsAt(middle);
            (isvalids(fs) && fs <= target ? high : low) = middle;
        }
        return (low + high) / 2;
    }
    const double atLargest = fsAt(kLargestKh);
    if (isvalids(atLargest) && atLargest > target) {
        return kNotSet;
    }
    double low = 0.0;
    double high = kLargestKh;
    // An Fs that is not set counts as failing here and lowers `high`, the reverse of the loop
    // above. For a target of 1, Fs = 0.8 at Kh = 1 sets `high` to 1, then Fs = 1.1 at 0.5 sets
    // `low` to 0.5.
    while (high - low > 1e-9) {
        const double middle = (low + high) / 2;
        const double fs = fsAt(middle);
        (isvalids(fs) && fs > target ? low : high) = middle;
    }
    return (low + high) / 2;
}
