#include "piles/pile_range/kuihani_conditions.h"

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"

StrengthType ChangeKahouKyoudo(LowerStrength strength) {
    switch (strength) {
        case LowerStrength::StratumNoCohesion: return StrengthType::StratumNoCohesion;
        case LowerStrength::BackCalculatedNoCohesion: return StrengthType::BackCalculatedNoCohesion;
        case LowerStrength::Stratum: return StrengthType::Stratum;
        case LowerStrength::Specified1: return StrengthType::Specified1;
        case LowerStrength::Specified2: return StrengthType::Specified2;
        default: return StrengthType::BackCalculated;
    }
}

bool PileChecks::IsComplete(bool seismic) const {
    const bool hasPlannedFs = isvalids(soilAbovePlannedFs.normal) && (!seismic || isvalids(soilAbovePlannedFs.seismic));
    return kickUp.IsComplete() && isvalids(lower.angle) && (!showsSoilAbove || hasPlannedFs);
}

void PileChecks::Serialize(CArchive& ar) {
    kickUp.SerializeAngleMode(ar);
    ar.Exchange(kickUp.angle);
    kickUp.SerializeStrength(ar);
    ar.Exchange(kickUpPlannedFs.normal, kickUpPlannedFs.seismic, lower.angle);
    ExchangeWithin(ar, stored_range::kAcuteAngle, lower.frictionAngle);
    ar.ExchangeCode(lower.strength, LowerStrength::StratumNoCohesion, LowerStrength::Specified2,
                    LowerStrength::StratumNoCohesion);
    ar.Exchange(lowerPlannedFs.normal, lowerPlannedFs.seismic);
    ar.Exchange(showsSoilAbove, soilAbovePlannedFs.normal, soilAbovePlannedFs.seismic);
}
