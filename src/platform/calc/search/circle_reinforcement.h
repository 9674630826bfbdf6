#pragma once

#include "platform/base/not_set.h"
#include "platform/input/model/case_settings.h"

class CCalcBase;
struct CCalcInfo;
struct SlidingMass;

/// What reinforcement (anchors or geotextile layers) makes of one circle under one condition. Forces are in kN per
/// metre of slope; every value that could not be calculated is kNotSet.
struct ReinforcedValues {
    double fs = kNotSet;             ///< Fs after installation
    double pr = kNotSet;             ///< the restraining force still needed for the planned Fs after installation
    double ph = kNotSet;             ///< ΣPh, the part that relieves the driving force or adds to the resistance
    double ps = kNotSet;             ///< ΣPs, the tightening part through the friction of the base
    double trPull = kNotSet;         ///< geotextile: Σ Tavail·cosθ
    double trTighten = kNotSet;      ///< geotextile: Σ Tavail·sinθ·tanφ
    double strengthAfter = kNotSet;  ///< ΣS of the bases after installation, where the method iterates
};

/// Adds the restraint of reinforcement to circles that the search has calculated. The search calls it once for each
/// condition of each circle, with the circle's sliding mass and the method already loaded for that condition, so that
/// a circle found by the search and the same circle calculated as a given slip surface give the same Fs after
/// installation. It is called from several threads at once and must not change shared state.
class CircleReinforcement {
public:
    virtual ~CircleReinforcement() = default;

    virtual ReinforcedValues Reinforce(const SlidingMass& mass, const CCalcBase& loadedMethod, const CCalcInfo& info,
                                       double plannedFs, PrForm form) const = 0;
};
