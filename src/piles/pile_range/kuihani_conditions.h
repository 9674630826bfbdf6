#pragma once

#include "common/study/sweep.h"
#include "piles/pile_site/kick_up_rule.h"
#include "platform/input/model/fs_pr.h"

/// The strength that the user chooses for the segment along which the lower mass parts from the piles.
enum class LowerStrength {
    StratumNoCohesion = 0,
    BackCalculatedNoCohesion = 1,
    Stratum = 2,
    BackCalculated = 3,
    Specified1 = 4,
    Specified2 = 5,
};

/// An unknown choice is the back-calculated strength.
StrengthType ChangeKahouKyoudo(LowerStrength strength);

/// How that segment is laid.
struct LowerSlideRule {
    double angle = 0.0;  ///< Degrees from the vertical, towards downslope.
    /// Degrees. It cannot be edited and no trial reads it; it only goes into the section's third specified strength.
    double frictionAngle = kNotSet;
    LowerStrength strength = LowerStrength::StratumNoCohesion;
};

/// The three checks that are made at every pile position.
struct PileChecks {
    KickUpRule kickUp;
    ConditionPair kickUpPlannedFs;
    LowerSlideRule lower;
    ConditionPair lowerPlannedFs;
    bool showsSoilAbove = false;
    ConditionPair soilAbovePlannedFs;

    /// Whether a run has all it needs. The normal planned Fs of the soil above is needed under any seismic switch.
    bool IsComplete(bool seismic) const;
    void Serialize(CArchive& ar);
};

/// The piles that one study tries.
struct PileSweep {
    Sweep sweep;
    bool considersDiameter = false;
    double diameter = kNotSet;  ///< mm. It is kept while it is not considered.

    bool IsComplete() const { return sweep.IsUsable() && (!considersDiameter || isvalids(diameter)); }
};
