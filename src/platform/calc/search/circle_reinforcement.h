#pragma once

#include <vector>

#include "platform/base/not_set.h"
#include "platform/calc/methods/calc_base.h"
#include "platform/input/model/case_settings.h"

struct SlidingMass;

/// What reinforcement (anchors or reinforcing layers) makes of one circle under one condition. Forces are in kN per
/// metre of slope; every value that could not be calculated is kNotSet.
struct ReinforcedValues {
    double fs = kNotSet;             ///< Fs after installation
    double pr = kNotSet;             ///< the restraining force still needed for the planned Fs after installation
    double ph = kNotSet;             ///< ΣPh, the part that relieves the driving force or adds to the resistance
    double ps = kNotSet;             ///< ΣPs, the tightening part through the friction of the base
    double trPull = kNotSet;         ///< layers: Σ Tavail·cosθ
    double trTighten = kNotSet;      ///< layers: Σ Tavail·sinθ·tanφ
    double strengthAfter = kNotSet;  ///< ΣS of the bases after installation, where the method iterates
};

/// What the conditions of one circle share. The search keeps one on each thread and clears it for each circle, so that
/// a reinforcement finds once, on the first condition, what does not depend on the condition.
struct CircleScratch {
    bool placed = false;    ///< What follows belongs to the current circle.
    bool onCircle = false;  ///< The forces were found on the circle itself; otherwise each condition finds its own.
    bool sound = false;     ///< Every acting element had its values.
    std::vector<BaseReinforcement> forces;

    void Clear() { placed = false; }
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

    /// The same for one condition of the circle whose conditions share `scratch`, which the caller clears before the
    /// first of them. `unreinforced` is the method's solution of the condition without reinforcement.
    virtual ReinforcedValues ReinforceCondition(const SlidingMass& mass, const CCalcBase& loadedMethod,
                                                const CCalcInfo& info, double plannedFs, PrForm form,
                                                const Solution& unreinforced, CircleScratch& scratch) const {
        static_cast<void>(unreinforced);
        static_cast<void>(scratch);
        return Reinforce(mass, loadedMethod, info, plannedFs, form);
    }
};
