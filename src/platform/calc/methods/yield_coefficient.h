#pragma once

#include <optional>

#include "platform/base/point_2d.h"
#include "platform/input/model/case_settings.h"

class CCalcBase;
struct SlidingMass;

/// What a yield coefficient is sought under: the pore-water switch and the Pr form of the calculation, the Fs at
/// which the mass is taken to yield, and, for the methods by moments, the point about which they are taken.
struct YieldConditions {
    bool poreWater = true;
    PrForm prForm = PrForm::AddToResistance;
    double targetFs = 1.0;
    std::optional<Point2D> momentCentre = std::nullopt;
    /// A mass that fails at rest gets 0 in place of its negative coefficient (CCase::GetKyMinusTo0).
    bool negativeAsZero = false;
};

/// The yield seismic coefficient Ky of a sliding mass: the Kh at which its seismic Fs by `method` is the target, found
/// by halving to 1e-9 between 0 and 2, or between −2 and 0 where the mass has Fs < target without an earthquake (a
/// Kh that pulls the mass into the slope then holds it at the target). Not set where it stands above the target at
/// Kh = 2, still fails at Kh = −2, or has no Fs at rest. The method is left loaded with the mass at the last Kh tried.
double YieldCoefficient(CCalcBase& method, const SlidingMass& mass, const YieldConditions& conditions = {});
